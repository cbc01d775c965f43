/*
 * Runs particle systems on the host's clock and judges them by what they draw and by when they
 * leave their parent.
 */
#include "drawingTest.h"

#include "scene/particleSystem.h"

using namespace engine;

namespace {

using Particles = DrawingTest;

} // namespace

TEST_F(Particles, EveryPresetShowsAndLeavesTheGamesRandomNumbersAlone)
{
    using enum ParticlePreset;
    // A copy taken beforehand: if a system drew from the stage's generator, the two would be out
    // of step at the end.
    Random untouched = stage().random();
    for (const ParticlePreset preset : {Fire, Galaxy, Flower, Snow, Explosion}) {
        scene.removeAllChildren();
        add(ParticleSystem::create(preset), preset == Snow ? Vec2{} : Vec2{200, 200});
        host.run(0.5F);
        EXPECT_GT(ink().size.height, 60) << static_cast<int>(preset);
    }
    EXPECT_EQ(stage().random().integer(0, 1 << 30), untouched.integer(0, 1 << 30));
}

TEST_F(Particles, StayBehindTakeTheEmittersScaleAndEndWithIt)
{
    ParticleSystem* system = add(ParticleSystem::create(ParticlePreset::Explosion), {100, 100});
    // Scale 2 doubles speed and size: in half a second the particle climbs 100 * 2 * 0.5 = 100, to
    // y 200, and is 20 wide. Fields left out take their defaults; the half-faded colour reflects a
    // life of one second.
    system->settings = {.totalParticles = 1,
                        .emissionRate = 1000,
                        .duration = 0.1F,
                        .removeWhenFinished = true,
                        .speed = 100,
                        .startSize = 10,
                        .startColour = {1, 0, 0, 1},
                        .endColour = {0, 0, 1, 1},
                        .texture = makeRef<Texture>(halves(white, white), PixelFormat::Rgba8888)};
    system->setScale(2);
    // Keeps the system alive after it removes itself, so that its parent can still be asked for.
    const Ref<Node> held = system;
    host.step();
    system->setPosition({300, 100});
    host.run(0.5F);
    EXPECT_EQ(ink(), Rect::around({100, 200}, {20, 20}));
    expectPixels({{{100, 200}, {127, 0, 127}}});

    host.run(0.4F);
    EXPECT_NE(system->parent(), nullptr);
    host.run(0.2F);
    EXPECT_EQ(system->parent(), nullptr);
}

TEST_F(Particles, AbsurdSettingsStillFinish)
{
    for (const float value : {-1e30F, 0.0F, 1e30F, INFINITY, NAN}) {
        const Ref<ParticleSystem> system = add(ParticleSystem::create(ParticlePreset::Explosion));
        ParticleSettings& settings = system->settings;
        settings.removeWhenFinished = true;
        // Life and variance add up to 0.1 s, well inside the one second allowed below.
        settings.life = settings.lifeVariance = 0.05F;
        // A plain cast of 1e30, infinity or NaN to int would be undefined.
        settings.totalParticles = toInt(value);
        settings.emissionRate = settings.speed = settings.radialAcceleration = value;
        settings.endColour = {value, value, value, value};
        host.run(0.05F);
        host.picture();
        EXPECT_TRUE(host.runUntil([&] { return !system->parent(); }, 1)) << value;
    }
}
