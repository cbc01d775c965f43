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

/// A list whose entry holds itself so many times over.
std::string nested(std::string_view open, std::string_view close, int levels)
{
    std::string text = "<plist><dict><key>a</key>";
    for (int level = 0; level < levels; ++level)
        text += open;
    for (int level = 0; level < levels; ++level)
        text += close;
    return text + "</dict></plist>";
}

TEST_F(Assets, ADamagedPropertyListIsRefusedByName)
{
    // Nesting as deep as these would run the stack out in a reader that recursed once a level.
    std::vector<std::string> damaged{
        "<plist><array/></plist>",
        "<plist><dict><key>a</dict></plist>",
        "</plist>",
        nested("<dict><key>a</key>", "</dict>", 50'000),
        nested("<array>", "</array>", 300'000),
        nested("<?x </dict>?><dict><key>a</key>", "</dict>", 50'000),
        nested("<dict x='</dict>'><key>a</key>", "</dict>", 50'000),
        nested("<!DOCTYPE x [<!ENTITY y '>'> </dict>]><dict><key>a</key>", "</dict>", 50'000)};
    for (std::size_t length = 0; length < propertyList.size(); ++length)
        damaged.emplace_back(propertyList.substr(0, length));

    for (const std::string& text : damaged) {
        log.clear();
        folder.write("a.plist", text);
        EXPECT_FALSE(assets.readDictionary("a.plist")) << text.substr(0, 100);
        EXPECT_TRUE(log.contains("a.plist")) << text.substr(0, 100);
    }
}

} // namespace
