#pragma once

#include "ads/pluginManager.h"

namespace platform {

class AdsPlugin;

using AdsInfo = std::map<std::string, std::string>;

enum class AdsPosition { Bottom = 4 };
enum class AdsResult { Shown = 1, Dismissed = 2, PointsSpent = 3 };

/// Hears from a plug-in, on a thread of the plug-in's choosing.
class AdsListener {
public:
    virtual void onAdsResult(AdsResult code, std::string_view message) = 0;
    virtual void onPlayerGetPoints(AdsPlugin* ads, int points) = 0;

protected:
    ~AdsListener() = default;
};

/// An ad network. What the maps hold is between the game and the network.
class AdsPlugin : public Plugin {
public:
    virtual void configDeveloperInfo(const AdsInfo& info) = 0;
    virtual void showAds(const AdsInfo& info, AdsPosition position) = 0;
    virtual void hideAds(const AdsInfo& info) = 0;
    virtual void spendPoints(int points) = 0;

    /// The listener is not owned.
    AdsListener* adsListener() const { return listener_; }
    void setAdsListener(AdsListener* listener) { listener_ = listener; }

private:
    AdsListener* listener_ = nullptr;
};

} // namespace platform
