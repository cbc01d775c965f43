#pragma once

#include <string>
#include <vector>

/// The saved progress as the records screen tells it.
class Statistics {
public:
    /// Reads the progress for the cars, stages and handbook entries that the section in force names.
    Statistics();

    /// Sends every best score and every achievement again, since the player may have been signed out when
    /// they were earned.
    void resubmit() const;

    /// In the device's language.
    std::vector<std::string> lines() const;

private:
    struct StageRecords {
        std::string name;

        /// In metres, in the order of the cars.
        std::vector<int> byCar;
        int best = 0;
    };

    void readRecords();
    float carPercentage() const;
    std::vector<std::string> stageLines() const;
    std::vector<std::string> carLines() const;

    std::vector<std::string> cars_;
    std::vector<StageRecords> stages_;
    std::vector<std::string> achievements_;
    int bestDistance_ = 0;
    int bestPoint_ = 0;
    float handbookPercentage_ = 0;
    float achievementPercentage_ = 0;
};
