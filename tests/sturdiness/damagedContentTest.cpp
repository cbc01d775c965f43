#include "core/store.h"
#include "foundation/commonData.h"
#include "foundation/savedKeys.h"
#include "race/carCommonData.h"
#include "race/carsLesson.h"
#include "race/carsRun.h"
#include "screens/carMenu.h"
#include "screens/carSelect.h"
#include "screens/congratulations.h"
#include "screens/firstLesson.h"
#include "screens/selectionHandOver.h"
#include "screens/startGame.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

// The shipped content with one file damaged or one setting out of bounds, or a save with values of the wrong
// type or range: the game names the culprit in its log and goes on along a player's way, from the title
// through a race to its result, and the save that it started with is never harmed.

using namespace engine;
using namespace support;
namespace fs = std::filesystem;

namespace {

/// The screens that a player passes on the way to a race and back.
void playAlong(GameHost& game)
{
    game.show(StartGameLayer::createScene());
    game.run(1);
    game.show(CarMenuLayer::createScene());
    game.run(1);
    handOverToSelection(game.show());
    game.await<CarSelectLayer>(30);
    game.run(1);
    game.startRace("Quillet", 1, "Ostrevant");
    game.run(3);
    if (CarsRun* race = findInScene<CarsRun>())
        race->gameOver(false);
    game.await<CongratulationsLayer>(30);
    game.run(3);
}

/// The first lesson from the main menu, through its talks to its first task, which is then done: both magnets
/// on their circles, and a test drive that the car must live through.
void playLesson(GameHost& game)
{
    game.show(CarMenuLayer::createScene());
    game.run(1);
    startFirstLesson();
    CarsLesson& lesson = game.await<CarsLesson>(30);
    const auto isTalking = [&lesson] { return lesson.dialog->isVisible(); };
    const auto listen = [&] {
        while (game.runUntil(isTalking, 0.5F))
            game.tap({1104, 1000});
    };
    const auto dragTo = [&game](const Node& magnet, Vec2 place) {
        game.press(magnet.position());
        game.drag(place);
        game.release(place);
        game.step();
    };

    listen();
    const int firstTask = lesson.currentStep;
    dragTo(*lesson.magnet1, lesson.leftCircle->position());
    dragTo(*lesson.magnet2, lesson.rightCircle->position());
    EXPECT_TRUE(game.runUntil(isTalking, 3));
    EXPECT_GT(CarsRun::CarCommonData::of(*lesson.myCar)->hp, 0);
    EXPECT_FALSE(commonData().car.spriteName.empty());
    EXPECT_EQ(lesson.currentStep, firstTask + 1);
}

struct Damage {
    const char* name;

    /// What the log must name.
    std::string culprit;
    std::vector<SettingChange> settings;
    std::function<void(const ContentCopy&)> damageContent = [](const ContentCopy&) {};
    std::function<void()> damageSave = [] {};
    void (*play)(GameHost&) = playAlong;
};

[[maybe_unused]] void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

/// The log names a file without its folder.
std::string nameOf(const std::string& file)
{
    return fs::path(file).filename();
}

Damage cut(const char* name, const std::string& file)
{
    return {name, nameOf(file), {}, [file](const ContentCopy& content) { content.cut(file, 0.5); }};
}

/// A decoder plays what it has of a sound cut anywhere after its first frames.
Damage cutSound(const char* name, const std::string& file)
{
    constexpr std::size_t headerOnly = 40;
    return {name, nameOf(file), {}, [file](const ContentCopy& content) { content.cut(file, 1, headerOnly); }};
}

Damage missing(const char* name, const std::string& file)
{
    return {
        name, nameOf(file), {}, [file](const ContentCopy& content) { fs::remove(content.path() / file); }};
}

Damage setting(const char* name, std::string section, std::string key, double value)
{
    return {name, key, {{std::move(section), key, value}}};
}

Damage lessonSetting(const char* name, std::string key, double value)
{
    return {name, key, {{"carLesson", key, value}}, [](const ContentCopy&) {}, [] {}, playLesson};
}

const std::vector<Damage> damages{
    cut("CutPicture", "backgrounds/road_ostrevant_1.jpg"),
    missing("MissingPicture", "charaAndScene/select.png"),
    cut("CutSheet", "cars/quillet.plist"),
    missing("MissingSheetPicture", "cars/quillet.png"),
    cut("CutLayout", "res/magnetAndCar.csb"),
    missing("MissingLayout", "res/gameOver.csb"),
    cut("CutTable", "string/string_EN.plist"),
    missing("MissingMusic", "bgm/ostrevant.mp3"),
    cutSound("CutSound", "se/biu.mp3"),
    setting("ZeroSetting", "carsRun", "Lunatic_Plus_Dist", 0),
    setting("NegativeSetting", "Car_Data_Quillet_Lv1", "HP", -50),
    setting("HugeSetting", "Scene_Data_Ostrevant", "Back_Scene_CNT", 1e9),
    setting("HugeSpeed", "Car_Data_Quillet_Lv1", "Speed", 1e30),
    {"LessonWithoutCars",
     "Use_Car_1",
     {{"carLesson", "Use_Car_1", ""}},
     [](const ContentCopy&) {},
     [] {},
     playLesson},
    lessonSetting("LessonCarBeyondItsLevels", "Use_Level_1", 9),
    lessonSetting("LessonCarAtNoLevel", "Use_Level_1", 0),
    {"SaveOfTheWrongTypeAndRange",
     saved::points,
     {},
     [](const ContentCopy&) {},
     [] {
         store().setString(saved::points, "plenty");
         store().setInt(saved::carLevel("Quillet"), 99);
         store().setInt(saved::lunaRate, -400);
     }},
};

constexpr const char* keepsakeKey = "keepsake";

/// A save with some progress in it, and the damage.
void prepareSave(const std::string& folder, const Damage& damage)
{
    const GameHost game({.host = {.saveFolder = folder, .verbose = false}});
    store().setString(keepsakeKey, "kept");
    store().setInt(saved::bestDistance, 4321);
    damage.damageSave();
}

class DamagedContent : public testing::TestWithParam<Damage> {};

} // namespace

TEST_P(DamagedContent, IsNamedAndTheGameGoesOnWithoutHarmingTheSave)
{
    const Damage& damage = GetParam();
    const TemporaryFolder saveFolder;
    const std::string folder = saveFolder.path();
    ASSERT_TRUE(inOwnProcess([&] { prepareSave(folder, damage); }));

    const ContentCopy content(damage.settings);
    damage.damageContent(content);
    EXPECT_TRUE(inOwnProcess([&] {
        GameHost game({.host = {.assetFolder = content.path(), .saveFolder = folder}});
        damage.play(game);
        const std::vector<std::string> problems = game.log.problems();
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(damage.culprit)));
    }));

    EXPECT_TRUE(inOwnProcess([&] {
        const GameHost game({.host = {.saveFolder = folder, .verbose = false}});
        EXPECT_EQ(store().getString(keepsakeKey), "kept");
        EXPECT_GE(store().getInt(saved::bestDistance), 4321);
    }));
}

INSTANTIATE_TEST_SUITE_P(, DamagedContent, testing::ValuesIn(damages),
                         [](const testing::TestParamInfo<Damage>& param) { return param.param.name; });
