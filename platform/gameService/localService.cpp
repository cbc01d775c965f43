/*
 * Plays the part of the game service on the device itself: it keeps unlocked achievements and best
 * scores in records_ and shows them, with texts from the catalogue, as list screens. The game's
 * callbacks are not called directly but from tasks given to thread_, in which waitingMatch_ is
 * also set and taken. A delivered match stays there until the inbox is opened. The catalogue is
 * asked for anew each time a screen opens.
 */
#include "gameService/localService.h"

#include "gameService/listScreen.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace gpg {
namespace {

std::string achievementKey(std::string_view id)
{
    return fmt::format("achievement/{}", id);
}

std::string leaderboardKey(std::string_view id)
{
    return fmt::format("leaderboard/{}", id);
}

std::string withThousands(std::uint64_t number)
{
    // Splits off three digits at a time: 1234567 becomes "1", then "1,234", then "1,234,567". The
    // padding keeps inner zeros, so 1005 gives "1,005" and not "1,5".
    return number < 1000 ? std::to_string(number)
                         : fmt::format("{},{:03}", withThousands(number / 1000), number % 1000);
}

} // namespace

LocalService::LocalService(const std::string& folder, std::function<Catalogue()> catalogue)
    : records_(folder, "service.db"), catalogue_(std::move(catalogue))
{
}

void LocalService::log(LogLevel level, std::string line)
{
    if (callbacks_.onLog && level >= callbacks_.logLevel)
        thread_.add([this, level, line = std::move(line)] { callbacks_.onLog(level, line); });
}

void LocalService::authorise(AuthOperation operation)
{
    // Set before the task is queued, so a callback that asks whether the player is signed in
    // already gets the new answer.
    signedIn_ = operation == AuthOperation::SIGN_IN;
    thread_.add([this, operation] {
        if (callbacks_.onAuthStarted)
            callbacks_.onAuthStarted(operation);
        if (callbacks_.onAuthFinished)
            callbacks_.onAuthFinished(operation, AuthStatus::VALID);
    });
}

void LocalService::unlock(std::string_view id)
{
    // Unlocking again neither writes nor logs.
    if (isUnlocked(id))
        return;
    records_.setBool(achievementKey(id), true);
    log(LogLevel::INFO, fmt::format("unlocked {}", id));
}

bool LocalService::isUnlocked(std::string_view id) const
{
    return records_.getBool(achievementKey(id));
}

void LocalService::submitScore(std::string_view id, std::uint64_t score)
{
    // Makes comparing and writing one step. Otherwise two threads could both read a best of 100,
    // and a score of 150 could overwrite the other's 200.
    const std::lock_guard lock(scoreMutex_);
    // An empty optional compares as less than any number, so a first score is stored even if it is
    // 0.
    if (bestScore(id) >= score)
        return;
    // As text, because the database's integers are narrower than a score.
    records_.setString(leaderboardKey(id), std::to_string(score));
    log(LogLevel::INFO, fmt::format("new best of {} on {}", score, id));
}

std::optional<std::uint64_t> LocalService::bestScore(std::string_view id) const
{
    const std::string text = records_.getString(leaderboardKey(id));
    std::uint64_t score = 0;
    // Empty text, text that does not start with a digit, and a number too large for 64 bits all
    // count as no score.
    if (std::from_chars(text.data(), text.data() + text.size(), score).ec != std::errc())
        return std::nullopt;
    return score;
}

void LocalService::showAchievements() const
{
    const Catalogue catalogue = catalogue_();
    ListScreen screen{catalogue.font, catalogue.achievements.title, catalogue.closingHint};
    int earned = 0;
    for (const Catalogue::Entry& entry : catalogue.achievements.entries) {
        screen.rows.push_back({entry.name, entry.description, {}, isUnlocked(entry.id)});
        // Adds one for an earned row and nothing otherwise.
        earned += screen.rows.back().earned;
    }
    screen.tally = fmt::format("{} / {}", earned, screen.rows.size());
    screen.show();
}

void LocalService::showLeaderboards(std::string_view id) const
{
    const Catalogue catalogue = catalogue_();
    ListScreen screen{catalogue.font, catalogue.leaderboards.title, catalogue.closingHint};
    for (const Catalogue::Entry& entry : catalogue.leaderboards.entries) {
        if (!id.empty() && id != entry.id)
            continue;
        // A best of 0 looks the same as no score: a dash on an unearned card. A best of 1234 with
        // the unit "points" reads "1,234 points".
        const std::uint64_t best = bestScore(entry.id).value_or(0);
        const std::string score = best > 0 ? fmt::format("{} {}", withThousands(best), entry.unit) : "-";
        screen.rows.push_back({entry.name, entry.description, score, best > 0});
    }
    screen.show();
}

void LocalService::deliverMatch(TurnBasedMatch match)
{
    thread_.add([this, match = std::move(match)] {
        // Stored before the event goes out, so a handler that opens the inbox will find the match.
        // A newer match replaces one still waiting.
        waitingMatch_ = match;
        if (callbacks_.onMatchEvent)
            callbacks_.onMatchEvent(MultiplayerEvent::UPDATED, match.id, match);
    });
}

void LocalService::deliverInvitation(MultiplayerInvitation invitation)
{
    thread_.add([this, invitation = std::move(invitation)] {
        if (callbacks_.onInvitationEvent)
            callbacks_.onInvitationEvent(MultiplayerEvent::UPDATED, invitation.matchId, invitation);
    });
}

void LocalService::openInbox(OnMatchInbox callback)
{
    thread_.add([this, callback = std::move(callback)] {
        // Takes the match out as it reads it, so opening the inbox again gives the default
        // response unless another match has arrived. The callback must not be empty, as it is
        // called without a test.
        const std::optional<TurnBasedMatch> match = std::exchange(waitingMatch_, std::nullopt);
        callback(match ? MatchInboxUIResponse{UIStatus::VALID, *match} : MatchInboxUIResponse{});
    });
}

} // namespace gpg
