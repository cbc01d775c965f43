/*
 * Emits, moves and draws particles for one node. Each frame update() moves the living particles,
 * lets emit() add new ones and drops the expired; draw() then fades size and colour by age. A
 * particle keeps its birthplace in world coordinates and its offset along the emitter's axes,
 * which is why it stays behind when the emitter moves. Settings are read afresh each frame, but
 * life, sizes and colours are fixed at birth.
 */
#include "scene/particleSystem.h"

#include "core/numbers.h"
#include "render/renderer.h"
#include "scene/stage.h"

#include <bit>

namespace engine {
namespace {

// Caps whatever limit the settings ask for.
constexpr int mostParticles = 10000;

// The share must lie from 0 to 1, or the cast could leave the range of a byte. Fractions are cut
// off: halfway from 1 to 0 gives 127.
Colour between(const ColourF& from, const ColourF& to, float share)
{
    // Colours are clamped at birth, and this is the hottest loop of a busy frame.
    const auto channel = [share](float a, float b) {
        return static_cast<std::uint8_t>((a + (b - a) * share) * 255);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

ParticleSystem* ParticleSystem::create(ParticlePreset preset)
{
    const Rect screen = stage().visibleRect();
    auto* system = make<ParticleSystem>();
    system->settings = presetSettings(preset, screen.size);
    // One nominal flake size, 18, above the edge hides even the largest newborn flake, which
    // reaches 13 down from its middle.
    if (preset == ParticlePreset::Snow)
        system->setPosition({screen.centre().x, screen.top() + system->settings.startSize});
    system->scheduleUpdate();
    return system;
}

void ParticleSystem::update(float seconds)
{
    // Older particles move before the births, as emit() already moves each newborn by its own part
    // of the frame.
    for (Particle& particle : particles_)
        move(particle, seconds);
    if (isEmitting())
        emit(seconds);
    // Runs after the births so that a newborn without a positive life never reaches draw(), which
    // divides by it. The negated test also drops a life that is not a number.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });

    elapsed_ += seconds;
    if (settings.removeWhenFinished && !isEmitting() && particles_.empty())
        removeFromParent();
}

bool ParticleSystem::isEmitting() const
{
    // A negative duration never ends; a duration of zero never emits.
    return settings.duration < 0 || elapsed_ < settings.duration;
}

void ParticleSystem::emit(float seconds)
{
    const Vec2 place = toWorld({});
    if (!lastPlace_) {
        // No two effects look alike, yet a replay shows the same ones.
        random_ = Random(std::bit_cast<std::uint64_t>(place) ^ stage().frameNumber());
        lastPlace_ = place;
    }
    // On the first call both places are equal, so no trail leads in from elsewhere.
    const Vec2 way = place - *std::exchange(lastPlace_, place);

    // The last frame counts only up to the end: with 0.01 seconds left, a frame of 0.016 emits for
    // 0.01.
    const float time = settings.duration < 0 ? seconds : std::min(seconds, settings.duration - elapsed_);
    const float due = owed_ + settings.emissionRate * time;
    // Negative when the limit was lowered below the number alive; births then wait until enough
    // have died.
    const int room =
        std::clamp(settings.totalParticles, 0, mostParticles) - static_cast<int>(particles_.size());
    const int births = std::clamp(toInt(due), 0, std::max(room, 0));
    // At 90 a second and 60 frames, 1.5 are due: one is born and 0.5 carried over, so the next
    // frame makes two. Births refused for lack of room are not carried over.
    owed_ = std::isfinite(due) ? due - std::floor(due) : 0;

    // Births are spread over the frame and the emitter's way, or a fast trail would come in clumps.
    for (int i = births - 1; i >= 0; --i) {
        // Three births get 2/3, 1/3 and 0: the first starts two thirds of the way back and has
        // already flown for that part of the frame.
        const float earlier = static_cast<float>(i) / static_cast<float>(births);
        move(particles_.emplace_back(makeParticle(place - way * earlier)), seconds * earlier);
    }
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 birthplace)
{
    const auto vary = [this](float value, float variance) { return value + variance * random_.real(-1, 1); };
    const auto varyColour = [&](const ColourF& colour, const ColourF& variance) {
        // fmax() turns a value that is not a number into 0, which keeps the cast in between()
        // defined.
        const auto channel = [&](float ColourF::*member) {
            return std::fmin(std::fmax(vary(colour.*member, variance.*member), 0.0F), 1.0F);
        };
        return ColourF{channel(&ColourF::r), channel(&ColourF::g), channel(&ColourF::b),
                       channel(&ColourF::a)};
    };

    // Braces evaluate from left to right, which fixes the order of the random draws and so what a
    // replay shows.
    Particle particle{birthplace,
                      {vary(0, settings.positionVariance.x), vary(0, settings.positionVariance.y)}};
    const Vec2 direction = Vec2::fromAngle(toRadians(vary(settings.angle, settings.angleVariance)));
    particle.velocity = direction * vary(settings.speed, settings.speedVariance);
    particle.life = vary(settings.life, settings.lifeVariance);
    particle.startSize = std::max(vary(settings.startSize, settings.startSizeVariance), 0.0F);
    particle.endSize = settings.endSize < 0 ? particle.startSize : settings.endSize;
    particle.startColour = varyColour(settings.startColour, settings.startColourVariance);
    particle.endColour = varyColour(settings.endColour, settings.endColourVariance);
    return particle;
}

void ParticleSystem::move(Particle& particle, float seconds) const
{
    const bool accelerates = settings.radialAcceleration != 0 || settings.tangentialAcceleration != 0;
    // At the birthplace itself there is no outward direction, and dividing by the distance would
    // fail.
    if (const float distance = accelerates ? particle.offset.length() : 0; distance > 0) {
        const Vec2 outwards = particle.offset / distance;
        const Vec2 sideways{-outwards.y, outwards.x};
        particle.velocity +=
            (outwards * settings.radialAcceleration + sideways * settings.tangentialAcceleration) * seconds;
    }
    particle.offset += particle.velocity * seconds;
    // A negative step moves particles back but still ages them, so none stays for ever.
    particle.age += std::abs(seconds);
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld)
{
    const Material material{settings.texture ? settings.texture.get() : &renderer.dot(), settings.blend};
    const Colour tint = displayedColour();
    constexpr Rect wholeTexture{{}, {1, 1}};
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        const float size = particle.startSize + (particle.endSize - particle.startSize) * share;
        const Colour colour = between(particle.startColour, particle.endColour, share) * tint;
        // Only the emitter's axes are used, with the birthplace as origin: turning or scaling the
        // emitter also affects particles under way.
        renderer.draw(material, makeQuad({toWorld.xAxis, toWorld.yAxis, particle.birthplace},
                                         Rect::around(particle.offset, {size, size}),
                                         vertexColour(colour, settings.blend), wholeTexture));
    }
}

} // namespace engine
