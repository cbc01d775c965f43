// Reading a lesson's cars and stage, and loading its pictures.

#include "race/carsLesson.h"

#include "core/log.h"
#include "core/worker.h"
#include "foundation/commonFuncs.h"
#include "foundation/records.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr platform::SourcePlace loaderAt(int line)
{
    return {"jni/../../Classes/carsLesson", "setCarAndScene", line};
}

} // namespace

// The records are read first, because the callback takes the sprite names from `useCars`. It loads
// the cars of every lesson that will be given, so that the change of car between lessons finds its
// picture.
void CarsLesson::loadTextures(std::function<void()> done)
{
    worker().run(setCarAndScene, [done = std::move(done)] {
        CommonFuncs::setSceneName(section);
        std::vector<std::string> cars;
        for (const int lesson : lessonsToGive())
            cars.emplace_back(useCars[lesson - 1].spriteName);
        std::vector<std::string> extras{shieldPicture};
        extras.insert(extras.end(), CharacterFactory::sheets.begin(), CharacterFactory::sheets.end());
        CharacterFactory::mipmapPortraits();
        loadPictures(cars, extras, done);
    });
}

// Asked here and again in init, so the saved level and the lesson number must not change in
// between, or pictures and steps would not match.
std::vector<int> CarsLesson::lessonsToGive()
{
    if (commonData().lessonNumber >= fairyLesson)
        return {fairyLesson};
    if (savedCarLevel(fairyDriver) > 0)
        return {drivingLesson, fairyLesson};
    return {drivingLesson};
}

void CarsLesson::setCarAndScene()
{
    CommonData& data = commonData();
    // Only the local number is clamped. lessonsToGive treats the stored one alike: 5 leads to
    // lesson 2 and 0 to lesson 1.
    const int lesson = std::clamp(data.lessonNumber, drivingLesson, fairyLesson);
    if (lesson != data.lessonNumber)
        platform::reportFailedAssertion("Lesson index not set property", loaderAt(863));

    CommonFuncs::setSceneName(section);
    std::size_t listed = 0;
    // Stops at the first gap in the numbering. If only "Use_Car_1" and "Use_Car_3" are set,
    // `listed` ends at 1, the third is never read, and the loop below fills the second place with
    // the fairy driver at level 1.
    for (; listed < useCars.size(); ++listed) {
        const std::string name = CommonFuncs::getSettingString(fmt::format("Use_Car_{}", listed + 1));
        if (name.empty())
            break;
        // A level that the car does not have would give a record without a picture and with 1 HP.
        const int level =
            CommonFuncs::getSettingInt(fmt::format("Use_Level_{}", listed + 1), 1, lastCarLevel(name));
        useCars[listed] = readCarRecord(name, level);
        CommonFuncs::setSceneName(section);
    }
    // An empty record would be a car without hit points, wrecked as soon as it moves.
    for (std::size_t missing = listed; missing < fairyLesson; ++missing) {
        log::warning("the cars of \"{}\" end before \"Use_Car_{}\": lesson {} is driven by {}", section,
                     missing + 1, missing + 1, fairyDriver);
        useCars[missing] = readCarRecord(fairyDriver, 1);
        CommonFuncs::setSceneName(section);
    }
    // Must come before readStage, which is handed this car.
    data.car = useCars[lesson - 1];

    SpeedRules rules = SpeedRules::read(loaderAt(997));
    rules.scalesItemRates = false;
    data.stage = readStage(CommonFuncs::getSettingString("Use_Scene"), false, data.car, rules);
}
