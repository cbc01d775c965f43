#pragma once

#include "core/geometry.h"
#include "core/ref.h"
#include "render/image.h"

namespace engine {

enum class PixelFormat { Rgba8888, Rgba4444 };

/// A picture on the graphics card, always filtered linearly. It may outlive the renderer.
class Texture final : public Counted {
public:
    Texture(const Image& image, PixelFormat format);
    ~Texture() override;

    Size size() const { return size_; }
    PixelFormat format() const { return format_; }

    /// Builds mipmaps and filters between them from now on.
    void generateMipmaps();

    /// Whether the picture tiles beyond its edges instead of being clamped.
    void setRepeating(bool repeating);

private:
    Size size_;
    PixelFormat format_;
};

} // namespace engine
