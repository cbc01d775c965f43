#pragma once

/// The touch identifiers of everything that stands in for a finger, so that no two are mistaken for one.
namespace desktop::fingerIds {

inline constexpr int leftKeys = 100;
inline constexpr int rightKeys = 101;
inline constexpr int spaceBar = 102;
inline constexpr int mouse = 103;

/// Real fingers count up from here.
inline constexpr int touchScreen = 104;

} // namespace desktop::fingerIds
