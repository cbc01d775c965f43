/*
 * Checks the conversion to the form of UTF-8 that JNI strings use.
 */
#include "java/modifiedUtf8.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

TEST(ModifiedUtf8, HasNoZeroBytesNoLongSequencesAndNoMalformedOnes)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"café 磁石", "café 磁石"},
        {"a\0z"sv, "a\xc0\x80z"},
        {"\U0001F9F2", "\xed\xa0\xbe\xed\xb7\xb2"},
        {"\xe7\xa3!", "\uFFFD!"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(platform::java::toModifiedUtf8(text), expected);
}

} // namespace
