#pragma once

#include "gameService/androidSupport.h"
#include "gameService/types.h"

#include <memory>

namespace gpg {

/// Writes to the system log.
void DEFAULT_ON_LOG(LogLevel level, const std::string& line);

// The screens are opened on the engine's main thread. Any thread may make the other calls.

struct AchievementManager {
    void Unlock(std::string_view id) const;
    void ShowAllUI() const;
};

struct LeaderboardManager {
    void SubmitScore(std::string_view id, std::uint64_t score) const;
    void ShowUI(std::string_view id) const;
    void ShowAllUI() const;
};

struct TurnBasedMultiplayerManager {
    void ShowMatchInboxUI(OnMatchInbox callback) const;
};

struct PlayerManager {
    Player FetchSelfBlocking() const;
};

/// A game's connection to the device's LocalService. It may outlive that service, and then does nothing.
class GameServices {
public:
    class Builder;

    bool IsAuthorized() const;
    void StartAuthorizationUI();

    AchievementManager Achievements() const { return {}; }
    LeaderboardManager Leaderboards() const { return {}; }
    TurnBasedMultiplayerManager TurnBasedMultiplayer() const { return {}; }
    PlayerManager Players() const { return {}; }

private:
    GameServices() = default;
};

class GameServices::Builder {
public:
    Builder& SetOnLog(OnLog callback, LogLevel lowestLevel);
    Builder& SetOnAuthActionStarted(OnAuthStarted callback);
    Builder& SetOnAuthActionFinished(OnAuthFinished callback);
    Builder& SetOnTurnBasedMatchEvent(OnMatchEvent callback);
    Builder& SetOnMultiplayerInvitationEvent(OnInvitationEvent callback);

    /// Null on a device without the service.
    std::unique_ptr<GameServices> Create(const AndroidPlatformConfiguration& configuration) const;

private:
    Callbacks callbacks_;
};

} // namespace gpg
