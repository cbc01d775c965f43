/*
 * Turns the match that the player picks in the service's inbox into a named event for the scene.
 * The response is checked first, then the match is kept in the shared current_match_ and its
 * status chooses the event. On the player's own turn, the turn number inside the match data
 * chooses it instead. The parsing and turn methods take no arguments and read current_match_, so
 * it has to be stored before they run.
 */
#include "online/gpgsManager.h"

#include "core/worker.h"
#include "online/serviceLog.h"
#include "scene/stage.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

constexpr int invalidTurn = -1;

// The lambda keeps the bare pointer and reads it later on the main thread, so the name must
// outlive this call, as a string literal does.
void announce(const char* event)
{
    worker().runOnMainThread([event] { stage().dispatchEvent(event); });
}

} // namespace

void GPGSManager::ShowMatchInbox()
{
    if (gameServices)
        gameServices->TurnBasedMultiplayer().ShowMatchInboxUI(onMatchChosen);
}

void GPGSManager::onMatchChosen(const gpg::MatchInboxUIResponse& response)
{
    if (response.status != gpg::UIStatus::VALID) {
        logService("Invalid MatchInboxUIResponse response status...{}...By Dorsk",
                   static_cast<int>(response.status));
        return;
    }
    announce("showConnectingPopWindow");
    current_match_ = response.match;

    switch (current_match_.status) {
    case gpg::MatchStatus::MY_TURN:
        logService("My turn...By Dorsk...");
        ParseMatchData();
        takeTurn();
        break;
    case gpg::MatchStatus::COMPLETED:
        logService("Completed...By Dorsk");
        announce("showItsCompletedPopWindow");
        break;
    case gpg::MatchStatus::THEIR_TURN:
        logService("Their turn...By Dorsk");
        announce("showNotYourTurnPopWindow");
        break;
    // Every status not named above goes into the game, whatever turn the data holds.
    default:
        logService("Expired & default...By Dorsk");
        ParseMatchData();
        announce("enterGame");
    }
}

// Stored turns count from 0 and logged ones from 1: a stored 4 is logged as 5, and invalidTurn as
// 0. A negative turn announces nothing.
void GPGSManager::takeTurn()
{
    // Wide, so that the largest turn can still be counted from 1.
    const std::int64_t turn = GetMatchTurn();
    if (turn < 0) {
        logService("Current_match_turn is a invalid number ====>>>{}", turn + 1);
    } else if (turn == 0) {
        setPlayer1Name();
        announce("enterWagonSelect_1");
    } else if (turn == 1) {
        setPlayer2Name();
        announce("enterWagonSelect_2");
    } else {
        logService("curmatchturn is {}", turn + 1);
        announce("enterGame");
    }
}

void GPGSManager::ParseMatchData()
{
    if (current_match_.data.empty())
        logService("Parse match no data");
}

int GPGSManager::GetMatchTurn()
{
    const std::vector<std::uint8_t>& data = current_match_.data;
    if (data.empty())
        return 0;

    // Another player wrote this: it need not end in a zero, and may be nested deeply enough to burst a stack.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(data.data()), data.size());
    // FindMember may only be called on an object, so valid JSON such as a bare number or an array
    // has to be turned away first.
    if (document.HasParseError() || !document.IsObject())
        return invalidTurn;
    // Read as const: C++20 finds comparing the mutable member iterators ambiguous.
    const rapidjson::Value& record = document;
    const auto turn = record.FindMember("turn");
    // IsInt refuses text, fractions and numbers too large for an int: a turn of 1 gives 1, while
    // 1.5 gives -1.
    return turn != record.MemberEnd() && turn->value.IsInt() ? turn->value.GetInt() : invalidTurn;
}

void GPGSManager::setPlayer1Name()
{
    logPlayerName(1);
}

void GPGSManager::setPlayer2Name()
{
    logPlayerName(2);
}

void GPGSManager::logPlayerName(int number)
{
    // The fetch holds up the calling thread until the service answers, so takeTurn announces its
    // event only after that.
    if (gameServices)
        logService("player{} name:{}", number, gameServices->Players().FetchSelfBlocking().name);
}
