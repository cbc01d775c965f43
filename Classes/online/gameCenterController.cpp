/*
 * Passes the game's requests on to GPGSManager, which does the checks for sign-in; the one check
 * made here is that a score is not negative.
 */
#include "online/gameCenterController.h"

#include "core/log.h"
#include "online/gpgsManager.h"

using namespace engine;

void GameCenterController_CPP::openGameCenter()
{
    log::debug("start game center login");
    GPGSManager::BeginUserInitiatedSignIn();
}

void GameCenterController_CPP::setLeaderboard(std::string_view leaderboardId, int score)
{
    // The service's scores have no sign, so a loss would top the board for ever.
    if (score >= 0)
        GPGSManager::SubmitHighScore(leaderboardId, static_cast<std::uint64_t>(score));
}

void GameCenterController_CPP::setAchievement(std::string_view achievementId)
{
    GPGSManager::UnlockAchievement(achievementId);
}

void GameCenterController_CPP::showLeaderBoard()
{
    // An empty id opens the list of all leaderboards instead of a single one.
    GPGSManager::ShowLeaderboard("");
}

void GameCenterController_CPP::showAchieve()
{
    log::debug("showAchieve");
    GPGSManager::ShowAchievements();
}
