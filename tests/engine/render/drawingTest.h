/*
 * Gives rendering tests a scene to fill and ways to check the picture drawn from it. Tests make
 * nodes, hand them to add, and call expectPixels or ink, each of which takes a new picture from
 * the host. Points count upwards from the bottom left, while the picture's rows run from the top
 * down, so both checks turn the rows over.
 */
#pragma once

#include "core/numbers.h"
#include "scene/colourLayer.h"
#include "scene/sprite.h"
#include "support/headlessHost.h"

#include <gmock/gmock.h>

namespace engine {

// GoogleTest finds this by the namespace of Colour and uses it to print colours in failures.
inline void PrintTo(Colour colour, std::ostream* out)
{
    *out << fmt::format("({}, {}, {}, {})", colour.r, colour.g, colour.b, colour.a);
}

inline constexpr Colour red{255, 0, 0};
inline constexpr Colour green{0, 255, 0};
inline constexpr Colour blue{0, 0, 255};
using colours::black;
using colours::white;

MATCHER_P(LooksLike, colour, "")
{
    return support::isNear(arg, colour);
}

/// An empty scene of 400 x 300 points, a pixel each, with an asset folder of its own.
class DrawingTest : public testing::Test {
protected:
    static constexpr int width = 400;
    static constexpr int height = 300;

    struct Probe {
        Vec2 point;
        Colour colour;
    };

    DrawingTest() { stage().setDesignSize({width, height}); }

    /// The upper half in one colour and the lower half in another.
    static Image halves(Colour upper, Colour lower, int side = 20)
    {
        Image image = Image::blank(side, side);
        std::ranges::fill(image.pixels, lower);
        // The first pixels are the top rows. An odd side would split the middle row: of 5 x 5
        // pixels, the first 12 are filled.
        std::fill_n(image.pixels.begin(), image.pixels.size() / 2, upper);
        return image;
    }

    static ColourLayer* block(Colour colour, const Rect& rect)
    {
        ColourLayer* layer = ColourLayer::create(colour, rect.size);
        layer->setPosition(rect.origin);
        return layer;
    }

    template <class T>
    T* add(T* node, Vec2 position = {})
    {
        // Added to the position rather than replacing it, so that a block keeps the origin of its
        // rectangle.
        node->setPosition(node->position() + position);
        scene.addChild(node);
        return node;
    }

    void expectPixels(std::initializer_list<Probe> probes)
    {
        const Image picture = host.picture();
        for (const auto& [point, colour] : probes) {
            // A point at y = 0 is read from row 299. Points must lie within the picture.
            EXPECT_THAT(picture.at(toInt(point.x), height - 1 - toInt(point.y)), LooksLike(colour))
                << "at " << point.x << ", " << point.y;
        }
    }

    /// The smallest rectangle around all that is not black.
    Rect ink()
    {
        const Image picture = host.picture();
        Vec2 low{width, height};
        Vec2 high;
        for (int i = 0; i < width * height; ++i) {
            if (picture.pixels[i] == black)
                continue;
            const int column = i % width;
            const int rowFromBottom = height - 1 - i / width;
            const Vec2 point{static_cast<float>(column), static_cast<float>(rowFromBottom)};
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            // One past the pixel, so that a single pixel measures 1 x 1. With no ink, high stays
            // at zero, which is how the empty case is told apart below.
            high = {std::max(high.x, point.x + 1), std::max(high.y, point.y + 1)};
        }
        return high == Vec2{} ? Rect{} : Rect{low, {high.x - low.x, high.y - low.y}};
    }

    // The order matters: the host needs the folder's path, and the scene comes from the host.
    support::TemporaryFolder assets;
    support::HeadlessHost host{{.assetFolder = assets.path(), .width = width, .height = height}};
    Scene& scene = host.show();
};

} // namespace engine
