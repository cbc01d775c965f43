#pragma once

/// Starts the ad plug-in, and shows and hides its ads. Without the plug-in every call only logs.
class AdController_CPP {
public:
    AdController_CPP() = delete;

    /// Does nothing once the plug-in is loaded.
    static void init();

    static void showBannerAd();
    static void hideBannerAd();

    /// The ad is taken down again if the plug-in says nothing of it in time.
    static void showFullScreenAd();
};
