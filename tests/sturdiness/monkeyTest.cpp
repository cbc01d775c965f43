#include "core/numbers.h"
#include "foundation/commonData.h"
#include "foundation/commonFuncs.h"
#include "foundation/loadingLayer.h"
#include "foundation/records.h"
#include "race/carsLesson.h"
#include "scene/stage.h"
#include "screens/carHandbook.h"
#include "screens/carManga.h"
#include "screens/carMenu.h"
#include "screens/carStaff.h"
#include "screens/carStaffRoll.h"
#include "screens/carsRank.h"
#include "screens/congratulations.h"
#include "screens/selectionHandOver.h"
#include "screens/startGame.h"
#include "support/gameHost.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

// A monkey plays the whole game: up to five fingers at random places, some of them cancelled, trips to the
// background at any moment and uneven frames. It starts in turn on every screen, follows wherever the game
// takes it, and fails on a crash, a sanitizer finding, a leak, or a screen it cannot leave.
//
// LODESTONE_MONKEY_MINUTES sets the minutes of game time (a few by default), LODESTONE_MONKEY_SEED the seed.

using namespace engine;
using namespace support;

namespace {

double fromEnvironment(const char* name, double fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::stod(text) : fallback;
}

constexpr std::array drivers{"Bolvane", "Varno", "Quillet", "Pelko", "Taveri", "Vostrel", "Kestra"};
constexpr std::array stages{"Ostrevant", "Belkarra", "Calbrenn", "Dulmaro", "Ezzelby"};
constexpr int fingerCount = 5;

std::string typeName(const Node& node)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string readable = status == 0 ? name : typeid(node).name();
    std::free(name);
    return readable;
}

/// What a screen is called in a report: the types of the running scene's layers.
std::string screenName()
{
    std::string name;
    for (const Ref<Node>& child : stage().runningScene()->children()) {
        const std::string type = typeName(*child);
        if (!type.starts_with("engine::"))
            name += (name.empty() ? "" : " + ") + type;
    }
    return name.empty() ? "a scene without layers" : name;
}

class Monkey {
public:
    Monkey(GameHost& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// Game time so far, in seconds.
    double played() const { return played_; }

    void openScreen(int which)
    {
        liftAll();
        if (chance(0.5))
            commonData().setPoint(pick(0, 2'000'000));
        std::string car = drivers[pick(0, drivers.size() - 1)];
        std::string stageName = stages[pick(0, stages.size() - 1)];
        if (chance(0.5))
            stageName += easySuffix;
        // The fairy's car has one level.
        const int level = car == CarsLesson::fairyDriver ? 1 : pick(1, 5);

        switch (which) {
        case 0:
            game_.show(LoadingLayer::createScene());
            break;
        case 1:
            game_.show(CarManga::createScene());
            break;
        case 2:
            game_.show(StartGameLayer::createScene());
            break;
        case 3:
            game_.show(CarMenuLayer::createScene());
            break;
        case 4:
            handOverToSelection(game_.show());
            break;
        case 5:
            game_.show(CarHandbook::createScene());
            break;
        case 6:
            game_.show(CarStaff::createScene());
            break;
        case 7:
            game_.show(CarsRank::createScene());
            break;
        case 8:
            game_.startRace(car, level, stageName);
            break;
        case 9:
        case 10:
            game_.show();
            commonData().lessonNumber = which == 9 ? CarsLesson::drivingLesson : CarsLesson::fairyLesson;
            commonData().lessonFromMenu = chance(0.5);
            CarsLesson::loadTextures([] { stage().replaceScene(CarsLesson::createScene()); });
            break;
        case 11:
            commonData().car = readCarRecord(car, level);
            CommonFuncs::setSceneName("Car_Select");
            commonData().stage = readStage(stageName, !stageName.ends_with(easySuffix), commonData().car,
                                           SpeedRules::read({}));
            game_.show(CongratulationsLayer::createScene({.time = static_cast<float>(pick(0, 300)),
                                                          .distance = static_cast<float>(pick(0, 60'000)),
                                                          .destroyedCars = pick(0, 40),
                                                          .penalty = static_cast<float>(pick(0, 500)),
                                                          .bonus = static_cast<float>(pick(0, 5000)),
                                                          .items = pick(0, 30)}));
            break;
        default:
            game_.show();
            CarStaffRoll::loadTextures([] { stage().replaceScene(CarStaffRoll::createScene()); });
            break;
        }
    }
    static constexpr int screenCount = 13;

    /// One frame of input and one uneven step of time.
    void act()
    {
        if (chance(0.002)) {
            visitBackground();
            return;
        }
        touch();
        float frame = HeadlessHost::frameTime;
        if (chance(0.1))
            frame = uniform(0, 0.1F);
        else if (chance(0.03))
            frame = uniform(0.1F, 1);
        game_.step(frame);
        played_ += std::min(frame, Stage::longestFrame);
        if (chance(0.02))
            game_.picture();
    }

    void liftAll()
    {
        for (int finger = 0; finger < fingerCount; ++finger) {
            if (down_[finger])
                game_.release(*down_[finger], finger);
            down_[finger].reset();
        }
    }

private:
    void touch()
    {
        const int finger = pick(0, fingerCount - 1);
        auto& place = down_[finger];
        if (!place) {
            // Fingers go down now and then, so that most screens see single taps.
            if (chance(0.12)) {
                place = target();
                game_.press(*place, finger);
            }
        } else if (chance(0.03)) {
            stage().touchCancelled(finger);
            place.reset();
        } else if (chance(0.3)) {
            game_.release(*place, finger);
            place.reset();
        } else if (chance(0.6)) {
            place = chance(0.9) ? *place + Vec2{uniform(-60, 60), uniform(-60, 60)} : target();
            game_.drag(*place, finger);
        }
    }

    void visitBackground()
    {
        game_.activity.enterBackground();
        for (auto& place : down_)
            place.reset();
        for (int frames = pick(0, 3); frames > 0; --frames)
            game_.step();
        game_.activity.enterForeground();
    }

    /// Half the time the middle of something that is shown, as a player aims at what he sees.
    Vec2 target()
    {
        if (chance(0.5)) {
            const std::vector<Node*> shown = findNodes(*stage().runningScene(), [](Node& node) {
                return isShown(node) && node.contentSize().width > 0 && node.contentSize().height > 0;
            });
            if (!shown.empty()) {
                const Node& node = *shown[pick(0, shown.size() - 1)];
                return node.toWorld(node.contentSize().centre());
            }
        }
        return {uniform(-20, 2228), uniform(-20, 1262)};
    }

    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    int pick(std::size_t low, std::size_t high)
    {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(low, high)(random_));
    }

    GameHost& game_;
    std::mt19937_64 random_;
    std::array<std::optional<Vec2>, fingerCount> down_;
    double played_ = 0;
};

/// Notes how long the running scene stays, with input going into it.
class StuckScreens {
public:
    explicit StuckScreens(double limit) : limit_(limit) {}

    void watch(double now)
    {
        if (stage().runningScene() != watched_.get()) {
            watched_ = stage().runningScene();
            since_ = now;
            reported_ = false;
        } else if (!reported_ && now - since_ > limit_) {
            ADD_FAILURE() << screenName() << " stayed for " << toInt(now - since_) << " s of play, from "
                          << toInt(since_) << " s on";
            reported_ = true;
        }
    }

    /// A screen that the monkey opened by hand starts afresh.
    void restart(double now)
    {
        watched_ = stage().runningScene();
        since_ = now;
        reported_ = false;
    }

private:
    double limit_;
    Ref<Scene> watched_;
    double since_ = 0;
    bool reported_ = false;
};

TEST(Monkey, PlaysEveryScreenWithoutCrashingOrGettingStuck)
{
    const double minutes = fromEnvironment("LODESTONE_MONKEY_MINUTES", 4);
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("LODESTONE_MONKEY_SEED", 1));
    // A long run stays long enough on each screen to show whether it can be left.
    const double episode = std::clamp(minutes * 60 / Monkey::screenCount, 10.0, 20 * 60.0);
    const double stuckLimit = 5 * 60;

    GameHost game({.host = {.seed = seed, .width = 320, .height = 180, .verbose = false}});
    Monkey monkey(game, seed);
    StuckScreens stuck(stuckLimit);
    std::map<std::string, double> timeOnScreen;
    std::set<std::string> problems;

    for (int episodes = 0; monkey.played() < minutes * 60; ++episodes) {
        monkey.openScreen(episodes % Monkey::screenCount);
        stuck.restart(monkey.played());
        for (const double end = monkey.played() + episode; monkey.played() < end;) {
            const double before = monkey.played();
            monkey.act();
            timeOnScreen[screenName()] += monkey.played() - before;
            stuck.watch(monkey.played());
        }
        const std::vector<std::string> logged = game.log.problems();
        problems.insert(logged.begin(), logged.end());
        game.log.clear();
    }
    monkey.liftAll();
    game.step();

    std::cout << "seed " << seed << ", " << toInt(monkey.played()) << " s of play\n";
    for (const auto& [screen, seconds] : timeOnScreen)
        std::cout << "  " << toInt(seconds) << " s on " << screen << '\n';
    for (const std::string& problem : problems)
        std::cout << "  logged: " << problem << '\n';
}

} // namespace
