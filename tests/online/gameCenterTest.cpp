#include "online/configuration.h"
#include "online/gameCenterController.h"
#include "online/gpgsManager.h"
#include "online/nativeEntries.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

namespace {

using namespace configuration;
using namespace engine;
using namespace support;
using namespace testing;
using gpg::localService;
using gpg::MatchStatus;
using GameCenter = GameCenterController_CPP;

TEST(GameCenter, DoesNothingUntilTheServiceCanBeReached)
{
    HeadlessHost host;
    host.show();
    // The native entry is called directly, as Java would call it, and has to cope with null for
    // all its arguments.
    APP_ACTIVITY(nativeInitGPGS)(nullptr, nullptr, nullptr);
    EXPECT_TRUE(host.log.contains("create gpg failed"));

    GameCenter::openGameCenter();
    GameCenter::setAchievement(achievements::trapped);
    GameCenter::setLeaderboard(leaderboards::bestPoints, 1);
    GameCenter::showAchieve();
    GameCenter::showLeaderBoard();
    GPGSManager::ShowMatchInbox();
    GPGSManager::setPlayer1Name();
    EXPECT_FALSE(host.log.contains("/main:"));

    const gpg::LocalService service(store().folder(), {});
    host.log.clear();
    APP_ACTIVITY(nativeInitGPGS)(nullptr, nullptr, nullptr);
    APP_ACTIVITY(nativeInitGPGS)(nullptr, nullptr, nullptr);
    // Initialising twice must create the services only once.
    EXPECT_EQ(host.log.count("so creating"), 1);
    EXPECT_EQ(host.log.count("created"), 2);
}

TEST(GameCenter, SignsInAtLaunchAndSubmitsAllButNegativeScores)
{
    GameHost game;
    localService().waitUntilIdle();
    EXPECT_TRUE(game.log.contains("Sign in finished with a result of 1"));

    GameCenter::setAchievement(achievements::trapped);
    GameCenter::setLeaderboard(leaderboards::bestPoints, 70);
    // Scores are unsigned 64-bit numbers in the service. Converted to one, -5 would be
    // 18446744073709551611 and beat the 70 for good, so it must be dropped before that.
    GameCenter::setLeaderboard(leaderboards::bestPoints, -5);
    EXPECT_TRUE(localService().isUnlocked(achievements::trapped));
    EXPECT_EQ(localService().bestScore(leaderboards::bestPoints), 70U);

    GameCenter::openGameCenter();
    EXPECT_EQ(game.log.count("StartAuthorizationUI"), 1);
}

TEST(GameCenter, SignedOutItDropsResultsAndItsScreensSignInInstead)
{
    GameHost game;
    game.show();
    for (const auto show : {GameCenter::showAchieve, GameCenter::showLeaderBoard}) {
        // Each round signs out again, because the screen call of the round before has signed the
        // player in.
        localService().signOut();
        GameCenter::setAchievement(achievements::trapped);
        GameCenter::setLeaderboard(leaderboards::bestPoints, 70);
        show();
        EXPECT_THAT(shownTexts(), IsEmpty());
        EXPECT_TRUE(localService().isSignedIn());
    }
    EXPECT_FALSE(localService().isUnlocked(achievements::trapped));
    EXPECT_EQ(localService().bestScore(leaderboards::bestPoints), std::nullopt);
    localService().waitUntilIdle();
    EXPECT_EQ(game.log.count("Signing Out..."), 2);

    GameCenter::showAchieve();
    EXPECT_THAT(shownTexts(), Contains("0 / 17"));
    GameCenter::showLeaderBoard();
    EXPECT_THAT(shownTexts(), Contains("-").Times(7));
    GPGSManager::ShowLeaderboard(leaderboards::bestPoints);
    // Exactly one dash also shows that the single board has replaced the list of seven rather than
    // covering it.
    EXPECT_THAT(shownTexts(), Contains("-").Times(1));
    EXPECT_THAT(game.log.problems(), IsEmpty());
}

TEST(GameCenter, AnnouncesWhatTheMatchInboxLeadsToOnTheMainThread)
{
    // One delivered match: its status and data, the event expected after the connecting window
    // (empty for none), and a piece of the log line it must leave.
    struct Case {
        MatchStatus status;
        std::string data;
        std::string event;
        std::string logLine;
    };
    const std::string invalid = "invalid number ====>>>0";
    // The turn in the data is the last one played, so 1 leads to the second player's choice, and
    // 2147483647 gives 2147483648, which no longer fits a signed 32-bit number. A missing turn, a
    // fraction, cut-off JSON and 200,000 nested arrays, deep enough to exhaust the stack of a
    // careless recursive parser, must all be refused with nothing but the connecting window.
    const Case cases[] = {
        {MatchStatus::MY_TURN, "", "enterWagonSelect_1", "player1 name:Player"},
        {MatchStatus::MY_TURN, R"({"turn":1})", "enterWagonSelect_2", "player2 name:Player"},
        {MatchStatus::MY_TURN, R"({"turn":2147483647})", "enterGame", "curmatchturn is 2147483648"},
        {MatchStatus::MY_TURN, R"({"round":1})", "", invalid},
        {MatchStatus::MY_TURN, R"({"turn":1.5})", "", invalid},
        {MatchStatus::MY_TURN, R"({"turn":1)", "", invalid},
        {MatchStatus::MY_TURN, std::string(200'000, '[') + std::string(200'000, ']'), "", invalid},
        {MatchStatus::COMPLETED, "", "showItsCompletedPopWindow", "Completed..."},
        {MatchStatus::THEIR_TURN, "", "showNotYourTurnPopWindow", "Their turn..."},
        {MatchStatus::NONE, "", "enterGame", "Parse match no data"},
    };

    GameHost game;
    std::string heard;
    for (const char* event : {"showConnectingPopWindow", "enterWagonSelect_1", "enterWagonSelect_2",
                              "enterGame", "showItsCompletedPopWindow", "showNotYourTurnPopWindow"})
        stage().addEventListener(event, [&heard, event] { heard += event; });

    for (const auto& [status, data, event, logLine] : cases) {
        // Only the first 30 characters, or the nested case would put 400,000 into a failure
        // message.
        SCOPED_TRACE(data.substr(0, 30) + event);
        localService().deliverMatch({"match", status, {data.begin(), data.end()}});
        localService().waitUntilIdle();
        // The service has finished with the match, yet nothing may be heard before the main
        // thread's step.
        EXPECT_EQ(heard, "");
        game.step();
        // Joining the names checks the order as well, with the connecting window first. The
        // exchange empties the record for the next case.
        EXPECT_EQ(std::exchange(heard, ""), "showConnectingPopWindow" + event);
        EXPECT_TRUE(game.log.contains(logLine));
        game.log.clear();
    }

    localService().deliverInvitation({"match"});
    localService().waitUntilIdle();
    game.step();
    // An invitation is not a match to play, so not even the connecting window is announced.
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(game.log.contains("Invalid MatchInboxUIResponse"));
}

} // namespace
