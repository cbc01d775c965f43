/*
 * Keeps one connection to Google Play Games in gameServices, which the calls below go through.
 * InitServices has to come first: until it succeeds, isSignedIn is false and nothing reaches the
 * service. Unlocking and submitting give up without sign-in, while the achievement and leaderboard
 * screens go through requireSignIn, which also starts it.
 */
#include "online/gpgsManager.h"

#include "online/serviceLog.h"

using namespace engine;

void OnAuthActionStarted(gpg::AuthOperation op)
{
    logService("OnAuthActionStarted");
    if (op == gpg::AuthOperation::SIGN_IN)
        logService("Signing In...");
    else if (op == gpg::AuthOperation::SIGN_OUT)
        logService("Signing Out...");
}

void OnAuthActionFinished(gpg::AuthOperation op, gpg::AuthStatus /*status*/)
{
    logService("OnAuthActionFinished");
    // Every operation but SIGN_IN is logged as signing out.
    logService("{}", op == gpg::AuthOperation::SIGN_IN ? "Signing In." : "Signing Out.");
}

void GPGSManager::InitServices(gpg::AndroidPlatformConfiguration& config)
{
    log::debug("Initializing Services");
    // A second call keeps the existing connection and its callbacks. After a failed creation the
    // pointer is still null, so the next call tries again.
    if (!gameServices) {
        log::debug("Uninitialized services, so creating");
        gpg::GameServices::Builder builder;
        builder.SetOnLog(gpg::DEFAULT_ON_LOG, gpg::LogLevel::VERBOSE);
        builder.SetOnAuthActionStarted(OnAuthActionStarted);
        builder.SetOnAuthActionFinished([](gpg::AuthOperation op, gpg::AuthStatus status) {
            // The status is logged here because OnAuthActionFinished ignores it.
            logService("Sign in finished with a result of {}", static_cast<int>(status));
            OnAuthActionFinished(op, status);
        });
        builder.SetOnTurnBasedMatchEvent([](const auto&...) {
            logService("TurnBasedMultiplayerEvent callback");
            ShowMatchInbox();
        });
        builder.SetOnMultiplayerInvitationEvent([](const auto&...) {
            logService("MultiplayerInvitationEvent callback");
            ShowMatchInbox();
        });
        gameServices = builder.Create(config);
    }
    log::debug("{}", gameServices ? "created" : "create gpg failed");
}

bool GPGSManager::isSignedIn()
{
    // Covers the null check for the callers too: after a true result gameServices can be used
    // directly.
    return gameServices && gameServices->IsAuthorized();
}

void GPGSManager::BeginUserInitiatedSignIn()
{
    log::debug("start game center login inner");
    if (!gameServices || isSignedIn())
        return;
    logService("StartAuthorizationUI");
    gameServices->StartAuthorizationUI();
}

bool GPGSManager::requireSignIn()
{
    if (isSignedIn())
        return true;
    log::debug("Not Authorized");
    // The result of the sign-in arrives later, through the callbacks, and they don't open the
    // screen that was asked for; the player has to ask again once signed in.
    BeginUserInitiatedSignIn();
    return false;
}

void GPGSManager::UnlockAchievement(std::string_view id)
{
    if (!isSignedIn())
        return;
    logService("Achievement unlocked");
    gameServices->Achievements().Unlock(id);
}

void GPGSManager::SubmitHighScore(std::string_view id, std::uint64_t score)
{
    if (!isSignedIn())
        return;
    logService("High score submitted");
    gameServices->Leaderboards().SubmitScore(id, score);
}

void GPGSManager::ShowAchievements()
{
    if (!requireSignIn())
        return;
    log::debug("Show achievement");
    gameServices->Achievements().ShowAllUI();
}

void GPGSManager::ShowLeaderboard(std::string_view id)
{
    if (!requireSignIn())
        return;
    if (id.empty())
        gameServices->Leaderboards().ShowAllUI();
    else
        gameServices->Leaderboards().ShowUI(id);
}
