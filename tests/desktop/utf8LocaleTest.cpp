/*
 * Checks that withUtf8Locale gives its callback an environment whose locale is UTF-8 and puts the
 * variables back afterwards. Each case sets the locale variables afresh, reads the codeset and
 * LC_ALL inside the callback, and compares the variables with a label made before the call.
 */
#include "host/utf8Locale.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

using namespace desktop;

/// The codeset that a program gets from `setlocale(LC_ALL, "")` here, as SDL's box does; empty where that
/// fails and the program is left in C.
std::string codesetFromTheEnvironment()
{
    const locale_t locale = newlocale(LC_ALL_MASK, "", nullptr);
    if (locale == nullptr)
        return {};
    // Copied before the locale is freed, since the text may belong to it.
    std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return codeset;
}

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    // The mark keeps a missing variable apart from one that is set but empty.
    return value ? value : "(unset)";
}

TEST(Utf8Locale, TheBoxReadsUtf8UnderAnyLocaleAndTheEnvironmentIsAsItWasAfterwards)
{
    struct Case {
        const char* lang;
        const char* all;
        const char* characterType;
        bool playersOwn; // already UTF-8, so left alone
    };
    // LC_ALL outranks LC_CTYPE, which outranks LANG. So LANG "C.UTF-8" under LC_ALL "POSIX" is not
    // UTF-8, while LANG "C" under LC_ALL "C.UTF-8" is.
    for (const Case& player : {
             Case{"C", nullptr, nullptr, false},
             {nullptr, nullptr, nullptr, false},
             {"C.UTF-8", "POSIX", nullptr, false},
             {"C.UTF-8", nullptr, "C", false},
             {"xx_XX.UTF-8", nullptr, nullptr, false}, // not installed
             {"C.UTF-8", nullptr, nullptr, true},
             {"C", "C.UTF-8", nullptr, true},
         }) {
        // Otherwise the caller's own settings, or those of the case before, would decide the
        // result.
        for (const char* name : {"LANG", "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME",
                                 "LC_COLLATE", "LC_MONETARY"})
            unsetenv(name);
        if (player.lang)
            setenv("LANG", player.lang, 1);
        if (player.all)
            setenv("LC_ALL", player.all, 1);
        if (player.characterType)
            setenv("LC_CTYPE", player.characterType, 1);
        const std::string label = variable("LANG") + " " + variable("LC_ALL") + " " + variable("LC_CTYPE");
        const std::string allBefore = variable("LC_ALL");

        std::string codeset;
        std::string allInside;
        withUtf8Locale([&] {
            codeset = codesetFromTheEnvironment();
            allInside = variable("LC_ALL");
        });
        EXPECT_EQ(codeset, "UTF-8") << label;
        if (player.playersOwn) {
            EXPECT_EQ(allInside, allBefore) << label;
        }
        EXPECT_EQ(variable("LANG") + " " + variable("LC_ALL") + " " + variable("LC_CTYPE"), label);
    }
}

} // namespace
