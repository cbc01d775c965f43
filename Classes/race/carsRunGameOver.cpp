// The end of a race, and the way to the result screen.

#include "race/carsRun.h"

#include "core/numbers.h"
#include "core/store.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "foundation/savedKeys.h"
#include "foundation/screenLayer.h"
#include "render/spriteFrameCache.h"
#include "scene/colourLayer.h"
#include "scene/snapshot.h"
#include "scene/stage.h"
#include "screens/congratulations.h"

using namespace engine;

namespace {

// Stops the race and carries its result to the next screen. gameOver freezes the road once; with
// keepCar it stops there, and a later call without it settles the overtaking rewards, removes the
// car and schedules handOverResult.
constexpr int touchShieldZOrder = 10;
constexpr float handOverDelay = 0.01F;

} // namespace

// init reads this rate back, so it carries over from race to race.
CarsRun::~CarsRun()
{
    store().setInt(saved::lunaRate, lunaRate);
}

void CarsRun::gameOver(bool keepCar)
{
    // Once the car is gone, further calls do nothing.
    if (!myCar)
        return;
    commonData().raceRunning = false;
    parts.carGameOver(keepCar);
    if (!stopped)
        freeze();
    if (keepCar)
        return;

    // Measured before removeMyCar clears myCar: a car at 300 that is 80 high gives 220.
    const float behindPlayer = myCar->position().y - myCar->contentSize().height;
    forEachEnemy([this, behindPlayer](const Node& car) { rewardOvertaking(car, behindPlayer); });
    removeMyCar();

    CommonFuncs::setSceneName("carsRun");
    scheduleOnce("gameOver", CommonFuncs::getSettingNumber("Game_Over_Time"), [this] { handOverResult(); });
}

void CarsRun::freeze()
{
    stopped = true;
    Node* touchShield = ColourLayer::create(colours::black.withAlpha(1));
    swallowTouches(*touchShield);
    addChild(touchShield, touchShieldZOrder);
    switchLightsOff();

    // The road stops, and everything on it keeps its speed over the ground.
    forEachEnemy([this](const Node& car) {
        // A car at 200 on a road at 300 moves at -100 on the screen, and at 200 once the road
        // stands still. roadSpeed must therefore keep its value until after this loop.
        if (Body* body = car.body())
            body->setVelocity(body->velocity() + Vec2{0, roadSpeed});
    });
    for (const NodeList* litter : {&bananas, &items}) {
        for (const Ref<Node>& node : *litter)
            node->body()->setVelocity({});
    }
    roadSpeed = 0;
}

void CarsRun::handOverResult()
{
    // Sixteen bits a pixel, half of what Rgba8888 takes.
    commonData().raceScreenshot =
        snapshot(*this, toInt(designSize.width), toInt(designSize.height), PixelFormat::Rgba4444);
    scheduleOnce("turnToGameOverScene", handOverDelay, [this] {
        spriteFrames().clear();
        commonData().raceRunning = false;
        stage().replaceScene(CongratulationsLayer::createScene(result));
    });
}
