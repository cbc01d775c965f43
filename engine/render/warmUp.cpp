#include "render/warmUp.h"

#include "render/stencilStack.h"

namespace engine {
namespace {

struct Combination {
    /// Without a format nothing is textured.
    std::optional<PixelFormat> format;
    Blend blend;
    bool stencilled = false;
};

constexpr Combination combinations[] = {
    {std::nullopt, blends::premultiplied},        {std::nullopt, blends::replace},
    {PixelFormat::Alpha8, blends::premultiplied}, {PixelFormat::Rgba8888, blends::premultiplied},
    {PixelFormat::Rgba8888, blends::replace},     {PixelFormat::Rgba8888, blends::additive},
    {PixelFormat::Rgba8888, blends::straight},    {PixelFormat::Rgba4444, blends::premultiplied},
    {PixelFormat::Rgba4444, blends::replace},     {std::nullopt, blends::premultiplied, true},
    {std::nullopt, blends::replace, true},
};

/// Whether a texture's sides are powers of two is part of a combination too.
Ref<Texture> makeSample(PixelFormat format, bool opaque, int side)
{
    Image image = Image::blank(side, side);
    if (opaque)
        image.pixels.assign(image.pixels.size(), colours::black);
    return makeRef<Texture>(image, format);
}

} // namespace

std::size_t warmUpSteps()
{
    return std::size(combinations);
}

void warmUp(Batcher& batcher, std::size_t step)
{
    if (step == 0 || step > warmUpSteps())
        return;
    const auto [format, blend, stencilled] = combinations[step - 1];
    const Rect speck{{}, {4, 4}};

    StencilStack stencils;
    if (stencilled)
        stencils.push(
            batcher, [&] { batcher.add({}, makeQuad({}, speck, colours::black)); }, false);
    for (const int side : {2, 3}) {
        // Set apart from its declaration: clang-tidy's leak check loses a handle chosen by `?:`.
        Ref<Texture> sample;
        if (format)
            sample = makeSample(*format, blend == blends::replace, side);
        // Tinted and untinted pictures are drawn by programs of their own.
        for (const Colour tint : {colours::black, colours::white}) {
            batcher.add({sample.get(), blend}, makeQuad({}, speck, tint));
            batcher.flush();
        }
    }
    if (stencilled)
        stencils.pop(batcher);
    batcher.flush();
}

} // namespace engine
