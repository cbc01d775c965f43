/*
 * Gives the car builders their shared tools: placing pieces on a body, making animations, and a
 * rider who sways until hit. Both idle and flinch replace whatever the rider's sprite was running,
 * and a flinch that is left to finish returns to idle by itself.
 */
#include "race/carKit.h"

#include "foundation/widgets.h"
#include "render/spriteFrameCache.h"

using namespace engine;

namespace {

constexpr float swaySeconds = 0.2F;
constexpr float stiffFlinchSeconds = 0.6F;
constexpr int flinchRounds = 3;

Ref<Animation> sway(const std::string& prefix)
{
    const std::string upright = prefix + "1.png";
    return animationOf({upright, prefix + "2.png", upright, prefix + "3.png"}, swaySeconds);
}

} // namespace

Vec2 pointOn(const Node& body, Vec2 shares)
{
    return {body.contentSize().width * shares.x, body.contentSize().height * shares.y};
}

Sprite* addPiece(Node& body, const CarPiece& piece)
{
    Sprite* sprite = frameSprite(piece.frame);
    sprite->setPosition(pointOn(body, piece.place) + piece.shift);
    sprite->setScale(piece.scale);
    sprite->setVisible(!piece.hidden);
    body.addChild(sprite, piece.zOrder);
    return sprite;
}

Ref<Animation> animationOf(std::initializer_list<std::string_view> frames, float delay)
{
    std::vector<Ref<SpriteFrame>> found;
    for (const std::string_view name : frames) {
        // A missing frame is skipped, so the animation becomes shorter and may even be empty.
        if (SpriteFrame* frame = spriteFrames().require(name))
            found.emplace_back(frame);
    }
    return makeRef<Animation>(std::move(found), delay);
}

ActionPtr looped(const Ref<Animation>& animation)
{
    return act::forever(act::animate(animation));
}

// This stops everything on the node, including actions that other code started there.
void switchTo(Node& node, ActionPtr action)
{
    node.stopAllActions();
    node.run(std::move(action));
}

// The duration is that of one stroke, so 0.2 makes a bounce of 0.4 seconds. Only the width
// changes; the height goes to 1.
ActionPtr Bounce::once() const
{
    return act::sequence(act::scaleTo(seconds, firstWidth, 1), act::scaleTo(seconds, secondWidth, 1));
}

Rider Rider::seat(Node& body, CarPiece piece, Temper temper)
{
    // exchange hands back the old name after the new one was built from it: "varno" becomes the
    // prefix and "varno_p1.png" the frame.
    const std::string prefix = std::exchange(piece.frame, piece.frame + "_p1.png");
    // Field by field: clang-tidy's leak check loses a handle that is built straight into an aggregate.
    Rider rider;
    rider.sprite = addPiece(body, piece);
    rider.idleFrames = sway(prefix + "_p");
    // An Unmoved rider is left without hit frames, so flinch is not for him.
    if (temper != Temper::Unmoved)
        rider.hitFrames = temper == Temper::Lively ? sway(prefix + "_pb") : fixedFace(prefix);
    rider.idle();
    return rider;
}

Ref<Animation> Rider::fixedFace(const std::string& prefix)
{
    return animationOf({prefix + "_pb1.png"}, stiffFlinchSeconds);
}

void Rider::idle() const
{
    switchTo(*sprite, looped(idleFrames));
}

void Rider::flinch(std::function<void()> recovered) const
{
    // The action outlives this call, so it carries its own copy of the rider. The callback comes
    // after idle and can therefore override it. If another action replaces the flinch, the
    // callback never runs.
    const auto recover = [rider = *this, recovered = std::move(recovered)] {
        rider.idle();
        if (recovered)
            recovered();
    };
    switchTo(*sprite, act::sequence(act::repeat(flinchRounds, act::animate(hitFrames)), act::call(recover)));
}
