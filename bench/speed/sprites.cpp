// The floor, and moving sprites against the same quads drawn bare.

#include "bareDrawing.h"
#include "cases.h"
#include "render/texture.h"
#include "scene/sprite.h"
#include "support/headlessHost.h"

#include <array>
#include <cmath>

namespace bench {

using namespace engine;

namespace {

constexpr int pictureSide = 32;
constexpr Size design{2208, 1242};

Texture* halfTransparentPicture()
{
    Image image = Image::blank(pictureSide, pictureSide);
    for (std::size_t index = 0; index < image.pixels.size(); ++index)
        image.pixels[index] = {static_cast<std::uint8_t>(index % 120), 60, 90, 128};
    return make<Texture>(image, PixelFormat::Rgba8888);
}

/// Where sprite `index` of `count` stands in frame `frame`, in design points: a grid that drifts in circles.
Vec2 placeOf(int index, int count, int frame)
{
    const int columns = std::max(1, static_cast<int>(std::sqrt(count * design.width / design.height)));
    const float step = design.width / static_cast<float>(columns);
    const float phase = static_cast<float>(frame) * 0.05F + static_cast<float>(index) * 0.01F;
    const int column = index % columns;
    const int row = index / columns;
    return {step * (static_cast<float>(column) + 0.5F) + 20 * std::cos(phase),
            step * (static_cast<float>(row) + 0.5F) + 20 * std::sin(phase)};
}

double engineSprites(support::HeadlessHost& host, Texture& picture, int count, int frames)
{
    Scene& scene = host.show();
    std::vector<Sprite*> sprites;
    for (int index = 0; index < count; ++index) {
        Sprite* sprite = Sprite::createWithTexture(&picture);
        scene.addChild(sprite);
        sprites.push_back(sprite);
    }
    Samples times;
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        for (int index = 0; index < count; ++index)
            sprites[static_cast<std::size_t>(index)]->setPosition(placeOf(index, count, frame));
        host.step();
        stage().draw();
        finishDrawing();
        times.add(secondsSince(start));
    }
    host.show();
    return times.median();
}

double bareSprites(BareDrawing& bare, int count, int frames)
{
    const float pixelsPerPoint = 1280 / design.width;
    const float side = pictureSide * pixelsPerPoint;
    std::vector<BareDrawing::Quad> quads(static_cast<std::size_t>(count));
    Samples times;
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        for (int index = 0; index < count; ++index) {
            const Vec2 centre = placeOf(index, count, frame) * pixelsPerPoint;
            quads[static_cast<std::size_t>(index)].area = Rect::around(centre, {side, side});
        }
        bare.drawFrame(quads);
        finishDrawing();
        times.add(secondsSince(start));
    }
    return times.median();
}

} // namespace

double measureFloorHere(const Lengths& lengths)
{
    const unsigned texture = makeTexture(1280, 720);
    BareDrawing bare;
    bare.setTarget(1280, 720);
    bare.useTexture(texture);
    const BareDrawing::Quad screen{{{0, 0}, {1280, 720}}};
    Samples times;
    for (int frame = 0; frame < lengths.frames; ++frame) {
        const Clock::time_point start = Clock::now();
        bare.drawFrame({&screen, 1});
        finishDrawing();
        times.add(secondsSince(start));
    }
    deleteTexture(texture);
    return times.median();
}

void measureFloor(Figures& figures, const Lengths& lengths)
{
    const support::HeadlessHost host({.verbose = false});
    figures["floor"] = measureFloorHere(lengths);
}

void measureSprites(Figures& figures, const Lengths& lengths)
{
    support::HeadlessHost host({.verbose = false});
    const Ref<Texture> picture = halfTransparentPicture();
    const int frames = std::max(lengths.frames / 4, 10);
    constexpr std::array counts{1000, 2000, 5000, 10000};
    for (const int count : counts)
        figures["sprites engine " + std::to_string(count)] = engineSprites(host, *picture, count, frames);
    // Last, since bare drawing leaves the context in a state that the engine does not expect.
    BareDrawing bare;
    bare.setTarget(1280, 720);
    bare.useTexture(picture->name());
    for (const int count : counts)
        figures["sprites bare " + std::to_string(count)] = bareSprites(bare, count, frames);
}

} // namespace bench
