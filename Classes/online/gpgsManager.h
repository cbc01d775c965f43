#pragma once

#include "gameService/gameServices.h"

void OnAuthActionStarted(gpg::AuthOperation op);
void OnAuthActionFinished(gpg::AuthOperation op, gpg::AuthStatus status);

/// Owns the connection to the game service. Until there is one, every operation only logs.
class GPGSManager {
public:
    GPGSManager() = delete;

    /// Connects the first time that it can.
    static void InitServices(gpg::AndroidPlatformConfiguration& config);
    static void BeginUserInitiatedSignIn();

    static void UnlockAchievement(std::string_view id);
    static void SubmitHighScore(std::string_view id, std::uint64_t score);
    static void ShowAchievements();

    /// An empty identifier shows every board.
    static void ShowLeaderboard(std::string_view id);

    // Turn-based matches. These run on the service's threads.

    /// What the player chooses there is announced on the main thread, as named events.
    static void ShowMatchInbox();
    static void ParseMatchData();

    /// 0 for a match without data, and -1 for data that names no turn.
    static int GetMatchTurn();
    static void setPlayer1Name();
    static void setPlayer2Name();

private:
    static bool isSignedIn();

    /// Whether a screen of the service can be shown. If not, sign-in is asked for.
    static bool requireSignIn();

    static void onMatchChosen(const gpg::MatchInboxUIResponse& response);
    static void takeTurn();
    static void logPlayerName(int number);

    static inline std::unique_ptr<gpg::GameServices> gameServices;
    static inline gpg::TurnBasedMatch current_match_;
};
