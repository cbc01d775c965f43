#include "foundation/application.h"
#include "foundation/designSpace.h"
#include "host/frameLoop.h"
#include "race/carsRun.h"
#include "support/gameHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace support;

/// A little more than the pause sheet takes to slide in or out.
constexpr float sheetSlide = 1.1F;

/// Far longer than a frame takes, even under the sanitizers on a busy machine.
constexpr Uint32 watchdogMilliseconds = 10'000;

void pushWindowEvent(SDL_WindowEventID what)
{
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

void closeWindow()
{
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

TEST(Lifecycle, TheApplicationIsMadeOnceAndOpensAViewIfThereIsNone)
{
    const TemporaryFolder saves;
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Stage bare({LODESTONE_ASSETS, saves.path(), Language::English, [] { return 1; }});

    initialiseApplication(nullptr, nullptr);
    const Application* first = &Application::instance();
    initialiseApplication(nullptr, nullptr);
    EXPECT_EQ(&Application::instance(), first);

    ASSERT_TRUE(Application::instance().didFinishLaunching());
    EXPECT_STREQ(SDL_GetWindowTitle(bare.view()->window()), "My Game");
    EXPECT_EQ(bare.visibleRect().size, designSize);
}

TEST(Lifecycle, TheBackgroundStopsTheGameAndOnlyARunningRaceComesBackPaused)
{
    GameHost game;
    game.activity.enterBackground();
    game.activity.enterForeground();
    EXPECT_FALSE(commonData().pauseRequested);

    game.startRace("Bolvane", 1, "Ostrevant_Easy");
    CarsRun& race = game.await<CarsRun>();
    const auto awayAndBack = [&game] {
        game.activity.enterBackground();
        EXPECT_FALSE(stage().isAnimating());
        game.activity.enterForeground();
        game.run(sheetSlide);
    };
    awayAndBack();
    EXPECT_TRUE(race.parts.isOptionOpen());

    // Left again under the sheet, the race runs on once the sheet is closed.
    awayAndBack();
    const auto isReturnButton = [](Node& node) { return node.name() == "pause_return_cn"; };
    game.tap(*findNodes(race, isReturnButton).at(0));
    game.run(2 * sheetSlide);
    EXPECT_FALSE(race.parts.isOptionOpen());

    // A window may give the focus again to a game that never lost it: that is no return.
    game.activity.enterForeground();
    game.step();
    EXPECT_FALSE(race.parts.isOptionOpen());
}

TEST(Lifecycle, TheWindowsFocusTakesTheGameToTheBackgroundAndBack)
{
    GameHost game({.host = {.width = 320, .height = 180}});
    const auto framesWith = [&game](SDL_WindowEventID event) {
        const std::uint64_t before = stage().frameNumber();
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_WINDOWEVENT);
        pushWindowEvent(event);
        SDL_TimerID watchdog = 0;
        if (event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            stage().runningScene()->scheduleOnce("close", 0, closeWindow);
            // A game that never comes back draws no frame to run that timer: close it after a while.
            watchdog = SDL_AddTimer(
                watchdogMilliseconds,
                [](Uint32, void*) -> Uint32 {
                    closeWindow();
                    return 0;
                },
                nullptr);
        } else {
            closeWindow();
        }
        desktop::FrameLoop(game.activity).run();
        SDL_RemoveTimer(watchdog);
        return stage().frameNumber() - before;
    };
    game.show();
    for (const SDL_WindowEventID away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        EXPECT_EQ(framesWith(away), 0U);
        EXPECT_GT(framesWith(SDL_WINDOWEVENT_FOCUS_GAINED), 0U);
    }
    EXPECT_EQ(game.log.count("activity paused"), 2);
}

} // namespace
