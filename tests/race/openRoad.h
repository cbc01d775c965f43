#pragma once

#include "foundation/commonFuncs.h"
#include "stillRoad.h"

/// A still road that a test can set moving, or turn into another stage.
class OpenRoad : public StillRoad {
protected:
    /// With these, the race covers one metre a frame.
    static constexpr double distRate = 10;
    static constexpr float metreAFrame = 600;

    /// By default with a driver whose ability has no timer, which would outlive its being switched off.
    void start(const std::map<std::string, double>& numbers = {}, std::string_view driver = "Quillet",
               int level = 1)
    {
        StillRoad::start(numbers, driver, level);
    }

    /// Builds the race again from CommonData, as a retry does.
    void restart();

    /// Queues a kind, as a lesson does, for these lanes or those of its record.
    void queue(std::string_view name, int lanes = 0);

    /// Sends an enemy into the player's car from ahead, and runs until it has hit.
    engine::Sprite& crashInto(std::string_view name, float speed);

    void driveTo(float metres);
    void tapPauseButton();
    void openPauseSheet();
    void closePauseSheet();

    std::vector<engine::Node*> enemies() const;
    int explosions() const;
    static float setting(std::string_view key) { return CommonFuncs::getSettingNumber(key); }
    static bool hasMet(std::string_view numberKey);
};
