#include "core/files.h"

#include "support/headlessHost.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Assets : public testing::Test {
protected:
    support::LogRecorder log;
    support::TemporaryFolder folder;
    Files assets{folder.path()};
};

constexpr std::string_view propertyList = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
    <key>race</key><dict>
        <key>far</key><integer>-1</integer>
        <key>rate</key><string>replaced</string>
        <key>list</key><string>replaced by a kind left out</string>
        <key>rate</key><real>0.25</real>
        <key>huge</key><real>1e300</real>
        <key>night</key><true/>
        <key>width</key><string> +12.5 points</string>
        <key>name</key><string>nan &amp; 磁石</string>
        <key>blank</key><string></string>
        <key>list</key><array><integer>1</integer></array>
    </dict>
</dict></plist>)";

TEST_F(Assets, AreFoundAtTheRootAndThenOnTheSearchPaths)
{
    folder.write("both.txt", "root");
    folder.write("res/both.txt", "res");
    folder.write("res/only.txt", "only");
    EXPECT_EQ(assets.read("only.txt"), std::nullopt);
    EXPECT_TRUE(log.contains("only.txt"));

    assets.addSearchPath("res");
    EXPECT_EQ(assets.read("both.txt"), "root");
    EXPECT_EQ(assets.read("only.txt"), "only");
    EXPECT_FALSE(assets.exists("res"));
    EXPECT_FALSE(assets.exists(""));
}

TEST_F(Assets, PropertyListValuesReadAsNumbersAndAsTexts)
{
    folder.write("a.plist", propertyList);
    const Dictionary race = *assets.readDictionary("a.plist").value().at("race").dictionary();

    const std::tuple<const char*, float, const char*> entries[] = {
        {"far", -1, "-1"},
        {"rate", 0.25F, "0.25"},
        {"huge", std::numeric_limits<float>::max(), "1e+300"},
        {"night", 1, "1"},
        {"width", 12.5F, " +12.5 points"},
        {"name", 0, "nan & 磁石"},
        {"blank", 0, ""}};
    for (const auto& [key, number, text] : entries) {
        EXPECT_EQ(race.at(key).toFloat(), number) << key;
        EXPECT_EQ(race.at(key).toString(), text) << key;
    }
    EXPECT_FALSE(race.contains("list"));
}

/// A list whose entry holds itself so many times over, after the prefix.
std::string nested(std::string_view open, std::string_view close, int levels, std::string_view prefix = "")
{
    std::string text = std::string(prefix) + "<plist><dict><key>a</key>";
    for (int level = 0; level < levels; ++level)
        text += open;
    for (int level = 0; level < levels; ++level)
        text += close;
    return text + "</dict></plist>";
}

TEST_F(Assets, APropertyListNestedPastTheLimitIsRefusedWhateverStandsAroundItsTags)
{
    // The root holds 31 more levels at most. Each trick hides tags from a reader that skips it wrongly, or
    // shows it tags that are none; 50,000 and 300,000 levels run the stack out in a reader that recursed.
    constexpr int most = 31;
    constexpr std::string_view dictionary = "<dict><key>a</key>";
    constexpr std::string_view typeWithTags = R"(<!DOCTYPE plist [<!ENTITY a "]><dict><dict>">]>)";
    const struct {
        const char* trick;
        std::string_view open;
        std::string_view close = "</dict>";
        std::string_view prefix;
    } tricks[] = {
        {"none", dictionary},
        {"arrays", "<array>", "</array>"},
        {"double quotes", R"(<dict a="/>"><key>a</key>)"},
        {"single quotes", "<dict a='/>'><key>a</key>"},
        {"document type", dictionary, "</dict>", typeWithTags},
        {"instruction", "<?x </dict> ?><dict><key>a</key>"},
        {"comment", "<!-- </dict> --><dict><key>a</key>"},
        {"character data", "<dict><key>b</key><string><![CDATA[</dict>]]></string><key>a</key>"},
    };
    for (const auto& [trick, open, close, prefix] : tricks)
        for (const int levels : {most, most + 1, 50'000, 300'000}) {
            log.clear();
            folder.write("a.plist", nested(open, close, levels, prefix));
            const bool read = assets.readDictionary("a.plist").has_value();
            EXPECT_EQ(read, levels <= most) << trick << " " << levels;
            EXPECT_EQ(log.count("a.plist"), read ? 0 : 1) << trick << " " << levels;
        }
}

TEST_F(Assets, ADamagedPropertyListIsRefusedByName)
{
    std::vector<std::string> damaged{
        "<plist><array/></plist>", "<plist><dict><key>a</dict></plist>",
        "<plist><dict><key>a</key><key>b</key><true/></dict></plist>",
        "<plist><dict><key>a</key><string>b<c/></string></dict></plist>", "</plist>",
        "<plist><dict/></plist>junk",
        // Entities are not substituted, and nothing is fetched.
        R"(<!DOCTYPE plist [<!ENTITY a SYSTEM "/etc/hostname">]><plist><dict><key>a</key><string>&a;</string></dict></plist>)",
        R"(<!DOCTYPE plist [<!ENTITY a "b">]><plist><dict><key>a</key><string>&a;</string></dict></plist>)"};
    for (std::size_t length = 0; length < propertyList.size(); ++length)
        damaged.emplace_back(propertyList.substr(0, length));

    for (const std::string& text : damaged) {
        log.clear();
        folder.write("a.plist", text);
        EXPECT_FALSE(assets.readDictionary("a.plist")) << text.substr(0, 100);
        EXPECT_EQ(log.count("a.plist"), 1) << text.substr(0, 100);
    }
}

} // namespace
