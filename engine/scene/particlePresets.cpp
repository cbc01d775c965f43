/*
 * Fills in the settings of the ready-made particle effects. presetSettings() picks a builder by
 * the enum value and returns its result by value, so a caller can alter its copy without touching
 * the preset. What a builder leaves out counts too: without a duration the effect emits endlessly,
 * without an angle it aims at 90 degrees, and without an end size a particle keeps the size it was
 * born with. Rate, life and particle limit belong together, because births stop while the limit is
 * reached.
 */
#include "scene/particleSystem.h"

namespace engine {
namespace {

/// A narrow jet of flame that points down and cools from yellow to red.
ParticleSettings fire()
{
    // At most about 90 * 1.25 = 113 particles are alive at once, so the limit of 120 leaves the
    // jet unbroken.
    return {.totalParticles = 120,
            .emissionRate = 90,
            .life = 1,
            .lifeVariance = 0.25F,
            .positionVariance = {10, 8},
            .angle = -90,
            .angleVariance = 8,
            .speed = 190,
            .speedVariance = 40,
            .startSize = 80,
            .startSizeVariance = 12,
            .endSize = 24,
            .startColour = {1, 0.45F, 0.12F, 0.7F},
            .endColour = {0.8F, 0.08F, 0, 0},
            .blend = blends::additive};
}

/// A bright core with a haze that swirls around it.
ParticleSettings galaxy()
{
    // The negative radial value pulls sparks back to the middle while the tangential one turns
    // them counter-clockwise.
    return {.totalParticles = 160,
            .emissionRate = 150,
            .life = 1,
            .lifeVariance = 0.3F,
            .angleVariance = 180,
            .speed = 210,
            .speedVariance = 70,
            .radialAcceleration = -520,
            .tangentialAcceleration = 260,
            .startSize = 64,
            .startSizeVariance = 14,
            .endSize = 16,
            .startColour = {0.25F, 0.5F, 1, 0.7F},
            .startColourVariance = {0.08F, 0.08F, 0, 0},
            .endColour = {0.55F, 0.25F, 1, 0},
            .blend = blends::additive};
}

/// Sparks of many colours that curl outwards like petals.
ParticleSettings flower()
{
    return {.totalParticles = 130,
            .emissionRate = 60,
            .life = 2,
            .lifeVariance = 0.4F,
            .angleVariance = 180,
            .speed = 130,
            .speedVariance = 15,
            .radialAcceleration = -90,
            .tangentialAcceleration = 40,
            .startSize = 22,
            .startSizeVariance = 7,
            .endSize = 8,
            .startColour = {0.85F, 0.55F, 0.7F, 1},
            .startColourVariance = {0.3F, 0.4F, 0.4F, 0},
            .endColour = {1, 0.8F, 0.3F, 0},
            .blend = blends::additive};
}

ParticleSettings snow(float width)
{
    // A width of 960 spreads births from -480 to 480 about the emitter. The longest-lived flakes
    // need 70 * 8.5 = 595 places, just under the limit, so a higher rate or life needs a higher
    // limit too.
    return {.totalParticles = 600,
            .emissionRate = 70,
            .life = 8,
            .lifeVariance = 0.5F,
            .positionVariance = {width / 2, 0},
            .angle = -90,
            .angleVariance = 9,
            .speed = 180,
            .speedVariance = 70,
            .startSize = 18,
            .startSizeVariance = 8,
            .startColour = {1, 1, 1, 1},
            .endColour = {0.9F, 0.95F, 1, 0.5F}};
}

/// One burst in all directions.
ParticleSettings explosion()
{
    // 3600 a second for 0.1 seconds makes 360 births, exactly the limit. The node stays in the
    // tree after the burst unless the caller sets removeWhenFinished.
    return {.totalParticles = 360,
            .emissionRate = 3600,
            .duration = 0.1F,
            .life = 1.2F,
            .lifeVariance = 0.35F,
            .angleVariance = 180,
            .speed = 160,
            .speedVariance = 110,
            .startSize = 28,
            .startSizeVariance = 12,
            .startColour = {1, 0.75F, 0.3F, 1},
            .startColourVariance = {0.1F, 0.25F, 0.25F, 0},
            .endColour = {1, 0.55F, 0.45F, 0},
            .endColourVariance = {0.1F, 0.2F, 0.2F, 0}};
}

} // namespace

ParticleSettings presetSettings(ParticlePreset preset, Size screen)
{
    switch (preset) {
    case ParticlePreset::Fire:
        return fire();
    case ParticlePreset::Galaxy:
        return galaxy();
    case ParticlePreset::Flower:
        return flower();
    case ParticlePreset::Snow:
        return snow(screen.width);
    case ParticlePreset::Explosion:
        return explosion();
    }
    // For a value outside the enum: the default limit of zero particles lets nothing be born.
    return {};
}

} // namespace engine
