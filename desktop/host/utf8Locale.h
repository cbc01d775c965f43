#pragma once

#include <functional>

namespace desktop {

/// Runs `show` with a UTF-8 locale in the environment where the player's is not one that the C library can
/// load. SDL's box on X11 sets its locale from the environment, to choose its fonts and to read its text, and
/// the game's texts are UTF-8: under C, POSIX or a locale that is not installed it draws nothing beyond
/// ASCII. The environment is as it was afterwards.
void withUtf8Locale(const std::function<void()>& show);

} // namespace desktop
