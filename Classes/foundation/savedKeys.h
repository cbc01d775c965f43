/*
 * Gives the code that reads progress and the code that writes it one shared spelling for each key.
 * Changing a text or a format here would cut players off from what they have already saved under
 * the old key.
 */
#pragma once

#include <fmt/core.h>

/// Every key of the saved progress.
namespace saved {

inline constexpr const char* points = "MyPoint";
inline constexpr const char* handbook = "EnemyUnlockData";
inline constexpr const char* hasNewHandbook = "hasNewHandbook";
inline constexpr const char* achievements = "Local_Achieve";
inline constexpr const char* selectionVisits = "selectCarTimes";
inline constexpr const char* bestDistance = "Best_Record_Of_All";
inline constexpr const char* bestPoint = "BestPoint";
inline constexpr const char* lunaRate = "lunaRate";
inline constexpr const char* staffRollSeen = "isStaffRollSaw";
inline constexpr const char* resultCount = "gameOverTimes";
inline constexpr const char* reAskCommentTimes = "reAskCommentTimes";
inline constexpr const char* notFirstInGame = "notFirstInGame";

/// `letter` is 'P' for a driver and 'E' for an enemy; numbers count from 1.
inline std::string entryIsNew(char letter, int number)
{
    // Padded to three digits: 'P' and 7 give "P007_New", while 1000 simply grows to four digits.
    return fmt::format("{}{:03}_New", letter, number);
}

inline std::string carLevel(std::string_view car)
{
    // The entry holds the car's level, not just a flag.
    return fmt::format("{}_Locker", car);
}

inline std::string hardUnlocked(std::string_view stage)
{
    return fmt::format("{}_Unlock_Hardness", stage);
}

inline std::string hardCleared(std::string_view stage)
{
    return fmt::format("{}_Hard_Clear", stage);
}

inline std::string record(std::string_view car, std::string_view stage)
{
    // Car first, then stage; swapped arguments would compile and quietly name a different entry.
    return fmt::format("{}_{}_record", car, stage);
}

inline std::string lessonCompleted(int lesson)
{
    return fmt::format("LessonCompleted_{}", lesson);
}

} // namespace saved
