// The course of a lesson: from step to step, back after a failure, and out at the end.

#include "race/carsLesson.h"

#include "core/store.h"
#include "foundation/commonFuncs.h"
#include "foundation/savedKeys.h"
#include "foundation/screenLayer.h"
#include "foundation/widgets.h"
#include "race/carCommonData.h"
#include "scene/stage.h"
#include "screens/carMenu.h"
#include "screens/selectionHandOver.h"

using namespace engine;

namespace {

/// Lets the conversation box finish closing before it is asked to open again.
constexpr float afterTalk = 0.01F;

/// The physics step in which a car that is about to be replaced ends its contacts.
constexpr float settlingStep = 0.01F;

} // namespace

Scene* CarsLesson::createScene()
{
    return makeScene<CarsLesson>();
}

CarsLesson* CarsLesson::create(PhysicsWorld& physicsWorld)
{
    return createLayer<CarsLesson>(physicsWorld);
}

void CarsLesson::init(PhysicsWorld& physicsWorld)
{
    CarsRun::init(physicsWorld);
    CommonFuncs::setSceneName(section);
    isLesson = true;
    carStart = myCar->position();
    leftMagnetStart = magnet1->position();
    rightMagnetStart = magnet2->position();

    leftCircle = addCircle();
    rightCircle = addCircle();
    veil = makeLoadingVeil();
    addChild(veil);
    stepClock_ = Node::create();
    addChild(stepClock_);
    dialog = CarDialog::create();
    dialog->factory = &characterFactory;
    addChild(dialog);

    for (const int lesson : lessonsToGive())
        setStepList(lesson);
    runStep();
}

bool CarsLesson::isWaitingForTap() const
{
    return CarsRun::isWaitingForTap() || dialog->isVisible();
}

void CarsLesson::update(float seconds)
{
    // While the play field is paused, a race frame does nothing but keep the road still.
    if (!retryWanted_ && (parts.paused || !checkHook || (this->*checkHook)()))
        CarsRun::update(seconds);
    if (retryWanted_)
        tryAgain();
}

void CarsLesson::gameOver(bool /*keepCar*/)
{
    retryWanted_ = true;
}

void CarsLesson::nextStep()
{
    if (currentStep >= stepEnd - 1) {
        finish();
        return;
    }
    resetRoad();
    ++currentStep;
    runStep();
}

void CarsLesson::tryAgain()
{
    resetRoad();
    while (Node* explosion = root->childNamed(explosionName))
        explosion->removeFromParent();
    talkThen("Lesson_Retry", &CarsLesson::runStep);
}

void CarsLesson::talk(std::string_view script, std::function<void()> onClose)
{
    parts.paused = true;
    dialog->onClose = std::move(onClose);
    dialog->show(script);
}

void CarsLesson::talkThen(std::string_view script, void (CarsLesson::*next)())
{
    talk(script, [this, next] {
        stepClock_->scheduleOnce("nextStep", afterTalk, [this, next] { (this->*next)(); });
    });
}

void CarsLesson::endTask()
{
    checkHook = nullptr;
    retryWanted_ = false;
    stepClock_->unscheduleAll();
    clock->unschedule(purgeTimer);
}

void CarsLesson::resetRoad()
{
    endTask();
    const bool wasTrapped = parts.undoTrap();
    if (wasTrapped || CarCommonData::of(*myCar)->hp <= 0)
        rebuildCar(carStart);

    spawnQueue.clear();
    for (const NodeList& lane : laneCars) {
        while (!lane.empty())
            removeAICar(*lane.back());
    }
    while (!bananas.empty())
        removeBanana(*bananas.back());
    while (!items.empty())
        removeItem(*items.back());
}

void CarsLesson::rebuildCar(Vec2 position)
{
    world->step(settlingStep);
    putMyCar(position);
}

void CarsLesson::finish()
{
    // Nothing may read the settings any more: the next screen selects its own.
    endTask();
    unscheduleAll();
    parts.paused = true;

    CommonData& data = commonData();
    store().setBool(saved::lessonCompleted(data.lessonNumber), true);
    data.raceRunning = false;
    data.pauseRequested = false;
    data.chosenFace = nullptr;
    // The lesson's sheets, the portraits' among them, would otherwise be held until the next race.
    dropAllPictures();

    if (data.lessonFromMenu) {
        stage().replaceScene(CarMenuLayer::createScene());
    } else {
        veil->setVisible(true);
        handOverToSelection(*this);
    }
}
