#pragma once

#include <string_view>

/// Adds one to a saved counter, which wraps at 1000, and returns the new count.
int countVisit(std::string_view savedKey);

/// Whether a count is a multiple of the "Ad_Apear_Time" of the section in force. Below 1, no ad is ever due.
bool isAdDue(int count);
