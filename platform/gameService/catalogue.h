#pragma once

#include <string>
#include <vector>

namespace gpg {

/// Everything that the service's screens say of a game, in the player's language.
struct Catalogue {
    struct Entry {
        std::string id;
        std::string name;
        std::string description;

        /// What follows a leaderboard's score.
        std::string unit;
    };

    struct List {
        std::string title;
        std::vector<Entry> entries;
    };

    /// Holds every character of the texts, and ASCII.
    std::string font;
    std::string closingHint;
    List achievements;
    List leaderboards;
};

} // namespace gpg
