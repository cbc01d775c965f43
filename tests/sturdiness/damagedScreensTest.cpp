#include "core/store.h"
#include "monkey.h"
#include "support/pictureHeaders.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <set>

// Damaged content on every screen, every number of the settings at once at zero, below zero or huge, and
// saved values that the database cannot take as they are: the game names the culprit in its log and goes on,
// and the save is never harmed. The monkey plays every screen for a while on each. The damage along a
// player's way, one file or one setting at a time, is in damagedContentTest.cpp.

using namespace support;
using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* settingsFile = "settings/settings.plist";

/// Every number in the sections of the shipped settings whose names start with one of the prefixes, set to
/// one value.
std::vector<SettingChange> everyNumberIn(const std::vector<std::string>& prefixes, double value)
{
    const std::set<std::string> numbers{"real", "integer", "true", "false"};
    std::vector<SettingChange> changes;
    for (const SettingEntry& entry : shippedSettings())
        if (numbers.contains(entry.kind) && std::ranges::any_of(prefixes, [&entry](const auto& prefix) {
                return entry.section.starts_with(prefix);
            }))
            changes.push_back({entry.section, entry.key, value});
    return changes;
}

/// An oversized file is a picture of its own kind that ends after a header claiming 30,000 x 30,000. A chunk
/// past the end is a PNG's header followed by a chunk that claims 2 GB and holds 10 bytes.
enum class Damage { None, Missing, Truncated, Oversized, ChunkPastTheEnd };

struct Case {
    const char* name;

    /// A file of the content, and what is done to it.
    const char* file = "";
    Damage damage = Damage::None;

    /// Senseless settings, or saved values as SQL literals.
    std::vector<SettingChange> settings;
    std::vector<std::pair<const char*, const char*>> saved;

    /// What the log must name; empty where a value does no harm and need not be reported.
    std::vector<std::string> culprits;
};

void PrintTo(const Case& tried, std::ostream* out)
{
    *out << tried.name;
}

void writeRaw(const fs::path& file, const std::vector<std::pair<const char*, const char*>>& values)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    for (const auto& [key, literal] : values) {
        const std::string sql = fmt::format("INSERT OR REPLACE INTO kv VALUES('{}', {})", key, literal);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(database);
}

class DamagedScreens : public TestWithParam<Case> {};

TEST_P(DamagedScreens, AreNamedAndTheGameGoesOnWithTheSaveUnharmed)
{
    const Case& tried = GetParam();
    const ContentCopy content(tried.settings);
    if (tried.damage != Damage::None) {
        ASSERT_GT(fs::file_size(content.path() / tried.file), 0U) << tried.file;
        constexpr std::uint16_t huge = 30'000;
        if (tried.damage == Damage::Truncated)
            content.cut(tried.file, 1.0 / 3);
        else if (tried.damage == Damage::Missing)
            fs::remove(content.path() / tried.file);
        else if (tried.damage == Damage::ChunkPastTheEnd)
            content.write(tried.file,
                          pngHeader(640, 480, 6).substr(0, 33) + "\x7F\xFF\xFF\xFFtEXt0123456789");
        else if (fs::path(tried.file).extension() == ".png")
            content.write(tried.file, pngHeader(huge, huge, 2));
        else
            content.write(tried.file, jpegHeader('\xC0', huge, huge));
    }

    const TemporaryFolder saves;
    const fs::path saveFile = saves.path() / "save.db";
    engine::Database(saves.path(), "save.db").setString("note", "kept");
    writeRaw(saveFile, tried.saved);

    {
        GameHost game({.host = {.assetFolder = content.path(),
                                .saveFolder = saves.path(),
                                .width = 320,
                                .height = 180,
                                .verbose = false}});
        Monkey monkey(game, 5, false);
        playEveryScreen(monkey, 2);
        game.step();
        for (const std::string& culprit : tried.culprits)
            EXPECT_THAT(game.log.problems(), Contains(HasSubstr(culprit)));
    }

    EXPECT_EQ(engine::Database(saves.path(), "save.db").getString("note"), "kept");
    for (const auto& entry : fs::directory_iterator(saves.path()))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("damaged")));
}

std::vector<Case> damagedFiles()
{
    return {
        {"TitlePictureMissing", "backgrounds/logo.png", Damage::Missing, {}, {}, {"logo.png"}},
        {"ResultBoardTruncated",
         "backgrounds/result_board.png",
         Damage::Truncated,
         {},
         {},
         {"result_board.png"}},
        {"ComicPageTruncated", "manga/P1_1.jpg", Damage::Truncated, {}, {}, {"P1_1.jpg"}},
        {"ComicPageOversized", "manga/P1_1.jpg", Damage::Oversized, {}, {}, {"P1_1.jpg is too large"}},
        {"ComicPageWithAChunkPastTheEnd",
         "manga/P1_1.jpg",
         Damage::ChunkPastTheEnd,
         {},
         {},
         {"P1_1.jpg is damaged"}},
        {"ResultBoardOversized",
         "backgrounds/result_board.png",
         Damage::Oversized,
         {},
         {},
         {"result_board.png is too large"}},
        {"TrafficSheetMissing", "imgs/traffic.plist", Damage::Missing, {}, {}, {"traffic.plist"}},
        {"CharacterSheetTruncated",
         "charaAndScene/Character.plist",
         Damage::Truncated,
         {},
         {},
         {"Character"}},
        {"MenuLayoutTruncated", "res/StartMenuLayer.csb", Damage::Truncated, {}, {}, {"StartMenuLayer.csb"}},
        {"DialogLayoutMissing", "res/Dialog.csb", Damage::Missing, {}, {}, {"Dialog.csb"}},
        {"MessageLayoutMissing", "res/message.csb", Damage::Missing, {}, {}, {"message.csb"}},
        {"SettingsTruncated", settingsFile, Damage::Truncated, {}, {}, {"settings.plist"}},
        {"SettingsMissing", settingsFile, Damage::Missing, {}, {}, {"settings.plist"}},
        {"EffectMissing", "se/ok_select.mp3", Damage::Missing, {}, {}, {"ok_select.mp3"}},
        {"FontTruncated", "fonts/A-OTF-ShinGoPr6N-Ultra.ttf", Damage::Truncated, {}, {}, {"ShinGo"}},
    };
}

std::vector<Case> senselessSettings()
{
    const std::vector<std::string> screens{"Loading",
                                           "carManga",
                                           "carsMenu",
                                           "Car_Select",
                                           "carsRun",
                                           "carLesson",
                                           "Congratulations_Layer",
                                           "Car_Rank",
                                           "Car_Handbook",
                                           "carStaffRoll"};
    const std::vector<std::string> racers{"Car_Data_", "Scene_Data_", "Enimy_Data_"};
    return {
        {"ScreensZero", "", Damage::None, everyNumberIn(screens, 0)},
        {"ScreensNegative", "", Damage::None, everyNumberIn(screens, -3)},
        {"ScreensHuge", "", Damage::None, everyNumberIn(screens, 1e9)},
        {"CarsStagesAndEnemiesZero", "", Damage::None, everyNumberIn(racers, 0)},
        {"CarsStagesAndEnemiesNegative", "", Damage::None, everyNumberIn(racers, -3)},
        {"CarsStagesAndEnemiesHuge", "", Damage::None, everyNumberIn(racers, 1e9)},
    };
}

std::vector<Case> senselessSaves()
{
    return {
        {"SavedValuesOfAKindTheGameNeverWrites",
         "",
         Damage::None,
         {},
         {{"EnemyUnlockData", "12"},
          {"Bolvane_Locker", "X'00ff'"},
          {"notFirstInGame", "2.5"},
          {"Local_Achieve", "7"},
          {"lunaRate", "99999999999"}},
         {"EnemyUnlockData", "Bolvane_Locker", "notFirstInGame", "Local_Achieve", "lunaRate"}},
    };
}

std::string caseName(const TestParamInfo<Case>& tried)
{
    return tried.param.name;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedScreens, ValuesIn(damagedFiles()), caseName);
INSTANTIATE_TEST_SUITE_P(Settings, DamagedScreens, ValuesIn(senselessSettings()), caseName);
INSTANTIATE_TEST_SUITE_P(Saves, DamagedScreens, ValuesIn(senselessSaves()), caseName);

} // namespace
