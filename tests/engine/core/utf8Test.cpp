/*
 * Checks that cutting UTF-8 to a byte limit keeps whole characters, and that decoding replaces bad
 * bytes without losing what follows.
 */
#include "core/utf8.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf8, CuttingNeverSplitsACharacter)
{
    // The characters take 1, 3 and 4 bytes, so a limit of 7 still keeps just the first two.
    const std::pair<std::size_t, std::string_view> cuts[] = {
        {0, ""}, {3, "a"}, {4, "a磁"}, {7, "a磁"}, {8, "a磁🧲"}};
    for (const auto& [bytes, kept] : cuts)
        EXPECT_EQ(utf8::cut("a磁🧲", bytes), kept);
}

TEST(Utf8, MalformedBytesAreReplacedAndTheRestIsKept)
{
    EXPECT_EQ(utf8::decode("aé磁🧲"), U"aé磁🧲");
    // A bad sequence of one to four bytes yields a single U+FFFD, whether or not text follows it.
    for (const std::string bad :
         {"\x80", "\xff", "\xe7\xa3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        EXPECT_EQ(utf8::decode(bad + "z"), U"\ufffdz");
        EXPECT_EQ(utf8::decode(bad), U"\ufffd");
    }
}
