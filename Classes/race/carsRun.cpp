// One frame of the race.

#include "race/carsRun.h"

#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "race/carCommonData.h"
#include "scene/stage.h"

#include <fmt/core.h>

using namespace engine;

namespace {

/// The road reaches from the spawn line above the screen to its mirror image below.
bool hasLeftRoad(const Node& node, float spawnLine)
{
    const float y = node.position().y;
    // With a screen height of 1000 and a spawn line at 1200, the road ends at -200.
    return y > spawnLine || y < designSize.height - spawnLine;
}

bool hasLeftScreen(const Node& node)
{
    // Grows the screen by half the node's size on each side, so a node 20 wide goes only once its
    // centre is more than 10 past the edge.
    const Size size = node.scaledSize();
    const Size reach{designSize.width + size.width, designSize.height + size.height};
    return !Rect::around(designCentre, reach).contains(node.position());
}

/// A list of its own, so that its nodes can be taken out of the first.
template <class Test>
CarsRun::NodeList select(const CarsRun::NodeList& nodes, Test test)
{
    // Holds references, which keep a node alive while it is being removed from its own list.
    CarsRun::NodeList chosen;
    for (const Ref<Node>& node : nodes) {
        if (test(*node))
            chosen.push_back(node);
    }
    return chosen;
}

} // namespace

void CarsRun::update(float seconds)
{
    // The order of the tests matters: during the lunatic entrance the request is left standing for
    // later, while in a lesson it is cleared and ignored.
    if (!lunaticEntrance && std::exchange(commonData().pauseRequested, false) && !isLesson)
        parts.pauseGameWithOption();

    // Before the physics steps: a paused root hears of no contact.
    if (actionsPaused != parts.paused)
        pauseOrRestartAllAction(parts.paused);
    if (parts.paused || lunaticEntrance)
        return;

    parts.update(seconds);
    // The length of this frame in standard frames: 0.04 seconds against a standard of 0.02 gives
    // 2.
    frameFactor = seconds / CommonFuncs::getSettingDivisor("Standard_DT");
    if (!stopped)
        drive(seconds);
    clearAwayEnemies();
    payLunaticBonus();
    clearAwayLitter();
    showHp();
}

// Without a node it starts at the root and records the new state, which update compares to call
// this only on a change. The recursion passes each child and leaves the record alone.
void CarsRun::pauseOrRestartAllAction(bool pause, Node* node)
{
    if (!node) {
        node = root;
        actionsPaused = pause;
    }
    for (const Ref<Node>& child : node->children())
        pauseOrRestartAllAction(pause, child.get());
    node->setPaused(pause);
}

void CarsRun::drive(float seconds)
{
    moveLights();
    roadSpeed = commonData().car.speed;
    scrollRoad(seconds);
    const float distance =
        result.distance + roadSpeed * seconds / CommonFuncs::getSettingDivisor("Dist_Rate");

    // A Max_Rate of 1000 gives a roll from 0 to 999.
    int roll = stage().random().integer(
        0, CommonFuncs::getSettingInt("Max_Rate", 1, std::numeric_limits<int>::max()) - 1);
    randomCreateAuto(roll, distance);
    randomCreateOther(roll, distance);
    growLunaRate(distance);
    triggerRoadside(distance);

    // The label is rewritten only when the whole number changes, as from 12.9 to 13.1.
    // `result.distance` must therefore keep the old value until after this test.
    if (toInt(distance) != toInt(result.distance))
        showScore(toInt(distance));
    result.distance = distance;

    // A car that has just been put on top of the player's has ended the race already.
    if (myCar && CarCommonData::of(*myCar)->hp <= 0)
        wreckMyCar();
}

void CarsRun::scrollRoad(float seconds)
{
    // Jumps back by half the road's height so the scrolling never ends: with a half of 1000, -995
    // less 10 becomes -1005 and then -5. The two halves must look alike for the jump to go
    // unnoticed.
    float y = road->position().y - roadSpeed * seconds;
    if (y < -parts.halfRoadHeight)
        y += parts.halfRoadHeight;
    road->setPosition({0, y});
}

void CarsRun::showScore(int distance)
{
    scoreLabel->setText(
        fmt::format("{}{}\n{}:{}", distance, lengthUnitText.view(), crashText.view(), result.destroyedCars));
}

void CarsRun::clearAwayEnemies()
{
    const float spawnLine = CommonFuncs::getSettingNumber("Produce_Y");
    const auto isGone = [spawnLine](const Node& car) {
        return hasLeftRoad(car, spawnLine) || CarCommonData::of(car)->hp <= 0;
    };
    for (const NodeList& lane : laneCars) {
        for (const Ref<Node>& car : select(lane, isGone)) {
            // A car that is wrecked and off the road as well goes without an explosion. Once the
            // race has stopped, removals earn nothing.
            if (!hasLeftRoad(*car, spawnLine))
                explode(car->position(), false);
            if (!stopped)
                rewardOvertaking(*car, 0);
            removeAICar(*car);
        }
    }
}

void CarsRun::clearAwayLitter()
{
    const float spawnLine = CommonFuncs::getSettingNumber("Produce_Y");
    const auto isGone = [spawnLine](const Node& node) { return hasLeftRoad(node, spawnLine); };
    for (const Ref<Node>& banana : select(bananas, isGone))
        removeBanana(*banana);
    for (const Ref<Node>& item : select(items, isGone))
        removeItem(*item);
    // Bullets are tested against the screen, since the road's limits look at the height alone and
    // would miss one that flies off sideways.
    for (const Ref<Node>& bullet : select(bullets, hasLeftScreen))
        removeBullet(*bullet);
}

void CarsRun::showHp()
{
    // A missing car counts as empty, so the bar drops to zero when the car is gone.
    const float hp = myCar ? CarCommonData::of(*myCar)->hp : 0;
    if (hp == shownHp)
        return;
    shownHp = hp;
    // The divisor is kept at 1 or more, so a record without hit points can't divide by zero. 30 of
    // 120 points scale the mask to 0.25.
    hpBarMask->setScaleX(hp / static_cast<float>(std::max(commonData().car.hp, 1)));
}
