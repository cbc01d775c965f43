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
