/*
 * Feeds the option reader made-up environments and argument lists and checks the folder, language
 * and window size it settles on.
 */
#include "host/options.h"

#include <gtest/gtest.h>

namespace {

using namespace desktop;
using engine::Language;

Options read(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "lodestone");
    // Throws, and so fails the test, if the arguments gave anything other than options.
    return std::get<Options>(readOptions(static_cast<int>(arguments.size()), arguments.data()));
}

TEST(Options, FollowTheEnvironmentUnlessTheCommandLineSaysOtherwise)
{
    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(read({}).host.saveFolder, "/data/lodestone");
    EXPECT_EQ(read({}).host.language, Language::Japanese);
    // LC_ALL outranks LANG, which still says Japanese, and German falls back to English.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(read({}).host.language, Language::English);

    const Options options = read({"--language", "zh", "--size", "1024x768", "--fullscreen"});
    EXPECT_EQ(options.host.language, Language::Chinese);
    EXPECT_EQ(options.view.width, 1024);
    EXPECT_EQ(options.view.height, 768);
    EXPECT_TRUE(options.view.fullscreen);
}

} // namespace
