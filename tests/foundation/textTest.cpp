/*
 * Checks the text helpers: filling formats, parsing colours and points, splitting and cutting
 * strings, and reading settings and text tables. Faulty input gives a harmless fallback, and often
 * a line in the log, instead of an exception. Settings depend on a section that is chosen first
 * and stays in force for the reads that follow. The tests of settings and languages write their
 * own content and start a host on it.
 */
#include "foundation/commonFuncs.h"
#include "foundation/fixedText.h"
#include "foundation/textFormats.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

TEST(Formats, AreFilledOnlyWithWhatTheCallerSupplies)
{
    support::LogRecorder log;
    EXPECT_EQ(fillFormat("P%03d %s %.1f%%", {7, "x", 12.34}), "P007 x 12.3%");
    EXPECT_EQ(fillFormat("no placeholder", {7}), "no placeholder");
    EXPECT_TRUE(log.problems().empty());

    // Each of these asks for something other than the one integer supplied, uses a form that is
    // not supported, or ends in a bare percent sign. The text comes back unchanged and is quoted
    // in the log.
    for (const char* faulty : {"%s", "%n", "%f", "%999999999d", "%.999d", "%*d", "%1$d", "%ld", "100%"}) {
        log.clear();
        EXPECT_EQ(fillFormat(faulty, {7}), faulty);
        EXPECT_TRUE(log.contains(faulty)) << faulty;
    }
    // Values are used up from the left; a placeholder for which none remains is left standing.
    EXPECT_EQ(fillFormat("%d and %d", {7}), "7 and %d");
}

TEST(Formats, ColoursKeepTheirLowBitsAndPointsTheirFractions)
{
    support::LogRecorder log;
    // Channels keep their low eight bits: 300 - 256 = 44, and -1 becomes 255. A colour without a
    // fourth number is opaque.
    EXPECT_EQ(parseColour("(300,128,-1)"), (Colour{44, 128, 255, 255}));
    EXPECT_EQ(parseColourPair("(1,2,3,4)(5,6,7,8)").second, (Colour{5, 6, 7, 8}));
    // The last point is cut short, so it is dropped and the two before it are kept.
    EXPECT_THAT(parsePoints("(12.5,-3)(1,2)(9"), ElementsAre(Vec2{12.5F, -3}, Vec2{1, 2}));
    EXPECT_EQ(parseColour("red"), colours::black);
    EXPECT_TRUE(log.contains("red"));
}

TEST(Texts, AreSplitUnescapedAndCutBetweenCharacters)
{
    // A separator at the end yields one more, empty part, and an empty text yields one empty part
    // instead of none.
    EXPECT_THAT(CommonFuncs::split("a;b;", ";"), ElementsAre("a", "b", ""));
    EXPECT_THAT(CommonFuncs::split("", ";"), ElementsAre(""));

    std::string text = R"(x\ny\t)";
    CommonFuncs::markToEnter(text);
    // Only the backslash with n is turned into a line break; the one with t stays as it was
    // written.
    EXPECT_EQ(text, "x\ny\\t");
    // The replacement contains the text searched for, so the search has to go on behind it or it
    // would never end.
    CommonFuncs::string_replace(text, "x", "xx");
    EXPECT_EQ(text, "xx\ny\\t");

    FixedText<9> field;
    // Three characters of three bytes each in UTF-8 make nine bytes, more than a field of 9 leaves
    // for text. The third is dropped whole, which leaves six bytes instead of a broken character.
    field = "あいう";
    EXPECT_EQ(field.view(), "あい");
}

TEST(Settings, ComeFromTheSectionInForceAndFallBackWithAWarning)
{
    const support::ContentCopy content(
        {{"A", "n", 7.9}, {"A", "t", "12.5 m"}, {"A", "huge", 1e30}, {"A", "zero", 0.0}, {"B", "n", 2.0}});
    support::HeadlessHost host({.assetFolder = content.path()});
    EXPECT_EQ(CommonFuncs::getSettingNumber("n"), 0) << "no section yet";

    CommonFuncs::setSceneName("B");
    EXPECT_EQ(CommonFuncs::getSettingString("n"), "2");
    CommonFuncs::setSceneName("A");
    EXPECT_EQ(CommonFuncs::getSettingInt("n"), 7);
    EXPECT_EQ(CommonFuncs::getSettingNumber("t"), 12.5F);
    // The limit of 3 leaves room for two characters.
    EXPECT_EQ(CommonFuncs::getSettingString("t", 3), "12");
    // Converting 1e30 to an int directly is undefined behaviour, so the value is limited first.
    // Without a range from the caller this is not reported.
    EXPECT_EQ(CommonFuncs::getSettingInt("huge"), std::numeric_limits<int>::max());
    EXPECT_THAT(host.log.problems(), testing::IsEmpty());

    EXPECT_EQ(CommonFuncs::getSettingInt("huge", 0, 32), 32);
    // A value meant to be divided by is never 0; 1 takes its place.
    EXPECT_EQ(CommonFuncs::getSettingDivisor("zero"), 1);
    EXPECT_EQ(CommonFuncs::getSettingString("absent"), "");
    CommonFuncs::setSceneName("Nowhere");
    EXPECT_EQ(CommonFuncs::getSettingNumber("n"), 0);
    using testing::HasSubstr;
    // Exactly five problems, in the order of the reads since the log was last found empty. An
    // unknown section is reported when it is chosen and again when a value is read from it.
    EXPECT_THAT(host.log.problems(), ElementsAre(HasSubstr("huge"), HasSubstr("zero"), HasSubstr("absent"),
                                                 HasSubstr("Nowhere"), HasSubstr("\"n\"")));
}

TEST(Settings, AMalformedFileOrTableReadsAsEmptyAndTheSettingsAreTriedAgain)
{
    const support::ContentCopy content;
    // Breaks off inside the dictionary, so the file exists but cannot be parsed.
    content.write("settings/settings.plist", "<plist><dict><key>Loading");
    std::filesystem::remove(content.path() / "string/string_EN.plist");
    support::HeadlessHost host({.assetFolder = content.path()});

    CommonFuncs::setSceneName("Loading");
    EXPECT_EQ(CommonFuncs::getSettingString("First_Unlock_Car"), "");
    EXPECT_EQ(CommonFuncs::getString("Car_Rank", "Title"), "");
    EXPECT_THAT(host.log.problems(), testing::IsSupersetOf({testing::HasSubstr("settings.plist"),
                                                            testing::HasSubstr("string_EN.plist")}));

    content.write("settings/settings.plist",
                  "<plist><dict><key>A</key><dict><key>on</key><true/></dict></dict></plist>");
    // The failed read is not remembered as the final one: choosing a section reads the repaired
    // file.
    CommonFuncs::setSceneName("A");
    EXPECT_EQ(CommonFuncs::getSettingNumber("on"), 1);
}

TEST(Texts, FollowTheDevicesLanguage)
{
    const std::tuple<Language, const char*, const char*> cases[] = {{Language::English, "EN", "ShinGo"},
                                                                    {Language::Japanese, "JP", "ShinGo"},
                                                                    {Language::Chinese, "ZH", "zhongwen"}};
    // Section and table share their name, so a table left over from the language before would not
    // contain the section asked for.
    for (const auto& [language, table, font] : cases) {
        const support::TemporaryFolder content;
        content.write(fmt::format("string/string_{}.plist", table),
                      fmt::format("<plist><dict><key>{}</key><dict><key>k</key><string>found</string></dict>"
                                  "</dict></plist>",
                                  table));
        const support::HeadlessHost host({.assetFolder = content.path(), .language = language});
        EXPECT_EQ(CommonFuncs::getString(table, "k"), "found");
        EXPECT_THAT(CommonFuncs::getDefaultFont(), testing::HasSubstr(font));
    }
}
