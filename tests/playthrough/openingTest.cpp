#include "race/carsRun.h"
#include "support/autopilot.h"
#include "support/gameHost.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

/// Where the opening's toads are behind the car: they stand along both walls to 460 m and in the
/// middle lane from 60 to 420 m, so that a steered car must stop in the second or fourth lane between them.
constexpr float openingMetres = 480;

/// The game runs once in a process, so each seed is a test of its own.
class Opening : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Opening, ASteeredCarWaitsBetweenTheToadsOfTheWallsAndOfTheMiddle)
{
    GameHost game({.host = {.seed = GetParam(), .verbose = false}});
    game.startRace("Bolvane", 1, "Ostrevant_Easy");
    Autopilot pilot(game);
    const Autopilot::Outcome outcome = pilot.drive({.mostSeconds = 20});
    const CarsRun* race = Autopilot::runningRace();
    ASSERT_TRUE(race);
    EXPECT_FALSE(race->stopped) << "swallowed at " << outcome.metres << " m";
    EXPECT_GT(outcome.metres, openingMetres);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Opening, testing::Values(1, 2, 3, 4));

} // namespace
