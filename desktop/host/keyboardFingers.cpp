/*
 * Turns held keys into touches on the stage, with one finger for each of a race's two magnets. An
 * update finds the running race, takes the magnets' places as homes when the race has changed, and
 * then slides both fingers, or cancels them while the race is paused or waits for a tap. The car's
 * tap is a touch that begins and ends in one call.
 */
#include "host/keyboardFingers.h"

#include "race/carsRun.h"
#include "scene/stage.h"

namespace desktop {

using namespace engine;

namespace {

const CarsRun* runningRace()
{
    if (const Scene* scene = stage().runningScene()) {
        for (const Ref<Node>& child : scene->children()) {
            if (const auto* race = dynamic_cast<const CarsRun*>(child.get()))
                return race;
        }
    }
    return nullptr;
}

bool takesFingers(const CarsRun* race)
{
    return race && !race->parts.paused && !race->isWaitingForTap();
}

Vec2 placeOf(const Node& node)
{
    return node.parent()->toWorld(node.position());
}

/// One axis of a slide: the way that a key points, or else towards home.
float slideAlong(float position, int direction, float home, float reach)
{
    // At 1500 a second, a step of 1/60 s gives a reach of 25. From 100, a key to the right gives
    // 125; with no key, a home at 110 gives 110 and one at 200 gives 125, so the magnet never
    // overshoots its home.
    return direction != 0 ? position + static_cast<float>(direction) * reach
                          : std::clamp(home, position - reach, position + reach);
}

} // namespace

void KeyboardFingers::update(const Keys& keys, float seconds)
{
    const CarsRun* race = runningRace();
    if (race != knownRace_)
        meet(race);
    if (!takesFingers(race)) {
        lift();
        return;
    }
    left_.slide(*race->magnet1, keys.leftMagnet, speed * seconds);
    right_.slide(*race->magnet2, keys.rightMagnet, speed * seconds);
}

void KeyboardFingers::meet(const CarsRun* race)
{
    // Lift before the fingers are replaced: the new ones start with isDown false, and a touch
    // still down would never be cancelled.
    lift();
    knownRace_ = race;
    if (race) {
        left_ = {left_.id, placeOf(*race->magnet1)};
        right_ = {right_.id, placeOf(*race->magnet2)};
    }
}

void KeyboardFingers::tapCar()
{
    const CarsRun* race = runningRace();
    if (!takesFingers(race) || !race->myCar)
        return;
    const Touch touch{fingerIds::spaceBar, placeOf(*race->myCar)};
    stage().touchBegan(touch);
    stage().touchEnded(touch);
}

void KeyboardFingers::lift()
{
    left_.lift();
    right_.lift();
}

void KeyboardFingers::Finger::slide(const Node& magnet, Cluster keys, float reach)
{
    constexpr float closeEnough = 0.5F;

    // Each move starts from the magnet, which the game keeps within its area, so the finger stops at the
    // edge.
    const Vec2 from = placeOf(magnet);
    const bool keyIsHeld = keys.left || keys.right || keys.up || keys.down;
    // Once the keys are released, the finger stays down until the magnet is within half a point of
    // home.
    isAway = keyIsHeld || (isAway && (from - home).length() > closeEnough);
    if (!isAway) {
        if (std::exchange(isDown, false))
            stage().touchEnded({id, from});
        return;
    }
    if (!std::exchange(isDown, true))
        stage().touchBegan({id, from});
    // Opposite keys cancel out, and an axis without a key heads for home even while the other is
    // steered.
    stage().touchMoved({id,
                        {slideAlong(from.x, keys.right - keys.left, home.x, reach),
                         slideAlong(from.y, keys.up - keys.down, home.y, reach)}});
}

void KeyboardFingers::Finger::lift()
{
    // isAway is kept, so a magnet stopped on its way resumes the trip home at the next slide.
    if (std::exchange(isDown, false))
        stage().touchCancelled(id);
}

} // namespace desktop
