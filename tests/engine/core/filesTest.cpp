/*
 * Checks where Files finds assets and how strictly it reads property lists: which values it takes,
 * which damage it refuses, and how much nesting and how many attributes and declarations it
 * allows. The property list tests write a.plist into a temporary folder, read it with
 * readDictionary, and look at the result and at the log. Where messages are counted in a loop, the
 * log is cleared before each reading. The helpers nested and attributes build the samples that
 * stand at a limit or past it.
 */
#include "core/files.h"

#include "support/headlessHost.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The order of the members matters: the folder must exist before Files is given its path, and the
// log is recorded before either.
class Assets : public testing::Test {
protected:
    support::LogRecorder log;
    support::TemporaryFolder folder;
    Files assets{folder.path()};
};

// Keys are repeated on purpose: the later "rate" replaces the text before it, and the later "list"
// is an array. The text must end right at its last tag, without a newline, because the test of
// damaged lists takes each shorter piece of it as broken.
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
</dict>
<!-- nothing but comments and instructions after the dictionary --><?x y?>
</plist>)";

TEST_F(Assets, AreFoundAtTheRootAndThenOnTheSearchPaths)
{
    folder.write("both.txt", "root");
    folder.write("res/both.txt", "res");
    folder.write("res/only.txt", "only");
    EXPECT_EQ(assets.read("only.txt"), std::nullopt);
    EXPECT_TRUE(log.contains("only.txt"));

    assets.addSearchPath("res");
    // The root holds this name too and comes before the search path.
    EXPECT_EQ(assets.read("both.txt"), "root");
    EXPECT_EQ(assets.read("only.txt"), "only");
    // A folder does not count as an asset, though the path leads to it.
    EXPECT_FALSE(assets.exists("res"));
    EXPECT_FALSE(assets.exists(""));
}

TEST_F(Assets, PropertyListValuesReadAsNumbersAndAsTexts)
{
    folder.write("a.plist", propertyList);
    // Copied out, since the result that holds it is a temporary that ends with this statement.
    const Dictionary race = *assets.readDictionary("a.plist").value().at("race").dictionary();

    // Each entry is read both ways. 1e300 is beyond a float and becomes the largest one, while its
    // text keeps the value. " +12.5 points" gives the number at its start, and a text that begins
    // with "nan" gives 0.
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
    // The last value under this key is of a kind that is left out, and the text given earlier must
    // not show in its place.
    EXPECT_FALSE(race.contains("list"));
}

/// A list whose entry holds itself so many times over, after the prefix, with a value at its heart.
std::string nested(std::string_view open, std::string_view close, int levels, std::string_view prefix = "")
{
    // The root dictionary is written here, besides the levels asked for: 31 levels of dictionaries
    // make 32 in all.
    std::string text = std::string(prefix) + "<plist><dict><key>a</key>";
    for (int level = 0; level < levels; ++level)
        text += open;
    text += "<true/>";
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
    // The quoted entity holds what looks like the end of the document type and two opening tags. A
    // reader that stopped there would count two levels too many and refuse a list of 31 that must
    // be read.
    constexpr std::string_view typeWithTags = R"(<!DOCTYPE plist [<!ENTITY a "]><dict><dict>">]>)";
    // A closing tag hidden in a comment, an instruction or character data would take one level off
    // at each step in a reader that counted it, so that it would never reach the limit. A quoted
    // "/>" would make an opening tag look empty in the same way.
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
            // 31 levels are read; 32 are refused, as are the two depths far beyond, each with a
            // single message that names the file.
            EXPECT_EQ(read, levels <= most) << trick << " " << levels;
            EXPECT_EQ(log.count("a.plist"), read ? 0 : 1) << trick << " " << levels;
        }
}

TEST_F(Assets, ADamagedPropertyListIsRefusedByNameAndWhatIsWrong)
{
    // A document type with an outside part, which the reader does not fetch.
    constexpr std::string_view outsideType = R"(<!DOCTYPE plist SYSTEM "plist.dtd">)";
    // Each text is paired with words that the log must hold after it is refused.
    std::vector<std::pair<std::string, std::string_view>> damaged{
        {"<plist><array/></plist>", "root is not a dictionary"},
        {"<plist><dict><key>a</dict></plist>", "mismatch"},
        {"<plist><dict><key>a</key><key>b</key><true/></dict></plist>", "a key follows a key"},
        {"<plist><dict><key>a</key><string>b<c/></string></dict></plist>", "<c> where none belongs"},
        {"</plist>", "StartTag"},
        {"<plist><dict/></plist>junk", "Extra content"},
        // Nothing but comments and instructions may follow the dictionary.
        {"<plist><dict/><dict><key>a</key><true/></dict></plist>", "<dict> after its dictionary"},
        {"<plist><dict/><x/></plist>", "<x> after its dictionary"},
        {"<plist><dict/>junk</plist>", "text after its dictionary"},
        {"<plist><dict/><![CDATA[junk]]></plist>", "text after its dictionary"},
        {"<plist><dict><key>a</key></dict></plist>", "key \"a\" has no value"},
        {"<plist><dict><key>b</key><dict><key>a</key></dict></dict></plist>", "key \"a\" has no value"},
        // Entities are not substituted, and nothing is fetched. The parser says so only in its errors, and
        // after a document type with an outside part, only in errors that do not end the parse.
        {R"(<!DOCTYPE plist [<!ENTITY a SYSTEM "/etc/hostname">]><plist><dict><key>a</key><string>&a;</string></dict></plist>)",
         "Entity 'a' not defined"},
        {R"(<!DOCTYPE plist [<!ENTITY a "b">]><plist><dict><key>a</key><string>&a;</string></dict></plist>)",
         "Entity 'a' not defined"},
        {std::string(outsideType) + "<plist><dict><key>a</key><string>&a;</string></dict></plist>",
         "Entity 'a' not defined"},
        // So is a prefix that no namespace declares.
        {"<plist><dict a:b=''/></plist>", "Namespace prefix a"}};
    // Cuts the sample at each byte, from nothing up to one byte short, so some cuts fall inside a
    // character of several bytes. What is wrong depends on the place, so no particular words are
    // asked for.
    for (std::size_t length = 0; length < propertyList.size(); ++length)
        damaged.emplace_back(propertyList.substr(0, length), "");

    for (const auto& [text, problem] : damaged) {
        log.clear();
        folder.write("a.plist", text);
        EXPECT_FALSE(assets.readDictionary("a.plist")) << text.substr(0, 100);
        EXPECT_EQ(log.count("a.plist"), 1) << text.substr(0, 100);
        EXPECT_TRUE(log.contains(problem))
            << text.substr(0, 100) << ": " << testing::PrintToString(log.problems());
    }
}

TEST_F(Assets, APropertyListIntegerIsReadAsTheFormatWritesItOrRefused)
{
    // A leading zero does not mean octal: "010" is 10, and "08" is valid. Hexadecimal may follow a
    // minus sign. The range runs from the lowest signed 64-bit number to the highest unsigned one.
    const std::pair<std::string_view, double> integers[] = {{"0", 0},
                                                            {"-0", 0},
                                                            {"7", 7},
                                                            {"010", 10},
                                                            {"08", 8},
                                                            {"-12", -12},
                                                            {"0x1F", 31},
                                                            {"-0x10", -16},
                                                            {"9223372036854775807", 9223372036854775807.0},
                                                            {"9223372036854775808", 9223372036854775808.0},
                                                            {"18446744073709551615", 18446744073709551615.0},
                                                            {"-9223372036854775808", -9223372036854775808.0}};
    for (const auto& [text, number] : integers) {
        folder.write("a.plist",
                     fmt::format("<plist><dict><key>n</key><integer>{}</integer></dict></plist>", text));
        const auto read = assets.readDictionary("a.plist");
        ASSERT_TRUE(read) << text;
        // The expected number is a double, so 18446744073709551615 is compared as the nearest
        // double, 2 to the power of 64.
        EXPECT_EQ(read->at("n").toString(), fmt::format("{}", number)) << text;
    }

    // The form is judged before the size: twenty nines and an "x" are not a whole number, though
    // the digits alone would be beyond 64 bits. 18446744073709551616 and -9223372036854775809 are
    // each one past the range.
    const std::pair<std::string_view, std::string_view> damaged[] = {
        {"1e3", "not a whole number"},
        {"12abc", "not a whole number"},
        {"abc", "not a whole number"},
        {"", "not a whole number"},
        {" 5", "not a whole number"},
        {"+5", "not a whole number"},
        {"--5", "not a whole number"},
        {"0x", "not a whole number"},
        {"0x-1", "not a whole number"},
        {"1.0", "not a whole number"},
        {"99999999999999999999x", "not a whole number"},
        {"18446744073709551616", "beyond 64 bits"},
        {"1000000000000000000000000000000", "beyond 64 bits"},
        {"0x10000000000000000", "beyond 64 bits"},
        {"-9223372036854775809", "beyond 64 bits"}};
    for (const auto& [text, problem] : damaged) {
        log.clear();
        folder.write("a.plist",
                     fmt::format("<plist><dict><key>n</key><integer>{}</integer></dict></plist>", text));
        EXPECT_FALSE(assets.readDictionary("a.plist")) << text;
        EXPECT_EQ(log.count(fmt::format("integer \"{}\" is {}", text, problem)), 1) << text;
    }
}

/// So many attributes of the form, numbered from 0.
std::string attributes(int count, std::string_view form = " a{}=''")
{
    // A count of 2 gives " a0='' a1=''". The numbers keep the names distinct, since XML does not
    // allow an attribute twice in one tag.
    std::string text;
    for (int number = 0; number < count; ++number)
        text += fmt::format(fmt::runtime(form), number);
    return text;
}

TEST_F(Assets, APropertyListTagIsReadWithAFewAttributesAndRefusedWithMany)
{
    // A tag holds those that it declares, its namespaces and those that the document type gives it.
    const auto givenToDictionaries = [](int count, std::string_view kind = "''") {
        // The doubled braces survive the inner format as a place for the number: a count of 2
        // declares d0 and d1. A kind of '' gives each dictionary the attribute with an empty
        // value, while "#IMPLIED" declares it without giving it.
        return "<!DOCTYPE plist [<!ATTLIST dict" + attributes(count, fmt::format(" d{{}} CDATA {}", kind)) +
               ">]>";
    };
    // The cases stand on both sides of three limits. Attributes are counted for each tag alone,
    // with its namespaces and those given to it: 8 + 8 is read, 8 + 9 and 10 + 7 are refused.
    // Namespaces add up over the enclosing tags: 8 outside and 8 inside are read, 8 and 9 are not.
    // Declarations may number 64, not 65.
    const struct {
        std::string text;
        bool read;
        std::string_view problem = "";
    } cases[] = {
        {"<plist" + attributes(16) + "><dict" + attributes(16) + "/></plist>", true},
        {"<plist><dict" + attributes(17) + "/></plist>", false, "has more than 16 attributes"},
        {"<plist><dict" + attributes(8, " xmlns:n{}='u'") + attributes(8) + "/></plist>", true},
        {"<plist><dict" + attributes(8, " xmlns:n{}='u'") + attributes(9) + "/></plist>", false,
         "has more than 16 attributes"},
        {"<plist" + attributes(8, " xmlns:n{}='u'") + "><dict" + attributes(8, " xmlns:m{}='u'") +
             "/></plist>",
         true},
        {"<plist" + attributes(8, " xmlns:n{}='u'") + "><dict" + attributes(9, " xmlns:m{}='u'") +
             "/></plist>",
         false, "more than 16 namespaces in scope"},
        {givenToDictionaries(16) + "<plist><dict/></plist>", true},
        {givenToDictionaries(64, "#IMPLIED") + "<plist><dict/></plist>", true},
        {givenToDictionaries(17) + "<plist><dict/></plist>", false, "has more than 16 attributes"},
        {givenToDictionaries(10) + "<plist><dict" + attributes(7) + "/></plist>", false,
         "has more than 16 attributes"},
        // The parser keeps whatever a document type declares, in tables that grow slow with many.
        {givenToDictionaries(65, "#IMPLIED") + "<plist><dict/></plist>", false,
         "declares more than 64 things"},
        {"<!DOCTYPE plist [" + attributes(65, "<!ENTITY e{} 'x'>") + "]><plist><dict/></plist>", false,
         "declares more than 64 things"},
    };
    for (const auto& [text, read, problem] : cases) {
        log.clear();
        folder.write("a.plist", text);
        EXPECT_EQ(assets.readDictionary("a.plist").has_value(), read) << text;
        EXPECT_EQ(log.count(problem), read ? 0 : 1) << text;
    }
}

TEST_F(Assets, APropertyListTagWithManyAttributesIsRefusedBeforeItIsReadWhole)
{
    // The parser compares each attribute of a tag with every other once it has read them all, so it must
    // not get that far: the refusal names a line inside the tag.
    constexpr int lines = 200'000;
    // Each attribute stands on a line of its own, so the line in the message shows how far the
    // parser got.
    folder.write("a.plist", "<plist><dict" + attributes(lines, "\n a{}=''") + "/></plist>");
    EXPECT_FALSE(assets.readDictionary("a.plist"));
    const std::vector<std::string> problems = log.problems();
    // The test must stop here if there is no message, since front() needs one.
    ASSERT_EQ(problems.size(), 1);
    const std::size_t line = problems.front().find("line ");
    ASSERT_NE(line, std::string::npos) << problems.front();
    EXPECT_LT(std::stoi(problems.front().substr(line + 5)), lines / 100) << problems.front();
    EXPECT_TRUE(log.contains("more than 16 attributes"));
}

} // namespace
