/*
 * Keeps the paths of the shared race files in one place, each under a name, and gathers the
 * pictures and the sounds in two arrays that a loader can walk. Code that uses a single file takes
 * its name, such as trapSound in closeTrap.
 */
#pragma once

#include <array>

/// The pictures and sounds that every race may need at any moment, and so loads before it starts.
namespace raceAssets {

inline constexpr const char* warningSheet = "imgs/warning.plist";

inline constexpr const char* bananaPicture = "imgs/banana.png";
inline constexpr const char* sparkPicture = "imgs/shield.png";
inline constexpr const char* debrisPicture = "imgs/Power.png";
// A new picture has to be listed here as well as named above, or a walk over the array will miss
// it. The sheet is a plist and stays outside.
inline constexpr std::array pictures{bananaPicture, sparkPicture, debrisPicture};

inline constexpr const char* warningSound = "se/warning.mp3";
inline constexpr const char* slipSound = "se/Banana.mp3";
inline constexpr const char* pickUpSound = "se/Pickup_Coin.mp3";
inline constexpr const char* crashSound = "se/kirra.wav";
inline constexpr const char* explosionSound = "se/biu.mp3";
inline constexpr const char* throwSound = "se/throw.mp3";
inline constexpr const char* shotSound = "se/shoot.mp3";
inline constexpr const char* trapSound = "se/Drop.mp3";
inline constexpr const char* swordSound = "se/katana-slash.mp3";
inline constexpr std::array sounds{warningSound, slipSound, pickUpSound, crashSound, explosionSound,
                                   throwSound,   shotSound, trapSound,   swordSound};

} // namespace raceAssets
