// Reading a lesson's cars and stage, and loading its pictures.

#include "race/carsLesson.h"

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

void CarsLesson::loadTextures(std::function<void()> done)
{
    worker().run(setCarAndScene, [done = std::move(done)] {
        CommonFuncs::setSceneName(section);
        std::vector<std::string> cars;
        for (const int lesson : lessonsToGive())
            cars.emplace_back(useCars[lesson - 1].spriteName);
        std::vector<std::string> extras{shieldPicture};
        extras.insert(extras.end(), CharacterFactory::sheets.begin(), CharacterFactory::sheets.end());
        loadPictures(cars, extras, done);
    });
}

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
    const int lesson = std::clamp(data.lessonNumber, drivingLesson, fairyLesson);
    if (lesson != data.lessonNumber)
        platform::reportFailedAssertion("Lesson index not set property", loaderAt(863));

    CommonFuncs::setSceneName(section);
    for (std::size_t i = 0; i < useCars.size(); ++i) {
        const std::string name = CommonFuncs::getSettingString(fmt::format("Use_Car_{}", i + 1));
        if (name.empty())
            break;
        useCars[i] = readCarRecord(name, CommonFuncs::getSettingInt(fmt::format("Use_Level_{}", i + 1)));
        CommonFuncs::setSceneName(section);
    }
    data.car = useCars[lesson - 1];

    SpeedRules rules = SpeedRules::read(loaderAt(997));
    rules.scalesItemRates = false;
    data.stage = readStage(CommonFuncs::getSettingString("Use_Scene"), false, data.car, rules);
}
