#pragma once

#include "ads/adsPlugin.h"

namespace desktop {

/// The desktop's ad network. It draws nothing: it logs what it is asked, and answers at once.
class LoggingAds final : public platform::AdsPlugin {
public:
    void setDebugMode(bool debug) override;
    void configDeveloperInfo(const platform::AdsInfo& info) override;
    void showAds(const platform::AdsInfo& info, platform::AdsPosition position) override;
    void hideAds(const platform::AdsInfo& info) override;
    void spendPoints(int points) override;

private:
    void report(platform::AdsResult result, std::string_view message) const;
};

} // namespace desktop
