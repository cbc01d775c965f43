// Steering: fingers drag the magnets, and the magnets pull the car.

#include "race/dabbinParts.h"

#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "race/carsRun.h"

using namespace engine;

namespace {

/// One finger for each magnet. Any more ask for the ability.
constexpr int steeringFingers = 2;

/// A finger that just misses a magnet still gets it.
constexpr auto probeOffsets = std::to_array<Vec2>({{0, 0}, {12, 0}, {-12, 0}, {0, 12}, {0, -12}});

/// How far a finger may slide from where it went down and still pick a magnet up.
constexpr float slidingReach = 80;

/// Where the room is too small for the magnet, the limit named first wins.
float keepAbove(float value, float lowest, float highest)
{
    return value < lowest ? lowest : std::min(value, highest);
}

float keepBelow(float value, float highest, float lowest)
{
    return -keepAbove(-value, -highest, -lowest);
}

void fadeWall(Node* wall, bool magnetIsNear)
{
    if (!wall)
        return;
    const auto opacity = static_cast<float>(wall->opacity());
    const float rate = CommonFuncs::getSettingNumber("Wall_Apear_Rate");
    wall->setOpacity(toByte(magnetIsNear
                                ? std::min(opacity + rate, CommonFuncs::getSettingNumber("Wall_Apear_Max"))
                                : opacity - rate));
}

} // namespace

void DabbinParts::listenToFingers()
{
    const auto forEachTouch = [this](void (DabbinParts::*handle)(const Touch&)) {
        return [this, handle](std::span<const Touch> touches) {
            for (const Touch& touch : touches)
                (this->*handle)(touch);
        };
    };
    layer->addMultiTouchListener({.began = forEachTouch(&DabbinParts::touchBegan),
                                  .moved = forEachTouch(&DabbinParts::touchMoved),
                                  .ended = forEachTouch(&DabbinParts::touchEnded),
                                  .cancelled = forEachTouch(&DabbinParts::touchEnded)});
}

DabbinParts::Finger* DabbinParts::findFinger(int touchId)
{
    const auto found = std::ranges::find(fingers_, touchId, &Finger::touchId);
    return found == fingers_.end() ? nullptr : &*found;
}

void DabbinParts::touchBegan(const Touch& touch)
{
    Finger* finger = findFinger(Finger::lifted);
    if (firesAbility(finger, touch.location))
        run->thirdFinger(touch.location);
    if (!finger)
        return;
    *finger = {.touchId = touch.id, .touchStart = touch.location};
    pickMagnet(*finger, touch.location);
}

bool DabbinParts::firesAbility(const Finger* finger, Vec2 location) const
{
    // The finger that has just pressed the pause button comes here too, and may well be the third.
    if (!run || stopped || isOptionOpen())
        return false;
    if (finger && finger - fingers_.data() >= steeringFingers)
        return true;
    return playerCar && distanceToPlayer(location) < CommonFuncs::getSettingNumber("Car_Special_Radius");
}

void DabbinParts::touchMoved(const Touch& touch)
{
    Finger* finger = findFinger(touch.id);
    if (!finger)
        return;
    if (finger->grabbedNode) {
        finger->grabbedNode->setPosition(touch.location + finger->grabOffset);
        clampMagnets();
    } else if ((touch.location - finger->touchStart).length() <= slidingReach) {
        pickMagnet(*finger, touch.location);
    }
}

void DabbinParts::touchEnded(const Touch& touch)
{
    if (Finger* finger = findFinger(touch.id))
        *finger = {};
}

void DabbinParts::pickMagnet(Finger& finger, Vec2 location)
{
    for (const Vec2 offset : probeOffsets) {
        for (const Ref<Node>& node : draggableNodes) {
            if (CommonFuncs::touchWithinNode(location + offset, *node)) {
                finger.grabbedNode = node.get();
                finger.grabOffset = node->position() - location;
                return;
            }
        }
    }
}

void DabbinParts::clampMagnets()
{
    const Vec2 half = leftMagnet->scaledSize().centre();
    const auto limit = [this](Wall wall) { return static_cast<float>(limits[wall]); };
    const Vec2 left = leftMagnet->position();
    const Vec2 right = rightMagnet->position();
    leftMagnet->setPosition({keepAbove(left.x, half.x, limit(LeftSide) - half.x),
                             keepAbove(left.y, half.y, limit(LeftCeiling) - half.y)});
    rightMagnet->setPosition({keepBelow(right.x, designSize.width - half.x, limit(RightSide) + half.x),
                              keepAbove(right.y, half.y, limit(RightCeiling) - half.y)});
}

void DabbinParts::fadeSideWalls()
{
    const float reach = leftMagnet->scaledSize().width / 2 + CommonFuncs::getSettingNumber("Wall_Apear_Gap");
    fadeWall(walls[LeftSide], leftMagnet->position().x + reach >= static_cast<float>(limits[LeftSide]));
    fadeWall(walls[RightSide], rightMagnet->position().x - reach < static_cast<float>(limits[RightSide]));
}

Vec2 DabbinParts::magnetPull() const
{
    if (!playerBody())
        return {};

    // A magnet pulls towards itself, but its strength goes by its distance from a column beside the road, so
    // that the car does not run away as it comes closer.
    const Vec2 car = playerCar->position();
    const auto pullOf = [car](const Node& magnet, std::string_view columnKey) {
        const Vec2 reference{CommonFuncs::getSettingNumber(columnKey), car.y};
        return attraction(magnet.position() - car, commonData().car.magnetForce,
                          (magnet.position() - reference).length());
    };
    return pullOf(*leftMagnet, "Left_Pos") + pullOf(*rightMagnet, "Right_Pos");
}

Vec2 DabbinParts::attraction(Vec2 direction, float strength, float distance)
{
    const float scaled = distance * CommonFuncs::getSettingNumber("Magnet_Dist_Mult");
    const float divisor = direction.length() * scaled * scaled;
    return divisor > 0 ? direction * (strength / divisor) : Vec2{};
}
