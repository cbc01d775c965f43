/*
 * Forwards a game's calls to the LocalService, keeping no state but the callbacks that a Builder
 * gathers. Achievements, leaderboards and the player's name go through session(), so while nobody
 * is signed in they do nothing or give an empty value. Signing in and the match inbox need only
 * the service to exist. Builder::Create hands the gathered callbacks to the service, which reports
 * back through them.
 */
#include "gameService/gameServices.h"

#include "gameService/localService.h"
#include "systemLog/systemLog.h"

namespace gpg {
namespace {

/// Null unless there is a service and a player is signed in to it.
LocalService* session()
{
    // Existence is tested first, so localService() is reached only when there is one.
    return LocalService::exists() && localService().isSignedIn() ? &localService() : nullptr;
}

} // namespace

void DEFAULT_ON_LOG(LogLevel level, const std::string& line)
{
    using platform::systemLog::Priority;
    platform::systemLog::write(level == LogLevel::VERBOSE ? Priority::Debug : Priority::Info, "gpg", line);
}

void AchievementManager::Unlock(std::string_view id) const
{
    if (LocalService* service = session())
        service->unlock(id);
}

void AchievementManager::ShowAllUI() const
{
    if (LocalService* service = session())
        service->showAchievements();
}

void LeaderboardManager::SubmitScore(std::string_view id, std::uint64_t score) const
{
    if (LocalService* service = session())
        service->submitScore(id, score);
}

void LeaderboardManager::ShowUI(std::string_view id) const
{
    if (LocalService* service = session())
        service->showLeaderboards(id);
}

void LeaderboardManager::ShowAllUI() const
{
    // The empty id makes LocalService::showLeaderboards skip its filter and list every board.
    ShowUI({});
}

void TurnBasedMultiplayerManager::ShowMatchInboxUI(OnMatchInbox callback) const
{
    // Without a service the callback is dropped and never called, so a caller must not wait for
    // it.
    if (LocalService::exists())
        localService().openInbox(std::move(callback));
}

Player PlayerManager::FetchSelfBlocking() const
{
    // The name is a constant of the class, so there is nothing to wait for; signed out, the result
    // is a default Player.
    return session() ? Player{LocalService::playerName} : Player{};
}

bool GameServices::IsAuthorized() const
{
    return session() != nullptr;
}

void GameServices::StartAuthorizationUI()
{
    if (LocalService::exists())
        localService().signIn();
}

GameServices::Builder& GameServices::Builder::SetOnLog(OnLog callback, LogLevel lowestLevel)
{
    callbacks_.onLog = std::move(callback);
    callbacks_.logLevel = lowestLevel;
    return *this;
}

GameServices::Builder& GameServices::Builder::SetOnAuthActionStarted(OnAuthStarted callback)
{
    callbacks_.onAuthStarted = std::move(callback);
    return *this;
}

GameServices::Builder& GameServices::Builder::SetOnAuthActionFinished(OnAuthFinished callback)
{
    callbacks_.onAuthFinished = std::move(callback);
    return *this;
}

GameServices::Builder& GameServices::Builder::SetOnTurnBasedMatchEvent(OnMatchEvent callback)
{
    callbacks_.onMatchEvent = std::move(callback);
    return *this;
}

GameServices::Builder& GameServices::Builder::SetOnMultiplayerInvitationEvent(OnInvitationEvent callback)
{
    callbacks_.onInvitationEvent = std::move(callback);
    return *this;
}

std::unique_ptr<GameServices>
GameServices::Builder::Create(const AndroidPlatformConfiguration& configuration) const
{
    if (!LocalService::exists())
        return nullptr;
    // Connecting comes before logging, because LocalService::log drops a line while no onLog
    // callback is set.
    localService().connect(callbacks_);
    localService().log(LogLevel::VERBOSE,
                       configuration.Activity() ? "connected to an activity" : "connected");
    // Uses new directly because the constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<GameServices>(new GameServices);
}

} // namespace gpg
