/*
 * Holds keys for whole frames against a running race and a lesson, and checks where the magnets
 * go. Each step updates the fingers first and then the game, so the game's frame follows the keys
 * chosen for it. The first cluster of keys moves magnet1 and the second magnet2. The last test
 * plays the lessons through, choosing its keys anew each frame from what is on the stage.
 */
#include "host/keyboardFingers.h"
#include "core/store.h"
#include "foundation/savedKeys.h"
#include "race/carsLesson.h"
#include "support/gameHost.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace support;
using desktop::KeyboardFingers;
using Keys = KeyboardFingers::Keys;

class Keyboard : public testing::Test {
protected:
    void step(const Keys& keys)
    {
        fingers.update(keys, GameHost::frameTime);
        game.step();
    }

    void hold(const Keys& keys, int frames = 30)
    {
        while (frames-- > 0)
            step(keys);
    }

    CarsRun& startRace()
    {
        game.startRace("Bolvane", 1, "Ostrevant_Easy");
        hold({}, 1);
        return game.await<CarsRun>();
    }

    GameHost game{{.host = {.verbose = false}}};
    KeyboardFingers fingers;
};

TEST_F(Keyboard, SlidesEachMagnetToItsEdgeAndBackHome)
{
    const CarsRun& race = startRace();
    const Vec2 leftHome = race.magnet1->position();
    const Vec2 rightHome = race.magnet2->position();
    const float reach = KeyboardFingers::speed * GameHost::frameTime;

    const Keys keys{{.left = true}, {.down = true}};
    hold(keys, 2);
    EXPECT_NEAR(race.magnet1->position().x, leftHome.x - 2 * reach, 0.1F);
    hold(keys);
    // At an edge the magnet's centre stands half its size from the border, so the whole magnet
    // stays on the screen.
    const Vec2 half = race.magnet1->scaledSize().centre();
    EXPECT_EQ(race.magnet1->position(), (Vec2{half.x, leftHome.y}));
    EXPECT_EQ(race.magnet2->position(), (Vec2{rightHome.x, half.y}));

    // However long the key was held, the way back starts at once.
    hold({}, 1);
    EXPECT_NEAR(race.magnet1->position().x, half.x + reach, 0.1F);
    hold({});
    EXPECT_EQ(race.magnet1->position(), leftHome);
    EXPECT_EQ(race.magnet2->position(), rightHome);

    // Both fingers have lifted, and leave alone what the mouse does.
    const Vec2 dragged = leftHome + Vec2{0, 100};
    game.press(leftHome);
    game.drag(dragged);
    game.release(dragged);
    // Thirty frames without keys would carry the magnet home if a finger still held it.
    hold({});
    EXPECT_EQ(race.magnet1->position(), dragged);
}

TEST_F(Keyboard, TouchesNothingUnderThePauseSheetAndCarriesOnAfterIt)
{
    CarsRun& race = startRace();
    const Vec2 home = race.magnet1->position();
    hold({{.up = true}}, 3);

    int touches = 0;
    Node* spy = Node::create();
    // Counts the touch and answers false, as the count does not fall below zero.
    spy->addTouchListener({.began = [&touches](const Touch&) { return ++touches < 0; }});
    stage().runningScene()->addChild(spy);

    race.parts.pauseGameWithOption();
    const Vec2 left = race.magnet1->position();
    hold({{.up = true}, {.up = true}}, 60);
    fingers.tapCar();
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(race.magnet1->position(), left);

    game.tap(*findNodes(race, [](Node& node) { return node.name() == "pause_return_cn"; }).at(0));
    // The pause caught the magnet away from its home; with no key down it finishes the way back
    // once the sheet has closed.
    hold({}, 90);
    EXPECT_EQ(race.magnet1->position(), home);
}

/// The keys that carry a magnet from its home towards a circle.
KeyboardFingers::Cluster towards(Vec2 offset)
{
    constexpr float far = 100;
    return {.left = (offset.x < -far),
            .right = (offset.x > far),
            .up = (offset.y > far),
            .down = (offset.y < -far)};
}

/// Small nudges, and early.
Keys steer(const Node& car, Vec2 goal)
{
    constexpr float foresight = 0.8F;
    constexpr float slack = 30;
    // Aims by where the car is heading, not only by where it is. With the goal 100 to the right
    // and a velocity of 100 that way, 20 is left, within the slack, and no key is pressed.
    const Vec2 miss = goal - car.position() - car.body()->velocity() * foresight;
    const bool up = miss.y > slack;
    const bool down = miss.y < -slack;
    // Sideways one magnet works alone: the first moves right for a goal on the left, the second
    // moves left for a goal on the right. Up and down move both.
    return {{.right = (miss.x < -slack), .up = up, .down = down},
            {.left = (miss.x > slack), .up = up, .down = down}};
}

TEST_F(Keyboard, PassesBothLessons)
{
    store().setInt(saved::carLevel("Pelko"), 1);
    commonData().lessonNumber = 1;
    commonData().lessonFromMenu = true;
    game.show();
    CarsLesson::loadTextures([] { stage().replaceScene(CarsLesson::createScene()); });
    // The reference keeps the lesson alive once it has left the stage, for the checks at the end.
    const Ref<CarsLesson> lesson = &game.await<CarsLesson>();
    const Vec2 leftHome = lesson->magnet1->position();
    const Vec2 rightHome = lesson->magnet2->position();
    const Vec2 outOfTheLorrysWay{CarsRun::laneX(1), leftHome.y};

    const auto chooseKeys = [&]() -> Keys {
        const Vec2 leftCircle = lesson->leftCircle->position();
        // While the right circle shows, each magnet goes to its own circle. Otherwise the car is
        // steered, once it has a body.
        if (lesson->rightCircle->isVisible())
            return {towards(leftCircle - leftHome), towards(lesson->rightCircle->position() - rightHome)};
        if (!lesson->myCar || !lesson->myCar->body())
            return {};
        return steer(*lesson->myCar, lesson->leftCircle->isVisible() ? leftCircle : outOfTheLorrysWay);
    };

    // 10,800 frames, so that a lesson that gets stuck ends the test instead of running for ever.
    constexpr int mostFrames = 3 * 60 * 60;
    for (int frame = 0; frame < mostFrames && lesson->isOnStage(); ++frame) {
        if (lesson->isWaitingForTap())
            game.tap(stage().visibleRect().centre());
        const auto fairyIsOnScreen = [](const Node& node) {
            return node.position().y < stage().visibleRect().top() - 200;
        };
        if (std::ranges::any_of(lesson->laneCars[3],
                                [&](const Ref<Node>& car) { return fairyIsOnScreen(*car); }))
            fingers.tapCar();
        step(chooseKeys());
    }
    EXPECT_TRUE(store().getBool(saved::lessonCompleted(1))) << "stuck at step " << lesson->currentStep;
    EXPECT_EQ(lesson->currentStep, 11);
}

} // namespace
