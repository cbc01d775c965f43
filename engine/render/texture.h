#pragma once

#include "core/geometry.h"
#include "core/ref.h"
#include "render/glObject.h"
#include "render/image.h"

namespace engine {

enum class PixelFormat { Rgba8888, Rgba4444, Alpha8 };

/// A picture on the graphics card, always filtered linearly. It may outlive the renderer.
class Texture final : public Counted {
public:
    /// An opaque picture in 16 bits spends those of its alpha on finer colours. The pixels are let go once
    /// the driver has them, before any mipmaps are made: a picture handed over with std::move is not held
    /// twice while the levels below are built.
    Texture(Image image, PixelFormat format, bool mipmapped = false);

    /// Its pixels are undefined until they are drawn or written.
    Texture(int width, int height, PixelFormat format);

    Size size() const { return size_; }
    PixelFormat format() const { return format_; }
    bool isOpaque() const { return opaque_; }

    /// Builds mipmaps, unless the texture was made with them, and filters between them from now on.
    void generateMipmaps();

    /// Whether the picture tiles beyond its edges instead of being clamped.
    void setRepeating(bool repeating);

    /// Replaces a block of pixels, given row by row in the texture's own format.
    void write(int left, int top, int width, int height, const void* pixels);

    void bind() const;
    unsigned name() const { return object_.name(); }

private:
    void setFilters();
    void store(int level, int width, int height, const void* pixels);

    /// Converts to the texture's own format on the way, a band of rows at a time.
    /// With `consumed`, the picture is read for the last time: each band's memory goes back to the system as
    /// soon as the driver has it, so that a large picture and its texture are never both held whole.
    void upload(int level, Image& image, bool consumed = false);

    /// Halves level 0 as the driver stores it, read back a band at a time, down to one pixel. A driver that
    /// cannot read the format back makes the levels itself.
    void buildLevelsBelow();

    Size size_;
    PixelFormat format_;
    bool opaque_ = false;
    bool mipmapped_ = false;
    GlObject object_{GlObject::Kind::Texture};
};

} // namespace engine
