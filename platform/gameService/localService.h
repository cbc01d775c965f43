#pragma once

#include "core/jobThread.h"
#include "core/store.h"
#include "gameService/catalogue.h"
#include "gameService/types.h"

#include <atomic>
#include <optional>

namespace gpg {

/// The service itself, for one player and without a network. The host owns it, and a game reaches it through
/// GameServices. Callbacks come on a thread of its own.
class LocalService : public engine::Service<LocalService> {
public:
    static constexpr const char* playerName = "Player";

    /// Keeps its file in `folder`. The catalogue is asked for whenever a screen opens.
    LocalService(const std::string& folder, std::function<Catalogue()> catalogue);
    ~LocalService() { waitUntilIdle(); }

    /// Called once, before anything that is reported to the game.
    void connect(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    void log(LogLevel level, std::string line);

    /// There is nobody to choose between, so signing in shows no screen.
    void signIn() { authorise(AuthOperation::SIGN_IN); }
    void signOut() { authorise(AuthOperation::SIGN_OUT); }
    bool isSignedIn() const { return signedIn_; }

    void unlock(std::string_view id);
    bool isUnlocked(std::string_view id) const;

    /// A board keeps its highest score.
    void submitScore(std::string_view id, std::uint64_t score);
    std::optional<std::uint64_t> bestScore(std::string_view id) const;

    void showAchievements() const;

    /// An empty identifier shows every board.
    void showLeaderboards(std::string_view id) const;

    // What other players would send.
    void deliverMatch(TurnBasedMatch match);
    void deliverInvitation(MultiplayerInvitation invitation);

    /// Chooses the match that was delivered last. With none waiting, the inbox is cancelled.
    void openInbox(OnMatchInbox callback);

    /// Blocks until every callback so far has been made.
    void waitUntilIdle() { thread_.waitUntilIdle(); }

private:
    void authorise(AuthOperation operation);

    engine::Database records_;
    std::mutex scoreMutex_;
    std::function<Catalogue()> catalogue_;
    Callbacks callbacks_;
    std::atomic<bool> signedIn_ = false;

    /// Belongs to the service's thread.
    std::optional<TurnBasedMatch> waitingMatch_;

    // Last, so that it has stopped before the rest goes.
    engine::JobThread thread_;
};

inline LocalService& localService()
{
    return LocalService::instance();
}

} // namespace gpg
