// Enemies that are more than one animated sprite.

#include "race/carFactory.h"

#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "race/carKit.h"
#include "scene/particleSystem.h"

using namespace engine;

namespace {

using Record = CommonData::aiCarData;

constexpr int seeThrough = 155;

/// A shy enemy hides behind this frame from its first hit on.
constexpr int hidingFrame = 5;

void addCircling(Node& body, std::string_view frame, float seconds, std::vector<Vec2> path)
{
    Sprite* object = frameSprite(frame);
    // Each round ends with a 0.3 second move to the body's origin, so every round after the first
    // starts there. A path of 0.8 seconds thus makes a round of 1.1.
    object->run(
        act::forever(act::sequence(act::splineThrough(seconds, std::move(path)), act::moveTo(0.3F, {}))));
    body.addChild(object);
}

void addOrbits(Node& body, const Record& record)
{
    constexpr float inset = 60;
    const auto [width, height] = body.contentSize();
    addCircling(body, record.objects[0], 0.8F, {{0, 0}, {width, 0}, {width, height}, {0, height}});
    // This one sets off along the height and the other along the width, so they circle in opposite
    // directions. On a body of 200 by 300 the points are (60, 60), (60, 240), (140, 240) and (140,
    // 0).
    addCircling(
        body, record.objects[1], 1.2F,
        {{inset, inset}, {inset, height - inset}, {width - inset, height - inset}, {width - inset, 0}});
}

Sprite* addOverlay(Node& body, const Record& record, Vec2 place, Vec2 shift = {}, int opacity = seeThrough)
{
    Sprite* overlay = addPiece(body, {std::string(record.objects[0]), 1, shift, place});
    overlay->setOpacity(opacity);
    return overlay;
}

void addSwirl(Node& body)
{
    ParticleSystem* swirl = ParticleSystem::create(ParticlePreset::Galaxy);
    ParticleSettings& settings = swirl->settings;
    settings.startColour = {1, 0, 0, 1};
    settings.endColour = {0.8F, 0, 0.8F, 0.2F};
    settings.startSize = 60;
    settings.endSize = 60;
    settings.speedVariance = 0;
    settings.angle = 0;
    settings.angleVariance = 0;
    settings.totalParticles = 500;
    settings.emissionRate = 300;
    settings.life = 1;
    settings.lifeVariance = 0;
    swirl->setScale(0.8F);
    swirl->setPosition({120, 290});
    swirl->setGlobalZOrder(3);
    body.addChild(swirl);
}

// The record must name as many objects as its shape reads here: two for Spinning, three for
// Digger, and one for Pulsing or Lantern.
void decorate(Sprite& body, const Record& record)
{
    switch (record.shape) {
    case EnemyShape::Flat:
        body.setZOrder(-1);
        break;
    case EnemyShape::Spinning:
        addOrbits(body, record);
        break;
    case EnemyShape::Pulsing:
        addOverlay(body, record, anchors::middle)
            ->run(act::forever(act::sequence(act::fadeTo(1, 255), act::fadeTo(1, 105))));
        break;
    case EnemyShape::Digger:
        addOverlay(body, record, {0.75F, 1})
            ->run(looped(animationOf({record.objects[0], record.objects[1], record.objects[2]}, 0.12F)));
        break;
    case EnemyShape::Lantern: {
        Sprite* glow = addOverlay(body, record, anchors::middle, {165, 0}, 150);
        glow->setRotation(180);
        glow->run(act::forever(act::sequence(act::scaleTo(1.25F, 1.2F), act::scaleTo(0.85F, 0.9F))));
        break;
    }
    case EnemyShape::Ghost:
        body.setZOrder(1);
        body.setOpacity(seeThrough);
        break;
    case EnemyShape::Swirling:
        addSwirl(body);
        break;
    // Shy ends up here: it is built by makeAiCar but has nothing added to it.
    default:
        break;
    }
}

} // namespace

Sprite* CarFactory::makeAiCar(const Record& record, const Ref<Animation>& animation,
                              CarsRun::CarCommonData* data)
{
    // This goes by the order of the enumeration. A new shape with a case in decorate must be
    // declared between Flat and Swirling, or it yields null.
    if (record.shape < EnemyShape::Flat || record.shape > EnemyShape::Swirling)
        return nullptr;

    const bool isShy = record.shape == EnemyShape::Shy;
    // A shy enemy's sprite is made from the frame it later hides behind, so the name serves for
    // the hit as well.
    const std::string firstFrame = fillFormat(record.spriteFormat, {isShy ? hidingFrame : 1});
    Sprite* body = frameSprite(firstFrame);
    // Flat and Spinning enemies keep their first frame, and the animation is not used for them.
    if (record.shape != EnemyShape::Flat && record.shape != EnemyShape::Spinning)
        body->run(looped(animation));
    decorate(*body, record);

    // The one-frame animation is made now, so a hit looks up no frame. Looping it replaces the
    // running animation, and nothing here brings that back: the enemy stays hidden.
    if (isShy && data)
        data->onHit = [body, hiding = animationOf({firstFrame}, 0.2F)] { switchTo(*body, looped(hiding)); };
    return body;
}
