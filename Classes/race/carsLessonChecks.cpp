// The lesson's tasks: the circles that mark their goals, and the checks that run each frame while one is
// tried.

#include "race/carsLesson.h"

#include "foundation/commonFuncs.h"
#include "foundation/widgets.h"
#include "render/textureCache.h"

using namespace engine;

namespace {

constexpr const char* waitingPicture = "imgs/lesson_ready.png";
constexpr const char* reachedPicture = "imgs/lesson_go.png";

constexpr const char* secondMagnetTimer = "detectSameTime";
constexpr const char* testDriveTimer = "testRunOver";
constexpr const char* parkingTimer = "carKeep";

constexpr int fairiesToPurge = 3;
constexpr float afterPurge = 1.5F;

// A node exactly at the distance still counts as within.
bool isWithin(const Node& node, const Node& circle, std::string_view distanceKey)
{
    return (node.position() - circle.position()).length() <= CommonFuncs::getSettingNumber(distanceKey);
}

void mark(Sprite& circle, bool reached)
{
    circle.setPicture(reached ? reachedPicture : waitingPicture);
}

} // namespace

Sprite* CarsLesson::addCircle()
{
    // Loaded ahead of its first use, since the circle starts with the other picture and changes in
    // the middle of a task.
    textures().load(reachedPicture);
    Sprite* circle = pictureSprite(waitingPicture);
    circle->setScale(CommonFuncs::getSettingNumber("Circle_Scale"));
    circle->setVisible(false);
    addChild(circle);
    return circle;
}

void CarsLesson::showCircle(Sprite& circle, Vec2 target)
{
    mark(circle, false);
    circle.setPosition(target);
    circle.setVisible(true);
}

void CarsLesson::passAfter(std::string_view timer, float seconds)
{
    stepClock_->scheduleOnce(timer, seconds, [this] { nextStep(); });
}

// Holds the race still until both magnets are in place, then lets it run for the test drive. A
// magnet that slips away stops the race in that same frame, and update starts the step again.
bool CarsLesson::magnetCheck()
{
    followMagnet(*magnet1, *leftCircle, leftReached);
    followMagnet(*magnet2, *rightCircle, rightReached);
    return !retryWanted_ && stepClock_->isScheduled(testDriveTimer);
}

void CarsLesson::followMagnet(const Node& magnet, Sprite& circle, bool& reached)
{
    // Entering and leaving have separate distances, so a magnet at the edge need not flicker. With
    // 50 to enter and 80 to leave, one at 60 keeps whichever state it had.
    if (reached == isWithin(magnet, circle, reached ? "Magnet_Judge_Out_Dist" : "Magnet_Judge_Dist"))
        return;
    reached = !reached;
    mark(circle, reached);

    if (!reached) {
        // Letting go is a failure only during the test drive; before that the magnet may simply be
        // brought back.
        retryWanted_ = stepClock_->isScheduled(testDriveTimer);
    } else if (leftReached && rightReached) {
        stepClock_->unschedule(secondMagnetTimer);
        passAfter(testDriveTimer, CommonFuncs::getSettingNumber("Text_Run_Time"));
    } else {
        // One magnet is in place, and the other has this long to follow before the step starts
        // again.
        stepClock_->scheduleOnce(secondMagnetTimer, CommonFuncs::getSettingNumber("Magnet_Judge_Time"),
                                 [this] { tryAgain(); });
    }
}

// `leftReached` stands for being parked here. Leaving the circle cancels the timer, so the car
// must stay inside for the whole time without a break.
bool CarsLesson::carCheck()
{
    const bool parked = isWithin(*myCar, *leftCircle, "Car_Judge_Dist");
    if (parked != leftReached) {
        leftReached = parked;
        mark(*leftCircle, parked);
        if (parked)
            passAfter(parkingTimer, CommonFuncs::getSettingNumber("Car_Pos_Keep_Time"));
        else
            stepClock_->unschedule(parkingTimer);
    }
    return true;
}

bool CarsLesson::trafficCheck()
{
    if (spawnQueue.empty() && !anyEnemy(std::not_fn(isBelowScreen)))
        nextStep();

    // The last step may have handed over to another screen.
    return checkHook != nullptr;
}

bool CarsLesson::fairyCheck()
{
    // The count is cleared so that this branch doesn't restart the timer every frame.
    // `leftReached` then marks the task as done, or an empty road during the last 1.5 seconds
    // would count as a failure.
    if (fairiesKilled >= fairiesToPurge) {
        fairiesKilled = 0;
        leftReached = true;
        passAfter("nextStep", afterPurge);
    } else if (!leftReached && spawnQueue.empty() && !anyEnemy(std::not_fn(isAboveScreen))) {
        retryWanted_ = true;
    }
    return true;
}
