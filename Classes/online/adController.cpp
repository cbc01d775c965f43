/*
 * Wraps the AdMob plug-in in static calls that share the plugin pointer. init loads and configures
 * it; the other calls go through requirePlugin and do nothing but log until it is there. A
 * full-screen ad starts a timer on the running scene that hides the ad, and the listener stops
 * that timer when a message about such an ad arrives.
 */
#include "online/adController.h"

#include "ads/adsPlugin.h"
#include "core/log.h"
#include "core/worker.h"
#include "online/configuration.h"
#include "scene/stage.h"

using namespace engine;
using namespace platform;

namespace {

constexpr const char* timeoutTimer = "FullScreenAdTimeout";
constexpr float timeoutSeconds = 8;

// The numbers go to the plug-in as text, so FullScreen is sent as "2".
enum class AdType { Banner = 1, FullScreen = 2 };

class MyAdsListener final : public AdsListener {
public:
    void onAdsResult(AdsResult code, std::string_view message) override
    {
        // Only the message is looked at, not the code, so a reported failure that contains this
        // word ends the wait just as a success does.
        if (message.find("interstitial") != std::string_view::npos) {
            worker().runOnMainThread([] {
                if (Scene* scene = stage().runningScene())
                    scene->unschedule(timeoutTimer);
            });
        }
        log::debug("OnAdsResult, code : {}, msg : {}", static_cast<int>(code), message);
    }

    void onPlayerGetPoints(AdsPlugin* ads, int points) override
    {
        log::debug("Player get points : {}", points);
        if (ads)
            ads->spendPoints(points);
    }
};

// Static, because the plug-in is given its address and may call it long after init has returned.
MyAdsListener _listener;

/// The plug-in manager owns it.
AdsPlugin* plugin = nullptr;

bool requirePlugin()
{
    if (!plugin)
        log::debug("admob not initialed");
    return plugin != nullptr;
}

AdsInfo describe(AdType type)
{
    return {{"AdmobType", std::to_string(static_cast<int>(type))}, {"AdmobSizeEnum", "1"}};
}

} // namespace

void AdController_CPP::init()
{
    if (plugin)
        return;
    plugin = dynamic_cast<AdsPlugin*>(PluginManager::instance().loadPlugin("AdsAdmob"));
    // The cast also gives null for a plug-in of another type; a later init then tries again.
    if (!plugin)
        return;
    plugin->configDeveloperInfo(
        {{"AdmobID", configuration::bannerAdUnit}, {"AdmobID_FS", configuration::fullScreenAdUnit}});
    plugin->setAdsListener(&_listener);
    plugin->setDebugMode(false);
}

void AdController_CPP::showBannerAd()
{
    if (requirePlugin())
        plugin->showAds(describe(AdType::Banner), AdsPosition::Bottom);
}

void AdController_CPP::hideBannerAd()
{
    if (requirePlugin())
        plugin->hideAds(describe(AdType::Banner));
}

void AdController_CPP::showFullScreenAd()
{
    if (!requirePlugin())
        return;
    plugin->showAds(describe(AdType::FullScreen), AdsPosition::Bottom);
    if (Scene* scene = stage().runningScene())
        scene->scheduleOnce(timeoutTimer, timeoutSeconds,
                            [] { plugin->hideAds(describe(AdType::FullScreen)); });
}
