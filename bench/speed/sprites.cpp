// The floor, and moving sprites against the same quads drawn bare.

#include "bareDrawing.h"
#include "cases.h"
#include "render/texture.h"
#include "scene/sprite.h"
#include "support/headlessHost.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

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

/// The engine's sprites, moved and drawn a frame at a time.
class EngineSprites {
public:
    EngineSprites(support::HeadlessHost& host, Texture& picture, int count) : host_(host)
    {
        Scene& scene = host.show();
        for (int index = 0; index < count; ++index) {
            Sprite* sprite = Sprite::createWithTexture(&picture);
            scene.addChild(sprite);
            sprites_.push_back(sprite);
        }
        // As a race does while it loads, so that no timed frame has the renderer's warm-up in it.
        stage().drawUnseen(scene);
    }
    EngineSprites(const EngineSprites&) = delete;
    EngineSprites& operator=(const EngineSprites&) = delete;
    ~EngineSprites() { host_.show(); }

    void drawFrame(int frame)
    {
        const int count = static_cast<int>(sprites_.size());
        for (int index = 0; index < count; ++index)
            sprites_[static_cast<std::size_t>(index)]->setPosition(placeOf(index, count, frame));
        host_.step();
        stage().draw();
    }

private:
    support::HeadlessHost& host_;
    std::vector<Sprite*> sprites_;
};

/// The same quads, placed in the same frame's spots, in one bare draw call.
class BareSprites {
public:
    BareSprites(BareDrawing& bare, int count) : bare_(bare), quads_(static_cast<std::size_t>(count)) {}

    void drawFrame(int frame)
    {
        constexpr float pixelsPerPoint = 1280 / design.width;
        constexpr float side = pictureSide * pixelsPerPoint;
        const int count = static_cast<int>(quads_.size());
        for (int index = 0; index < count; ++index) {
            const Vec2 centre = placeOf(index, count, frame) * pixelsPerPoint;
            quads_[static_cast<std::size_t>(index)].area = Rect::around(centre, {side, side});
        }
        bare_.drawFrame(quads_);
    }

private:
    BareDrawing& bare_;
    std::vector<BareDrawing::Quad> quads_;
};

/// How long a frame took on the clock, and on this thread's processor, drawing included.
struct FrameTimes {
    Samples clock;
    Samples processor;
};

template <typename Drawing>
void timeFrame(Drawing& drawing, int frame, FrameTimes& times)
{
    const double processorAtStart = threadProcessorSeconds();
    const Clock::time_point start = Clock::now();
    drawing.drawFrame(frame);
    finishDrawing();
    times.clock.add(secondsSince(start));
    times.processor.add(threadProcessorSeconds() - processorAtStart);
}

std::vector<std::uint8_t> readWindow()
{
    std::vector<std::uint8_t> pixels(std::size_t{1280} * 720 * 4);
    glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

/// How many pixels of the window the two sides draw differently, by more than rounding, in a frame.
int differingPixels(EngineSprites& engineSprites, BareSprites& bareSprites)
{
    constexpr int frame = 7;
    engineSprites.drawFrame(frame);
    const std::vector<std::uint8_t> engine = readWindow();
    std::vector<std::uint8_t> bare;
    {
        const BareDrawing::KeptState kept;
        bareSprites.drawFrame(frame);
        bare = readWindow();
    }
    constexpr int rounding = 1;
    int differing = 0;
    for (std::size_t pixel = 0; pixel < engine.size(); pixel += 4) {
        for (std::size_t channel = pixel; channel < pixel + 4; ++channel) {
            if (std::abs(engine[channel] - bare[channel]) > rounding) {
                ++differing;
                break;
            }
        }
    }
    return differing;
}

/// The engine's frames and the bare ones in turn, each first every other frame, so that both meet the same
/// load of a busy machine.
void measureCount(support::HeadlessHost& host, Texture& picture, int count, int frames, Figures& figures)
{
    BareDrawing bare;
    bare.setTarget(1280, 720);
    bare.useTexture(picture.name());
    EngineSprites engineSprites(host, picture, count);
    BareSprites bareSprites(bare, count);
    const std::string number = std::to_string(count);
    figures["sprites differing pixels " + number] = differingPixels(engineSprites, bareSprites);
    FrameTimes engineTimes;
    FrameTimes bareTimes;
    for (int frame = 0; frame < frames; ++frame) {
        const bool engineFirst = frame % 2 == 0;
        if (engineFirst)
            timeFrame(engineSprites, frame, engineTimes);
        {
            const BareDrawing::KeptState kept;
            timeFrame(bareSprites, frame, bareTimes);
        }
        if (!engineFirst)
            timeFrame(engineSprites, frame, engineTimes);
    }
    figures["sprites engine " + number] = engineTimes.clock.median();
    figures["sprites bare " + number] = bareTimes.clock.median();
    figures["sprites engine processor " + number] = engineTimes.processor.median();
    figures["sprites bare processor " + number] = bareTimes.processor.median();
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
    // Each side draws this many frames of each count, in turn with the other.
    const int frames = std::max(lengths.frames / 2, 20);
    for (const int count : {1000, 2000, 5000, 10000})
        measureCount(host, *picture, count, frames, figures);
}

} // namespace bench
