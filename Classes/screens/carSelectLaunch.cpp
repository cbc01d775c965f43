// The two ways from the selection screen onto the road.

#include "core/worker.h"
#include "foundation/records.h"
#include "foundation/sounds.h"
#include "foundation/widgets.h"
#include "online/adController.h"
#include "race/carsLesson.h"
#include "scene/stage.h"
#include "screens/carSelect.h"

using namespace engine;

namespace {

constexpr platform::SourcePlace launchReporter{"jni/../../Classes/carSelect", "operator()", 1025};

void enterRace()
{
    AdController_CPP::hideBannerAd();
    commonData().saveAllAchieve();
    stage().replaceScene(CarsRun::createScene());
}

} // namespace

void CarSelectLayer::beginLaunch()
{
    // The steps of a reveal read settings and frames, and a loader is about to take both over.
    for (int car = 0; car < std::ssize(cards); ++car) {
        if (cards[car].revealing)
            setCarInfo(car, cards[car].savedLevel, false);
    }

    launching = true;
    launchVeil->setVisible(true);
    commonData().lessonFromMenu = false;
    dropAllPictures();
    // No stage picture comes in after a launch.
    stagePicturesWanted.reset();

    // What the veil hides would otherwise hold its pictures while the next screen loads: the cards not on
    // show, the boxes that are closed and the stage pictures outside the panel's window. The boxes go a
    // frame later, since the launch may come from the conversation's own close.
    for (int car = 0; car < std::ssize(cards); ++car) {
        Card& hidden = cards[car];
        if (car == currentCar || !hidden.node)
            continue;
        hidden.node->removeFromParent();
        hidden = {.driver = hidden.driver, .savedLevel = hidden.savedLevel, .record = hidden.record};
    }
    scheduleOnce("dropHidden", 0, [this] {
        const auto dropIfClosed = [](auto*& box) {
            if (box && !box->isVisible())
                std::exchange(box, nullptr)->removeFromParent();
        };
        dropIfClosed(dialog);
        dropIfClosed(messageBox);
        dropStagesOutOfSight();
    });
}

void CarSelectLayer::dropStagesOutOfSight()
{
    // While the pictures slide, two of them show.
    if (currentStage >= 0 && stageList->position().y == sceneHeight * static_cast<float>(currentStage)) {
        for (int stage = 0; stage < std::ssize(stagePictures); ++stage) {
            if (stage != currentStage)
                stagePictures[stage]->removeFromParent();
        }
    }
    stagePictures.clear();
}

void CarSelectLayer::launchRace()
{
    playOkSound();
    beginLaunch();

    CommonData& data = commonData();
    data.car = cards[currentCar].record;
    data.chosenFace = cards[currentCar].face;

    const std::string name = stageName(currentStage).append(hardSelected ? "" : easySuffix);
    const auto loaded = std::make_shared<CommonData::StageData>();
    worker().run([loaded, name, hard = hardSelected, car = data.car,
                  rules = SpeedRules::read(launchReporter)] { *loaded = readStage(name, hard, car, rules); },
                 [loaded] {
                     commonData().stage = std::move(*loaded);
                     CarsRun::loadTextures(enterRace);
                 });
}

void CarSelectLayer::launchFairyLesson()
{
    beginLaunch();
    commonData().lessonNumber = CarsLesson::fairyLesson;
    CarsLesson::loadTextures([] {
        AdController_CPP::hideBannerAd();
        stage().replaceScene(CarsLesson::createScene());
    });
}
