#pragma once

#include "core/random.h"
#include "render/blend.h"
#include "render/texture.h"
#include "scene/node.h"

namespace engine {

enum class ParticlePreset { Fire, Galaxy, Flower, Snow, Explosion };

/// How particles are born and how they move. A variance is the most by which a value strays either way.
struct ParticleSettings {
    static constexpr float endless = -1;
    static constexpr float sameAsStart = -1;

    int totalParticles = 0;
    float emissionRate = 0;
    float duration = endless;
    bool removeWhenFinished = false;

    float life = 1;
    float lifeVariance = 0;
    Vec2 positionVariance;

    /// In degrees, counter-clockwise from the x axis.
    float angle = 90;
    float angleVariance = 0;
    float speed = 0;
    float speedVariance = 0;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    float startSize = 0;
    float startSizeVariance = 0;
    float endSize = sameAsStart;

    ColourF startColour;
    ColourF startColourVariance;
    ColourF endColour;
    ColourF endColourVariance;

    /// A soft round dot when null.
    Ref<Texture> texture;
    Blend blend;
};

/// Snow is as wide as the screen.
ParticleSettings presetSettings(ParticlePreset preset, Size screen);

/// An emitter. Particles that are under way stay behind when it moves.
class ParticleSystem : public Node {
public:
    /// Snow starts along the top edge of the screen and falls; the others start at the origin.
    static ParticleSystem* create(ParticlePreset preset);

    /// May be changed at any time.
    ParticleSettings settings;

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        /// Where the emitter was in the world when the particle was born.
        Vec2 birthplace;

        /// From there, along the emitter's axes.
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        ColourF startColour;
        ColourF endColour;
    };

    bool isEmitting() const;
    void emit(float seconds);
    Particle makeParticle(Vec2 birthplace);
    void move(Particle& particle, float seconds) const;

    std::vector<Particle> particles_;
    Random random_;
    float elapsed_ = 0;

    /// The fraction of a particle that the last frame left over.
    float owed_ = 0;
    std::optional<Vec2> lastPlace_;
};

} // namespace engine
