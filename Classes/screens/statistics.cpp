/*
 * Gathers saved distances, points, achievements and handbook entries once, in the constructor, and
 * turns them into lines of text or sends scores and achievements out again. cars_ comes first,
 * because each stage's byCar follows its order and carLines() reads both by the same index. Car
 * levels are the exception: carPercentage() reads them whenever lines() is called. The names come
 * from the section in force at construction, so that section must be set before.
 */
#include "screens/statistics.h"

#include "core/store.h"
#include "foundation/commonFuncs.h"
#include "foundation/records.h"
#include "foundation/savedKeys.h"
#include "foundation/textFormats.h"
#include "online/configuration.h"
#include "online/gameCenterController.h"
#include "scene/stage.h"
#include "screens/handbookEntry.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int mostNames = 16;
constexpr std::size_t carNameCapacity = 32;
constexpr std::size_t stageNameCapacity = 128;
constexpr std::size_t lineCapacity = 1024;

/// The garage counts as complete this many levels short of every car at the highest.
constexpr int levelsNotNeeded = 4;

/// The settings "Car_Name_1" and so on for the family "Car".
std::vector<std::string> readNames(std::string_view family, std::size_t capacity)
{
    std::vector<std::string> names;
    const int count = CommonFuncs::getSettingInt(fmt::format("{}_CNT", family), 0, mostNames);
    // A "Scene_CNT" of 3 reads "Scene_Name_1" to "Scene_Name_3".
    for (int number = 1; number <= count; ++number)
        names.push_back(CommonFuncs::getSettingString(fmt::format("{}_Name_{}", family, number), capacity));
    return names;
}

float percentage(std::ptrdiff_t part, std::ptrdiff_t whole)
{
    // 3 of 8 gives 37.5; a whole of 0 or less gives 0 instead of a division by zero.
    return whole > 0 ? static_cast<float>(static_cast<double>(part) / static_cast<double>(whole) * 100) : 0;
}

std::string recordsText(std::string_view key)
{
    return CommonFuncs::getString("Car_Rank", key, lineCapacity);
}

std::string shownStageName(const std::string& name)
{
    return CommonFuncs::getString("Select_Car", name + "_Name");
}

std::string shownCarName(const std::string& name)
{
    // Every language but English gets the "_Kanji" spelling.
    const char* spelling = stage().language() == Language::English ? "_Yomi" : "_Kanji";
    return CommonFuncs::getString("Select_Car", name + spelling, carNameCapacity);
}

} // namespace

Statistics::Statistics()
    : cars_(readNames("Car", carNameCapacity)),
      achievements_(CommonFuncs::split(store().getString(saved::achievements), ";")),
      bestPoint_(store().getInt(saved::bestPoint))
{
    readRecords();

    // An empty piece, as from a closing ";", would count as an achievement and be sent by
    // resubmit().
    std::erase(achievements_, "");
    achievementPercentage_ = percentage(std::ssize(achievements_), CommonFuncs::getSettingInt("Achieve_CNT"));

    const std::vector<HandbookEntry> entries = HandbookEntry::all();
    // The whole leaves out the two unlisted drivers: 20 drivers and 30 enemies count as 48.
    handbookPercentage_ = percentage(std::ranges::count_if(entries, &HandbookEntry::isOpen),
                                     std::ranges::count_if(entries, &HandbookEntry::isListed));
}

void Statistics::readRecords()
{
    for (const std::string& name : readNames("Scene", stageNameCapacity)) {
        // The reference holds for this pass alone, since the next emplace_back() may move the
        // elements.
        StageRecords& records = stages_.emplace_back();
        records.name = name;
        for (const std::string& car : cars_) {
            records.byCar.push_back(store().getInt(saved::record(car, name)));
            records.best = std::max(records.best, records.byCar.back());
        }
        bestDistance_ = std::max(bestDistance_, records.best);
    }
}

void Statistics::resubmit() const
{
    for (const StageRecords& records : stages_) {
        // A stage without identifiers is not sent by itself, but its best still counts in
        // bestDistance_.
        if (const auto* identifiers = configuration::findStage(records.name))
            GameCenterController_CPP::setLeaderboard(identifiers->leaderboard, records.best);
    }
    GameCenterController_CPP::setLeaderboard(configuration::leaderboards::bestDistance, bestDistance_);
    GameCenterController_CPP::setLeaderboard(configuration::leaderboards::bestPoints, bestPoint_);
    for (const std::string& achievement : achievements_)
        GameCenterController_CPP::setAchievement(achievement);
}

std::vector<std::string> Statistics::lines() const
{
    std::vector<std::string> lines{
        fillFormat(recordsText("Max_Dist"), {bestDistance_}),
        fillFormat(recordsText("Max_Point"), {bestPoint_}),
        fillFormat(recordsText("Handbook_Complete"), {double{handbookPercentage_}}),
        fillFormat(recordsText("Car_Collect"), {double{carPercentage()}}),
        fillFormat(recordsText("Achieve_Complete"), {double{achievementPercentage_}}),
    };
    // The separator and heading appear even when the table has no rows.
    const auto addTable = [&lines](std::string_view headingKey, const std::vector<std::string>& rows) {
        lines.push_back(recordsText("Separate"));
        lines.push_back(recordsText(headingKey));
        lines.insert(lines.end(), rows.begin(), rows.end());
    };
    addTable("Scene_Score", stageLines());
    addTable("Chara_Scene_Score", carLines());
    return lines;
}

float Statistics::carPercentage() const
{
    int levels = 0;
    for (const std::string& car : cars_)
        levels += savedCarLevel(car);
    // With 5 cars and a highest level of 10, 46 levels make 100; all 50 would give 108.7, hence
    // the cap. Without cars the whole is -4, which percentage() turns into 0.
    return std::min(100.0F, percentage(levels, std::ssize(cars_) * highestCarLevel - levelsNotNeeded));
}

std::vector<std::string> Statistics::stageLines() const
{
    std::vector<std::string> lines;
    // A stage not yet raced is listed too, with 0m.
    for (const StageRecords& records : stages_)
        lines.push_back(fmt::format("{}:{}m", shownStageName(records.name), records.best));
    return lines;
}

std::vector<std::string> Statistics::carLines() const
{
    std::vector<std::string> lines;
    for (std::size_t car = 0; car < cars_.size(); ++car) {
        for (const StageRecords& records : stages_) {
            // Pairs without a distance are left out, or the list would hold every car times every
            // stage.
            if (records.byCar[car] > 0) {
                lines.push_back(fmt::format("{}+{}:{}m", shownCarName(cars_[car]),
                                            shownStageName(records.name), records.byCar[car]));
            }
        }
    }
    return lines;
}
