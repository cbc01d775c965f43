/*
 * Checks how stage, enemy and car settings become records. The first test turns a table of rows
 * into one stage with an enemy for each row, reads that stage for the row's car and compares the
 * fitted speed, rate and warning. The second starts a whole game to look at the enemies read at
 * launch, and then reads a car with settings out of range.
 */
#include "foundation/records.h"
#include "foundation/commonFuncs.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

namespace {

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields stand in the order that a row reads.
struct Fitting {
    // Also serves as the enemy's name and as part of its section's name, so it must be unique and
    // turns up in log lines.
    const char* rule;
    float carSpeed;
    double relative, speed, truckLevel, toughness, special;
    float fittedSpeed;
    int rate, warning;
};

// For a standard speed of 10, a least relative speed of 3, a rate of 100 and a car of toughness 10.
constexpr Fitting fittings[] = {
    {"as fast as the car", 10, 0, 10, 0, 0, 0, 7, 100, 0},
    {"a little faster", 10, 0, 12, 0, 0, 0, 13, 100, 0},
    {"met more often by a fast car", 12, 0, 6, 0, 0, 0, 6, 150, 0},
    {"as fast as the standard car", 20, 0, 10, 0, 0, 0, 10, 100, 0},
    {"relative to the car", 12, 1, 2, 1, 99, 0, 14, 100, 0},
    {"a crushing truck from behind", 10, 0, 20, 1, 20, 0, 20, 100, 1},
    {"a tough truck from behind", 10, 0, 20, 1, 19, 0, 20, 100, 0},
    {"a truck with a special from behind", 10, 0, 20, 1, 0, 4, 20, 100, 1},
    {"a crushing truck ahead", 10, 0, 2, 1, 20, 0, 2, 100, 0},
};

} // namespace

TEST(Records, AStageIsFittedToTheCar)
{
    std::vector<support::SettingChange> changes{{"Scene_Data_S", "Enimy_CNT", 1.0 * std::size(fittings)},
                                                {"Scene_Data_S", "Item_Spawn_Rate_Levels_CNT", 99.0},
                                                {"Scene_Data_S", "Item_Spawn_Rate_1", 7.0}};
    // The settings number their enemies from 1, while the records are read back from index 0 in
    // the same order.
    for (int number = 1; const Fitting& row : fittings) {
        const std::string section = fmt::format("Enimy_Data_{}", row.rule);
        changes.insert(changes.end(), {{"Scene_Data_S", fmt::format("Enimy_{}", number++), row.rule},
                                       {section, "Speed_Ralative", row.relative},
                                       {section, "Speed", row.speed},
                                       {section, "Truck_Level", row.truckLevel},
                                       {section, "Toughness", row.toughness},
                                       {section, "Check_Func", row.special},
                                       {section, "Produce_Rate", 100.0}});
    }
    const support::ContentCopy content(changes);
    support::HeadlessHost host({.assetFolder = content.path(), .verbose = false});
    // Reads the stage anew on every call, as the fitted values depend on the car's speed.
    const auto stageFor = [](float speed, bool scalesItemRates = true) {
        return readStage("S", true, {.speed = speed, .toughness = 10}, {3, 10, scalesItemRates});
    };

    for (std::size_t i = 0; const Fitting& row : fittings) {
        const CommonData::aiCarData enemy = stageFor(row.carSpeed).enemies.at(i++);
        EXPECT_EQ(std::tuple(enemy.speed, enemy.produceRate, enemy.needWarning),
                  std::tuple(row.fittedSpeed, row.rate, row.warning))
            << row.rule;
    }
    // At the standard speed of 10 the difference to this enemy is 0 and cannot be divided by, so
    // the rate stays at 100 and the setting is reported.
    EXPECT_TRUE(host.log.contains("Assert failed: bad setting for enimy as fast as the standard car"));
    // The settings ask for 99 levels, and the record stops at 32.
    EXPECT_EQ(stageFor(12).itemLevels.size(), 32U);
    // 7 * 12 / 10 is 8.4, kept as 8. Without scaling the rate stays at 7.
    EXPECT_EQ(stageFor(12).itemLevels[0].rate, 8);
    EXPECT_EQ(stageFor(12, false).itemLevels[0].rate, 7);
}

TEST(Records, TheLaunchReadsTheSummonedKindsAndACarHasAtMostFourLights)
{
    const std::string car = "Car_Data_Bolvane_Lv1";
    support::GameHost game({{{"Loading", "Zendo_Shoukan_CNT", 2.0},
                             {"Loading", "Zendo_Shoukan_1", "A"},
                             {"Loading", "Zendo_Shoukan_2", "B"},
                             {"Enimy_Data_B", "HP", 4.5},
                             {"Enimy_Data_B", "Enemy_No", 3.0},
                             {car, "Item_Rate_Arg", 0.0},
                             {car, "Light_CNT", 9.0},
                             {car, "Light4_Position", "(12.5,-3)"}}});
    // Summoned kinds are numbered from 1000, so 1001 is the second, B, and 1002 is past the end.
    const CommonData::aiCarData* second = commonData().enemyRecord(1001);
    // Ends the test here on null, as the next lines read through the pointer.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->hp, 4.5F);
    EXPECT_EQ(second->enemyNumber, 0) << "summoned kinds have no handbook entry";
    EXPECT_EQ(commonData().enemyRecord(1002), nullptr);

    const CommonData::myCarData record = readCarRecord("Bolvane", 1);
    // A factor of 0 in the settings is read as 1.
    EXPECT_EQ(record.itemRateFactor, 1);
    // The count of 9 is cut to the four lights a record holds; the fourth is `Light4` in the
    // settings and index 3 here.
    EXPECT_EQ(record.lightCount, 4);
    EXPECT_EQ(record.lights[3].position, (engine::Vec2{12.5F, -3}));
}
