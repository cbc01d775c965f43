/*
 * Answers ad requests without showing anything: each call goes to the debug log. Showing, hiding
 * and spending points also report a result to the listener before they return, so a listener is
 * called back from inside the request.
 */
#include "host/loggingAds.h"

#include "core/log.h"

namespace desktop {

using namespace engine;
using namespace platform;

namespace {

const char* kindOf(const AdsInfo& info)
{
    // A missing type, or one other than "2", counts as a banner.
    const auto type = info.find("AdmobType");
    return type != info.end() && type->second == "2" ? "interstitial" : "banner";
}

} // namespace

void LoggingAds::setDebugMode(bool debug)
{
    log::debug("ads: debug mode {}", debug ? "on" : "off");
}

void LoggingAds::configDeveloperInfo(const AdsInfo& info)
{
    for (const auto& [key, value] : info)
        log::debug("ads: {} is {}", key, value);
}

void LoggingAds::showAds(const AdsInfo& info, AdsPosition position)
{
    log::debug("ads: show {} at {}", kindOf(info), static_cast<int>(position));
    report(AdsResult::Shown, fmt::format("{} shown", kindOf(info)));
}

void LoggingAds::hideAds(const AdsInfo& info)
{
    log::debug("ads: hide {}", kindOf(info));
    report(AdsResult::Dismissed, fmt::format("{} dismissed", kindOf(info)));
}

void LoggingAds::spendPoints(int points)
{
    log::debug("ads: spend {} points", points);
    report(AdsResult::PointsSpent, "points spent");
}

void LoggingAds::report(AdsResult result, std::string_view message) const
{
    // With no listener set, the result is dropped.
    if (adsListener())
        adsListener()->onAdsResult(result, message);
}

} // namespace desktop
