#pragma once

#include "core/geometry.h"

#include <array>
#include <span>
#include <vector>

namespace bench {

/// Textured, blended quads drawn by OpenGL alone, with nothing of the engine in between: what the engine's
/// figures are measured against. It uses the context that is current.
class BareDrawing {
public:
    struct Quad {
        engine::Rect area;
    };

    /// The state of the context that drawFrame() changes, taken as it was and put back on leaving, for the
    /// engine to go on with. Making a BareDrawing changes nothing.
    class KeptState {
    public:
        KeptState();
        KeptState(const KeptState&) = delete;
        KeptState& operator=(const KeptState&) = delete;
        ~KeptState();

    private:
        struct Attribute {
            int enabled, size, type, normalised, stride, buffer;
            void* offset;
        };

        int framebuffer_ = 0;
        std::array<int, 4> viewport_{};
        std::array<float, 4> clearColour_{};
        int program_ = 0;
        bool blending_ = false;
        std::array<int, 4> blend_{};
        int activeTexture_ = 0;
        int texture_ = 0;
        int arrayBuffer_ = 0;
        int elementBuffer_ = 0;
        std::array<Attribute, 2> attributes_{};
    };

    BareDrawing();
    BareDrawing(const BareDrawing&) = delete;
    BareDrawing& operator=(const BareDrawing&) = delete;
    ~BareDrawing();

    /// In pixels of a target of this size, from its bottom left.
    void setTarget(int width, int height);
    void useTexture(unsigned texture) { texture_ = texture; }

    /// Clears the target and draws the quads, each with the whole texture, in one call.
    void drawFrame(std::span<const Quad> quads);

private:
    unsigned program_ = 0;
    unsigned buffer_ = 0;
    unsigned indices_ = 0;
    unsigned texture_ = 0;
    int width_ = 1;
    int height_ = 1;
    std::vector<float> vertices_;
};

/// A picture of this size in a new texture, half transparent, which the caller deletes.
unsigned makeTexture(int width, int height);
void deleteTexture(unsigned texture);

} // namespace bench
