// Takes the README's pictures from the real game, headless at 1280 x 720: `tools/pictures` runs it.

#include "child.h"
#include "foundation/commonData.h"
#include "race/carsRun.h"
#include "screens/carHandbook.h"
#include "screens/carSelect.h"
#include "screens/selectionHandOver.h"
#include "screens/startGame.h"
#include "support/autopilot.h"
#include "support/gameHost.h"

#include <filesystem>
#include <iostream>

using namespace engine;
using support::GameHost;

namespace {

/// A player's way through the first few screens, then a race by day and one by night. Each is taken in a
/// process of its own, since the game keeps its state for the life of the process.
struct Shot {
    std::string file;
    std::function<void(GameHost&)> reach;
};

void race(GameHost& game, std::string_view car, std::string_view stageName, float seconds)
{
    game.startRace(car, 3, stageName);
    // Steered as a player steers, so that the picture shows the car out in the traffic.
    support::Autopilot pilot(game);
    pilot.drive({.mostSeconds = seconds});
}

const std::vector<Shot> shots{
    {"title.png",
     [](GameHost& game) {
         game.show(StartGameLayer::createScene());
         game.run(2);
     }},
    {"race-day.png", [](GameHost& game) { race(game, "Quillet", "Ostrevant", 25); }},
    {"race-night.png", [](GameHost& game) { race(game, "Vostrel", "Ezzelby", 25); }},
    {"selection.png",
     [](GameHost& game) {
         handOverToSelection(*stage().runningScene());
         game.await<CarSelectLayer>();
         game.run(1.5F);
     }},
    {"handbook.png",
     [](GameHost& game) {
         game.show(CarHandbook::createScene());
         game.run(1);
     }},
};

bool take(const Shot& shot, const std::filesystem::path& folder)
{
    bench::Child child([&] {
        GameHost game({.host = {.verbose = false}});
        shot.reach(game);
        game.savePicture(folder / shot.file);
        return std::string();
    });
    return child.finish().has_value();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: lodestone_pictures FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int failed = 0;
    for (const Shot& shot : shots) {
        const bool taken = take(shot, folder);
        std::cerr << (taken ? "took " : "could not take ") << (folder / shot.file).string() << '\n';
        failed += taken ? 0 : 1;
    }
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
