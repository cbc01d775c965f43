#pragma once

#include "gameService/catalogue.h"

namespace desktop {

/// The game's achievements and leaderboards, with their names from the text table.
gpg::Catalogue readServiceCatalogue();

} // namespace desktop
