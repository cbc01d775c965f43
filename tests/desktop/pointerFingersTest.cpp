/*
 * Feeds hand-made SDL events to the pointers and compares what a listener on the scene hears, in
 * design coordinates. The first test mixes fingers, the mouse and the copies SDL makes of each as
 * the other; the second resizes the window and checks the corners of the picture in it. Fingers
 * give their place as a fraction of the window and the mouse in window coordinates, both counted
 * down from the top, while the design space counts up from the bottom.
 */
#include "host/pointerFingers.h"
#include "support/headlessHost.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace support;
using namespace testing;

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID screen = 1)
{
    return {.tfinger = {.type = type, .touchId = screen, .fingerId = id, .x = x, .y = y}};
}

SDL_Event button(Uint32 type, int x, int y, Uint32 mouse = 0, Uint8 which = SDL_BUTTON_LEFT)
{
    return {.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}};
}

SDL_Event motion(int x, int y, Uint32 mouse = 0)
{
    return {.motion = {.type = SDL_MOUSEMOTION, .which = mouse, .x = x, .y = y}};
}

TEST(PointerFingers, EachRealFingerAndTheMouseIsOneTouchInTheDesignSpace)
{
    HeadlessHost host;
    std::vector<std::string> heard;
    const auto note = [&heard](const char* what) {
        return [&heard, what](const Touch& touch) {
            heard.push_back(fmt::format("{} {:.0f},{:.0f}", what, touch.location.x, touch.location.y));
            return true;
        };
    };
    host.show().addTouchListener({true, note("down"), note("move"), note("up"), note("cancel")});

    // Equal to 7 in its low 32 bits, so an identifier cut to that width would merge the two
    // fingers.
    constexpr SDL_FingerID sameInTheLowBits = (1LL << 32) + 7;
    desktop::PointerFingers pointers;
    // SDL_TOUCH_MOUSEID marks a finger repeated as a mouse, and SDL_MOUSE_TOUCHID the mouse
    // repeated as a finger. Counting these copies would double a touch.
    for (const SDL_Event& event : {
             motion(5, 5),
             button(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT),
             finger(SDL_FINGERDOWN, 7, 0.25F, 0),
             button(SDL_MOUSEBUTTONDOWN, 320, 0, SDL_TOUCH_MOUSEID),
             finger(SDL_FINGERDOWN, sameInTheLowBits, 0.75F, 1),
             button(SDL_MOUSEBUTTONDOWN, 640, 360),
             motion(642, 361), // a slip, not a move
             finger(SDL_FINGERDOWN, 0, 0.5F, 0.5F, SDL_MOUSE_TOUCHID),
             finger(SDL_FINGERMOTION, 7, 0, 0.5F),
             motion(0, 360, SDL_TOUCH_MOUSEID),
             finger(SDL_FINGERUP, 7, 0, 0.5F),
             button(SDL_MOUSEBUTTONUP, 0, 360, SDL_TOUCH_MOUSEID),
             motion(1280, 720),
             button(SDL_MOUSEBUTTONUP, 1280, 720),
         })
        pointers.handle(event);

    // The design space is 2208 by 1242: a quarter across at the top is 552,1242.
    EXPECT_THAT(heard, ElementsAre("down 552,1242", "down 1656,0", "down 1104,621", "move 0,621", "up 0,621",
                                   "move 2208,0", "up 2208,0"));
    // The second finger was not lifted, so its touch is the one left to cancel.
    stage().cancelAllTouches();
    EXPECT_EQ(heard.back(), "cancel 1656,0");
}

TEST(PointerFingers, LandOnThePictureWhereverAStretchedWindowShowsIt)
{
    HeadlessHost host;
    std::vector<std::string> heard;
    const auto note = [&heard](const Touch& touch) {
        heard.push_back(fmt::format("{:.0f},{:.0f}", touch.location.x, touch.location.y));
        return true;
    };
    host.show().addTouchListener({true, note, {}, note, {}});

    struct Case {
        int width;
        int height;
        Rect picture;
    };
    desktop::PointerFingers pointers;
    // The picture keeps 16:9 and sits in the middle. A width of 900 makes it 506 high, and 97 of
    // the remaining 194 go below it.
    for (const auto& [width, height, picture] : {Case{1280, 720, {{0, 0}, {1280, 720}}},
                                                 {900, 700, {{0, 97}, {900, 506}}},
                                                 {1200, 400, {{244, 0}, {711, 400}}}}) {
        SDL_SetWindowSize(stage().view()->window(), width, height);
        EXPECT_EQ(stage().view()->viewport(), picture) << width << "x" << height;

        // From the picture's top left corner to its bottom right one, in the window's own coordinates.
        const auto at = [windowHeight = height](float x, float y) {
            // At 900x700 the picture's top is 603 up from the bottom, which is 97 down from the
            // window's top.
            return std::pair{static_cast<int>(x), windowHeight - static_cast<int>(y)};
        };
        const auto [left, top] = at(picture.left(), picture.top());
        const auto [right, bottom] = at(picture.right(), picture.bottom());
        pointers.handle(button(SDL_MOUSEBUTTONDOWN, left, top));
        pointers.handle(button(SDL_MOUSEBUTTONUP, right, bottom));
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("0,1242", "2208,0")) << width << "x" << height;
    }
}

} // namespace
