/*
 * Checks that stages, drivers and enemies bear the same name in the selection screen, the handbook
 * and the game service's catalogue. For each language a host is started in a process of its own,
 * and the names from the text tables are compared with one another and with the catalogue. Names
 * in the tables and on leaderboards must match exactly, while an achievement's description need
 * only contain the name.
 */
#include "foundation/commonFuncs.h"
#include "host/serviceCatalogue.h"
#include "online/configuration.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

namespace {

using namespace configuration;
using engine::Language;
using testing::HasSubstr;

// The result points into `list`, so the list must outlive it. An unknown id throws, since there is
// no entry to return.
const gpg::Catalogue::Entry& entry(const gpg::Catalogue::List& list, std::string_view id)
{
    const auto found = std::ranges::find(list.entries, id, &gpg::Catalogue::Entry::id);
    if (found == list.entries.end())
        throw std::runtime_error(fmt::format("the game service lists no {}", id));
    return *found;
}

std::string selection(const std::string& key)
{
    return CommonFuncs::getString("Select_Car", key);
}

std::string handbook(const std::string& key)
{
    return CommonFuncs::getString("Car_Handbook", key);
}

/// The handbook's drivers by number, with the names of their cars.
std::vector<std::pair<std::string, std::string>> drivers()
{
    // Settings are read from the section chosen last, so the count has to be read before the next
    // section is chosen.
    CommonFuncs::setSceneName("Car_Handbook");
    const int count = CommonFuncs::getSettingInt("Chara_CNT");
    CommonFuncs::setSceneName("Car_Handbook_Content");
    std::vector<std::pair<std::string, std::string>> found;
    for (int number = 1; number <= count; ++number) {
        // Number 7 becomes "P007". Numbers without a car are left out, so the result may be
        // shorter than the count.
        std::string code = fmt::format("P{:03}", number);
        if (std::string car = CommonFuncs::getSettingString(code + "_Car"); !car.empty())
            found.emplace_back(std::move(code), std::move(car));
    }
    return found;
}

/// Whom an achievement names, by their handbook entries.
constexpr std::pair<const char*, const char*> namedInAchievements[] = {
    {achievements::wreckedByFairy, "E003"},  {achievements::wreckedByGroup1, "E007"},
    {achievements::trapped, "E012"},         {achievements::wreckedByGroup4, "E013"},
    {achievements::cutDown, "E015"},         {achievements::tooClose, "E016"},
    {achievements::wreckedByGroup7, "E017"}, {achievements::tooClose, "E019"},
    {achievements::lunaticSurvived, "E026"}, {achievements::pelkoShot, "P004"},
};

void expectOneNameForEachThing(Language language)
{
    // Comes first because the suffix, the texts and the catalogue are read for the language it
    // sets.
    const support::HeadlessHost host({.language = language});
    SCOPED_TRACE(CommonFuncs::getLanguageSuffix());
    const gpg::Catalogue service = desktop::readServiceCatalogue();

    for (const StageIdentifiers& stage : stages) {
        const std::string name = selection(std::string(stage.stage) + "_Name");
        EXPECT_EQ(entry(service.leaderboards, stage.leaderboard).name, name);
        EXPECT_THAT(entry(service.achievements, stage.hardClearAchievement).description, HasSubstr(name));
    }
    for (const auto& [code, car] : drivers()) {
        const std::string name = handbook(code);
        const std::string title = handbook(code + "_Title");
        EXPECT_EQ(selection(car + "_Kanji"), name) << code;
        EXPECT_EQ(selection(car + "_Title"), title) << code;
    }
    for (const auto& [achievement, code] : namedInAchievements)
        EXPECT_THAT(entry(service.achievements, achievement).description, HasSubstr(handbook(code))) << code;
}

TEST(Names, AreTheSameWhereverTheGameShowsThemInEachLanguage)
{
    // Separate processes keep whatever was loaded for one language from being seen by the next.
    // Failures inside come back as a false result.
    for (const Language language : {Language::English, Language::Japanese, Language::Chinese})
        EXPECT_TRUE(support::inOwnProcess([language] { expectOneNameForEachThing(language); }));
}

} // namespace
