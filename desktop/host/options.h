#pragma once

#include "scene/stage.h"

#include <variant>

namespace desktop {

inline constexpr const char* gameTitle = "Lodestone Rally";

/// What the command line and the environment ask for.
struct Options {
    engine::ViewSettings view{.title = gameTitle};
    engine::HostSettings host;
    bool verbose = false;
};

/// An exit status in place of the options means that the help, or one line on the mistake, has been printed.
std::variant<Options, int> readOptions(int argc, const char* const* argv);

} // namespace desktop
