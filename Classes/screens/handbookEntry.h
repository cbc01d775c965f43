#pragma once

#include <string>
#include <vector>

/// A driver or an enemy in the handbook.
struct HandbookEntry {
    bool isPlayer = false;

    /// From 1.
    int number = 0;

    /// The drivers, then the enemies, as many as the section in force counts.
    static std::vector<HandbookEntry> all();

    char letter() const { return isPlayer ? 'P' : 'E'; }

    /// Such as "E012": what the player sees, and how the entry's texts and settings begin.
    std::string code() const;

    /// Two numbers belong to no driver.
    bool isListed() const { return !isPlayer || (number != 7 && number != 8); }
    bool isOpen() const;
};
