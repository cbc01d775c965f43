/*
 * Follows advertisements from the controller through the plugin manager to a network plugin. Most
 * of it uses a fake network that records what it is asked to do and reports only when a test tells
 * it to, which makes the time limit of a full-screen advertisement testable. The last test uses
 * the desktop's own network instead.
 */
#include "ads/adsPlugin.h"
#include "online/adController.h"
#include "online/configuration.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using namespace support;
using namespace testing;

const AdsInfo banner{{"AdmobType", "1"}, {"AdmobSizeEnum", "1"}};
const AdsInfo fullScreen{{"AdmobType", "2"}, {"AdmobSizeEnum", "1"}};

/// A network that never answers by itself.
struct SilentAds : AdsPlugin {
    void setDebugMode(bool on) override { debug = on; }
    void configDeveloperInfo(const AdsInfo& info) override { configured.push_back(info); }
    void showAds(const AdsInfo& info, AdsPosition) override { shown.push_back(info); }
    void hideAds(const AdsInfo& info) override { hidden.push_back(info); }
    void spendPoints(int points) override { spent += points; }

    // Joins before returning, so the listener has finished on the other thread and the test can go
    // on without a lock.
    void reportFromAnotherThread(const char* message)
    {
        std::thread([this, message] { adsListener()->onAdsResult(AdsResult::Shown, message); }).join();
    }

    // Starts as true so that finding it false proves that the setup switched it off.
    bool debug = true;
    std::vector<AdsInfo> configured;
    std::vector<AdsInfo> shown;
    std::vector<AdsInfo> hidden;
    int spent = 0;
};

// The plugin must be registered before init looks for it. The reference is to the instance that
// the manager holds, and the cast throws if that is another kind of plugin.
SilentAds& startSilentAds()
{
    PluginManager::instance().registerPlugin("AdsAdmob",
                                             [](JavaVM*) { return std::make_unique<SilentAds>(); });
    AdController_CPP::init();
    return dynamic_cast<SilentAds&>(*PluginManager::instance().loadPlugin("AdsAdmob"));
}

TEST(Ads, OnlyLogUntilThePluginLoadsAndThenSetItUpOnce)
{
    HeadlessHost host;
    AdController_CPP::init();
    AdController_CPP::showBannerAd();
    AdController_CPP::hideBannerAd();
    AdController_CPP::showFullScreenAd();
    EXPECT_EQ(host.log.count("admob not initialed"), 3);

    SilentAds& ads = startSilentAds();
    AdController_CPP::init();
    EXPECT_THAT(ads.configured, ElementsAre(AdsInfo{{"AdmobID", configuration::bannerAdUnit},
                                                    {"AdmobID_FS", configuration::fullScreenAdUnit}}));
    EXPECT_FALSE(ads.debug);

    AdController_CPP::showBannerAd();
    AdController_CPP::hideBannerAd();
    EXPECT_THAT(ads.shown, ElementsAre(banner));
    EXPECT_THAT(ads.hidden, ElementsAre(banner));

    ads.adsListener()->onPlayerGetPoints(nullptr, 5);
    ads.adsListener()->onPlayerGetPoints(&ads, 7);
    // Points reported without a plugin are not spent: the total is 7, not 12.
    EXPECT_EQ(ads.spent, 7);
}

TEST(Ads, AFullScreenAdTimesOutUnlessItIsReportedOrItsSceneEnds)
{
    HeadlessHost host;
    host.show();
    SilentAds& ads = startSilentAds();

    AdController_CPP::showFullScreenAd();
    EXPECT_THAT(ads.shown, ElementsAre(fullScreen));
    // A report about a banner must not stop the clock of the full-screen advertisement: it is
    // still up after 7.9 s and hidden by 8.1 s.
    ads.reportFromAnotherThread("banner received");
    host.run(7.9F);
    EXPECT_THAT(ads.hidden, IsEmpty());
    host.run(0.2F);
    EXPECT_THAT(std::exchange(ads.hidden, {}), ElementsAre(fullScreen));

    AdController_CPP::showFullScreenAd();
    ads.reportFromAnotherThread("an interstitial was received");
    host.run(9);
    AdController_CPP::showFullScreenAd();
    // Replacing the scene drops the pending time limit, so 9 more seconds hide nothing.
    host.show();
    host.run(9);
    EXPECT_THAT(ads.hidden, IsEmpty());
}

TEST(Ads, TheDesktopsNetworkReportsInTime)
{
    GameHost game;
    game.show();
    AdController_CPP::showFullScreenAd();
    game.run(9);
    EXPECT_TRUE(game.log.contains("msg : interstitial shown"));
    EXPECT_FALSE(game.log.contains("ads: hide"));
}

} // namespace
