/*
 * Covers a race as a whole: replays, animations, loading, the score text, settings beyond their
 * limits, and its course from the first metre to the handover to the result screen. Tests that
 * need their own options create a GameHost themselves, and those that compare several hosts run
 * each in its own process, because CommonData, caches and the stage are shared within one. The
 * others use the OpenRoad fixture under the name Race.
 */
#include "openRoad.h"

#include "core/store.h"
#include "foundation/savedKeys.h"
#include "race/carsLesson.h"
#include "render/spriteFrameCache.h"
#include "render/textureCache.h"
#include "screens/congratulations.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace engine;
using support::GameHost;
using testing::Contains;
using testing::StartsWith;

using Race = OpenRoad;

namespace {

/// Drives a hard stage with swaying magnets, and tells where everything has ended up.
std::string storyOfRace(std::uint64_t seed)
{
    GameHost host({.host = {.seed = seed, .verbose = false}});
    host.startRace("Kestra", 3, "Ezzelby");
    const CarsRun& race = *support::findInScene<CarsRun>();
    const Vec2 left = race.magnet1->position();
    host.press(left);
    // Ends early when the race is over. The finger stays down throughout and depends on the frame
    // number alone, so every seed gets the same touches for as long as its race lasts.
    for (int frame = 0; frame < 1500 && !race.stopped; ++frame) {
        host.drag(left + Vec2::fromAngle(static_cast<float>(frame) / 40) * 120);
        host.step();
    }
    // Hexadecimal floats show every bit, so that even the smallest drift between two runs makes
    // the stories differ.
    std::string story = fmt::format("{:a} {}", race.result.distance, race.result.destroyedCars);
    for (const Ref<Node>& car : race.allCars) {
        story += fmt::format(" {:a},{:a},{:a}", car->position().x, car->position().y,
                             CarsRun::CarCommonData::of(*car)->hp);
    }
    return story;
}

} // namespace

TEST(RaceReplay, TheSameSeedAndTouchesGiveTheSameRace)
{
    const support::TemporaryFolder folder;
    const auto tell = [&folder](std::uint64_t seed) {
        // A process of its own keeps one race from inheriting anything from the last. Its memory
        // is gone when it ends, so the story comes back through a file, which the next call
        // overwrites.
        EXPECT_TRUE(support::inOwnProcess([&] { folder.write("story", storyOfRace(seed)); }));
        std::ifstream file(folder.path() / "story");
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string story = tell(7);
    EXPECT_EQ(tell(7), story);
    // Without this, a story that ignored the seed would pass as well.
    EXPECT_NE(tell(8), story);
}

TEST(RaceAnimations, TakeTheirFramesInOrderUntilOneIsMissing)
{
    GameHost host;
    // However long the order, an animation stops at sixteen frames, here all of number 2.
    const std::vector<int> sixteen(16, 2);
    std::string endless;
    for (int i = 0; i < 200; ++i)
        endless += "2,";

    // An empty order, or one that starts with -1, means all six frames in turn. Later on, -1 ends
    // the list, as does a number without a frame: "1,99,2" keeps just the 1. A missing frame right
    // at the start gives an empty animation, not the six.
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {"", {1, 2, 3, 4, 5, 6}},
        {"-1,2", {1, 2, 3, 4, 5, 6}},
        {"3,1,2", {3, 1, 2}},
        {"1,2,", {1, 2}},
        {"2,-1,3", {2}},
        {"1,99,2", {1}},
        {"99", {}},
        {endless, sixteen},
    };
    for (const auto& [order, numbers] : cases) {
        const Ref<Animation> animation =
            CarsRun::loadAnimes("cast/morvo.plist", "morvo_%d.png", order, 0.25F);
        std::vector<Ref<SpriteFrame>> expected;
        for (const int number : numbers)
            expected.emplace_back(spriteFrames().find(fmt::format("morvo_{}.png", number)));
        EXPECT_TRUE(animation->frames == expected) << order;
        EXPECT_EQ(animation->delay, 0.25F);
    }
}

TEST(RaceLoading, GoesOnPastAMissingPictureAndSavesMemoryAtNight)
{
    GameHost host({.settings = {{"Scene_Data_Dulmaro", "Back_Scene_Name", "lost_%d.png"}}});
    host.startRace("Bolvane", 1, "Dulmaro");
    // The %d is filled in from 1, so this is the first picture that cannot be found. The race must
    // start all the same.
    EXPECT_TRUE(host.log.contains("lost_1.png"));
    // Rgba4444 takes 16 bits a pixel, half of Rgba8888. The smaller format may apply to the race's
    // own loading only, so the default has to be back afterwards.
    EXPECT_EQ(textures().load("imgs/bolvane_shield.png")->format(), PixelFormat::Rgba4444);
    EXPECT_EQ(textures().defaultFormat(), PixelFormat::Rgba8888);
}

namespace {

struct ScoreCase {
    Language language;
    bool lesson;
    std::string score;
};

void expectScoreAtTheStart(const ScoreCase& test)
{
    GameHost host({.host = {.language = test.language, .verbose = false}});
    if (test.lesson) {
        host.show();
        commonData().lessonNumber = 1;
        // The lesson's scene is created in the callback, once its pictures are loaded, and so
        // appears only after some frames, which await() lets pass.
        CarsLesson::loadTextures([] { stage().replaceScene(CarsLesson::createScene()); });
        const CarsLesson& lesson = host.await<CarsLesson>();
        host.run(1);
        ASSERT_TRUE(lesson.dialog->isVisible());
    } else {
        host.startRace("Quillet", 1, "Ostrevant_Easy");
        // Below one metre the score still reads 0, so the text checked is the one from the very
        // start.
        ASSERT_LT(support::findInScene<CarsRun>()->result.distance, 1);
    }
    EXPECT_THAT(support::shownTexts(), Contains(test.score));
}

} // namespace

TEST(RaceScore, SpeaksThePlayersLanguageBeforeTheFirstMetre)
{
    const std::vector<ScoreCase> cases{
        {Language::English, false, "0m\nWrecks:0"},
        {Language::Japanese, false, "0m\n撃破:0"},
        {Language::Chinese, false, "0米\n撞毁:0"},
        // The lesson's road stands still through its opening talk, with the score as it was set up.
        {Language::Japanese, true, "0m\n撃破:0"},
    };
    // Each language needs a host of its own. The process reports a failure inside it through its
    // result, and the expected text tells which case it was.
    for (const ScoreCase& test : cases)
        EXPECT_TRUE(support::inOwnProcess([&test] { expectScoreAtTheStart(test); })) << test.score;
}

TEST(RaceSettings, OutOfTheirLimitsAreLoggedByNameAndDoNoHarm)
{
    const std::vector<std::pair<const char*, double>> faults{
        {"HP_Bar_Strip_CNT", 1},
        {"Round_Gradient_Direction_CNT", 0},
        {"Round_Gradient_Sector_Points", 1e9},
        {"Explode_Impulse", 0},
        {"Lunatic_Plus_Dist", 0},
        {"Wispel_Bullet_Times", 0},
        {"Wispel_Bullet_Radius", 0},
        {"Zendo_Move_Point_CNT", -4},
        {"First_Truck_Row", 40},
        {"Standard_DT", 0},
        {"Max_Rate", -3e9},
        {"News_CNT", 3},
    };
    support::GameOptions options{.settings = {{"Scene_Data_Dulmaro", "Ombe_Spawn_Dist", 5.0},
                                              {"Scene_Data_Dulmaro", "Wispel_Dist", 10.0},
                                              {"carsRun", "Wispel_Time", 0.1},
                                              {"Car_Data_Bolvane_Lv1", "Light1_Top_CNT", 1000.0}}};
    // Added in a loop, so that the same list serves to set the faults and to look for their names
    // in the log.
    for (const auto& [key, value] : faults)
        options.settings.push_back({"carsRun", key, value});
    GameHost host(options);
    host.startRace("Bolvane", 1, "Dulmaro");

    CarsRun& race = *support::findInScene<CarsRun>();
    // Makes the first kind a truck and queues it. An entry of 0 means kind 0 in the lanes of its
    // own record.
    commonData().stage.enemies.at(0).truckLevel = 1;
    race.spawnQueue.push_back(0);
    host.run(1);
    // Faulty numbers do harm only where they are used, so the car is flung sideways at great speed
    // and a picture is drawn as well.
    race.myCar->body()->setVelocity({3000, 0});
    host.run(0.5F);
    host.picture();

    // Every fault has to be logged under its own key; one general message would not do.
    for (const auto& [key, value] : faults)
        EXPECT_THAT(host.log.problems(), Contains(testing::HasSubstr(key)));
    EXPECT_TRUE(host.log.contains("Top_CNT of 1000"));
}

TEST_F(Race, CountsItsDistanceAndShowsItWithTheHitPoints)
{
    start({{"Dist_Rate", distRate}});
    const float before = race->result.distance;
    commonData().car.speed = metreAFrame;
    host->run(5);
    // A speed of 600 with a Dist_Rate of 10 makes 60 metres a second, so 5 s add 300.
    EXPECT_NEAR(race->result.distance, before + 300, 0.1);
    EXPECT_THAT(support::shownTexts(),
                Contains(StartsWith(fmt::format("{}m\n", static_cast<int>(race->result.distance)))));

    // The road has wrapped round, so it still covers the screen.
    const Node& road = **std::ranges::min_element(race->children(), {},
                                                  [](const Ref<Node>& node) { return node->zOrder(); });
    EXPECT_LE(road.position().y, 0);
    EXPECT_GE(road.position().y, -race->parts.halfRoadHeight);

    // Two points on the hit point bar, near its two ends. At full health the far one is green.
    // With half the points gone the bar no longer reaches it, and what is left at the near end has
    // turned red.
    const Vec2 emptyEnd{152, 1162};
    const Vec2 fullEnd{480, 1162};
    EXPECT_TRUE(support::isNear(host->pixel(fullEnd), {0, 255, 50}));
    race->setDamage(&car(), dataOf(car()).hp / 2, true);
    host->step();
    EXPECT_TRUE(support::isNear(host->pixel(emptyEnd), {255, 0, 0}));
    EXPECT_FALSE(support::isNear(host->pixel(fullEnd), {0, 255, 50}));
}

TEST_F(Race, EndsWithTheLastHitPointAndHandsOverOnce)
{
    start({{"Game_Over_Time", 0.5}});
    commonData().car.speed = 500;
    kind("Tuffet").speed = 200;
    Node& enemy = put("Tuffet", {700, 900});
    // An arbitrary rate, which the end of the race must write to the store for the next one.
    race->lunaRate = 77;
    race->setDamage(&car(), 1e6F, true);
    host->step();

    EXPECT_EQ(race->myCar, nullptr);
    EXPECT_EQ(explosions(), 1);
    EXPECT_FALSE(commonData().raceRunning);
    // With the road at a standstill the enemy moves at its own 200, and nothing of the road's 500
    // is taken off.
    EXPECT_TRUE(isAt(enemy.body()->velocity(), {0, 200}));

    const float distance = race->result.distance;
    const float time = race->result.time;
    const Vec2 magnet = race->magnet1->position();
    host->press(magnet);
    host->drag(magnet + Vec2{0, 80});
    host->run(0.4F);
    // A second end must not start the wait of 0.5 s again. About 0.4 s have passed, so the picture
    // is due within the next 0.15 s; a fresh wait would miss that.
    race->gameOver(false);
    EXPECT_EQ(race->magnet1->position(), magnet);
    EXPECT_EQ(race->result.distance, distance);
    EXPECT_FALSE(commonData().raceScreenshot);

    ASSERT_TRUE(host->runUntil([] { return bool(commonData().raceScreenshot); }, 0.15F));
    EXPECT_EQ(commonData().raceScreenshot->contentSize(), (Size{2208, 1242}));
    // The clock runs on through the wait, although the distance has stopped.
    EXPECT_NEAR(race->result.time - time, 0.5, 0.05);
    host->await<CongratulationsLayer>(0.1F);
    EXPECT_EQ(store().getInt(saved::lunaRate), 77);
}

TEST_F(Race, NeedsNoLoaderForARetry)
{
    start();
    // With both caches emptied, the new race has to load all that it shows by itself, including
    // the warning for a queued enemy.
    spriteFrames().clear();
    textures().clear();
    restart();
    kind("Tuffet").needWarning = 1;
    queue("Tuffet");
    host->step();
    EXPECT_NE(showing(*race, "warning1.png"), nullptr);
    EXPECT_THAT(host->log.problems(), testing::Not(Contains(testing::HasSubstr("frame"))));
}

TEST_F(Race, PausesWhenThePlayerComesBackToIt)
{
    start();
    commonData().pauseRequested = true;
    host->step();
    EXPECT_TRUE(race->isWaitingForTap());
    // The request is used up by the pause, so it cannot stop the race a second time.
    EXPECT_FALSE(commonData().pauseRequested);
}
