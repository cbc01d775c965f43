#include "host/utf8Locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

namespace {

// Built into the C library, so it is there wherever the game runs.
constexpr const char* utf8Locale = "C.UTF-8";

/// Whether the locale that the environment names, all of it, loads and reads UTF-8.
bool environmentReadsUtf8()
{
    const locale_t locale = newlocale(LC_ALL_MASK, "", nullptr);
    if (locale == nullptr)
        return false;
    const bool utf8 = std::string_view(nl_langinfo_l(CODESET, locale)) == "UTF-8";
    freelocale(locale);
    return utf8;
}

} // namespace

void withUtf8Locale(const std::function<void()>& show)
{
    if (environmentReadsUtf8()) {
        show();
        return;
    }
    const char* before = std::getenv("LC_ALL");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("LC_ALL", utf8Locale, 1);
    show();
    if (saved)
        setenv("LC_ALL", saved->c_str(), 1);
    else
        unsetenv("LC_ALL");
}

} // namespace desktop
