#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace support {

/// One value that differs from the shipped settings. A section or a key that doesn't exist is added.
struct SettingChange {
    std::string section;
    std::string key;
    std::variant<double, std::string> value;
};

/// One key of a section of the settings, with the name of the element that holds its value ("real",
/// "string", ...), as the markup has them.
struct SettingEntry {
    std::string section;
    std::string key;
    std::string kind;
};

/// The shipped settings, read as markup rather than by the game's own reader, which they test.
std::vector<SettingEntry> shippedSettings();

/// The shipped settings' text with the changes made.
std::string changedSettings(const std::vector<SettingChange>& changes);

} // namespace support
