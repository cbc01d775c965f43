#pragma once

#include <string>
#include <vector>

namespace gpg {

/// One of the service's screens: a panel of rows over the dimmed game.
struct ListScreen {
    struct Row {
        std::string name;
        std::string description;
        std::string score;
        bool earned = false;
    };

    /// Lays the screen over the running scene, where it takes every touch until a tap closes it.
    void show() const;

    std::string font;
    std::string title;
    std::string closingHint;

    /// Stands opposite the title.
    std::string tally;
    std::vector<Row> rows;
};

} // namespace gpg
