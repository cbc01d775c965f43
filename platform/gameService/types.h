#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The online game service: sign-in, achievements, leaderboards and the inbox of turn-based matches.
namespace gpg {

enum class LogLevel { VERBOSE = 1, INFO = 2 };
enum class AuthOperation { SIGN_IN = 1, SIGN_OUT = 2 };
enum class AuthStatus { VALID = 1 };
enum class UIStatus { VALID = 1, CANCELED = -1 };
enum class MatchStatus { NONE = 0, THEIR_TURN = 2, MY_TURN = 3, COMPLETED = 5 };
enum class MultiplayerEvent { UPDATED };

struct Player {
    std::string name;
};

struct TurnBasedMatch {
    std::string id;
    MatchStatus status = MatchStatus::NONE;

    /// Written by another player.
    std::vector<std::uint8_t> data;
};

struct MultiplayerInvitation {
    std::string matchId;
};

struct MatchInboxUIResponse {
    UIStatus status = UIStatus::CANCELED;
    TurnBasedMatch match;
};

using OnLog = std::function<void(LogLevel, const std::string& line)>;
using OnAuthStarted = std::function<void(AuthOperation)>;
using OnAuthFinished = std::function<void(AuthOperation, AuthStatus)>;
using OnMatchEvent = std::function<void(MultiplayerEvent, const std::string& matchId, const TurnBasedMatch&)>;
using OnInvitationEvent =
    std::function<void(MultiplayerEvent, const std::string& matchId, const MultiplayerInvitation&)>;
using OnMatchInbox = std::function<void(const MatchInboxUIResponse&)>;

/// How a game hears from the service. Any of these may be empty.
struct Callbacks {
    OnLog onLog;
    LogLevel logLevel = LogLevel::INFO;
    OnAuthStarted onAuthStarted;
    OnAuthFinished onAuthFinished;
    OnMatchEvent onMatchEvent;
    OnInvitationEvent onInvitationEvent;
};

} // namespace gpg
