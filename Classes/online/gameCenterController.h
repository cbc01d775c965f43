#pragma once

#include <string_view>

/// The game's way to the online service. While the player is not signed in, scores and achievements are
/// dropped and the two screens ask for sign-in instead.
class GameCenterController_CPP {
public:
    GameCenterController_CPP() = delete;

    /// Asks for sign-in.
    static void openGameCenter();

    /// A negative score is not submitted.
    static void setLeaderboard(std::string_view leaderboardId, int score);
    static void setAchievement(std::string_view achievementId);

    static void showLeaderBoard();
    static void showAchieve();
};
