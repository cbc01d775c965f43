#include "render/warmUp.h"

#include "render/stencilStack.h"

#include <utility>
#include <vector>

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

/// Whether each of a texture's sides is a power of two is part of a combination too.
constexpr Size sampleSizes[] = {{2, 2}, {3, 3}, {3, 2}, {2, 3}};

struct Step {
    Combination combination;
    Size sampleSize;
};

/// A step for each combination, and one for each sample size of those that are textured, so that no step
/// has the driver compile more than twice.
const std::vector<Step>& steps()
{
    static const std::vector<Step> all = [] {
        std::vector<Step> list;
        for (const Combination& combination : combinations) {
            if (!combination.format) {
                list.push_back({combination, {}});
                continue;
            }
            for (const Size size : sampleSizes)
                list.push_back({combination, size});
        }
        return list;
    }();
    return all;
}

Ref<Texture> makeSample(PixelFormat format, bool opaque, Size size)
{
    Image image = Image::blank(static_cast<int>(size.width), static_cast<int>(size.height));
    if (opaque)
        image.pixels.assign(image.pixels.size(), colours::black);
    return makeRef<Texture>(std::move(image), format);
}

} // namespace

std::size_t warmUpSteps()
{
    return steps().size();
}

void warmUp(Batcher& batcher, std::size_t step)
{
    if (step == 0 || step > warmUpSteps())
        return;
    const auto& [combination, sampleSize] = steps()[step - 1];
    const auto [format, blend, stencilled] = combination;
    const Rect speck{{}, {4, 4}};

    StencilStack stencils;
    if (stencilled)
        stencils.push(
            batcher, [&] { batcher.add({}, makeQuad({}, speck, colours::black)); }, false);
    // Set apart from its declaration: clang-tidy's leak check loses a handle chosen by `?:`.
    Ref<Texture> sample;
    if (format)
        sample = makeSample(*format, blend == blends::replace, sampleSize);
    // Tinted and untinted pictures are drawn by programs of their own.
    for (const Colour tint : {colours::black, colours::white}) {
        batcher.add({sample.get(), blend}, makeQuad({}, speck, tint));
        batcher.flush();
    }
    if (stencilled)
        stencils.pop(batcher);
    batcher.flush();
}

} // namespace engine
