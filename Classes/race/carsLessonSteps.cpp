// The steps of both lessons, and how each is laid out.

#include "race/carsLesson.h"

#include "foundation/commonFuncs.h"

#include <fmt/core.h>

using namespace engine;

/// A step without a check is passed by reading its script.
struct CarsLesson::Step {
    // Names the conversation that opens the step.
    const char* script = "";
    void (CarsLesson::*setUp)(const Step&) = nullptr;

    /// Runs when the script has been read, before the first check.
    void (CarsLesson::*begin)() = nullptr;
    Check check = nullptr;

    /// How far ahead of its start the car is put.
    float carAhead = 0;
    // Where the circles go, in the same coordinates as the magnets and the car. Parking uses the
    // left one alone.
    Vec2 leftTarget;
    Vec2 rightTarget;
};

namespace {

// The lesson stage's enemies.
constexpr int fairy = 0;
constexpr int rock = 1;
constexpr int truck = 2;

constexpr float lateRocksDelay = 8;

// Appends, so earlier entries keep their places: the traffic step queues 12 fairies, 12 rocks and
// a truck, 25 entries in that order.
void queue(std::vector<int>& spawnQueue, std::size_t count, int type)
{
    spawnQueue.insert(spawnQueue.end(), count, type);
}

} // namespace

void CarsLesson::setStepList(int lesson)
{
    using L = CarsLesson;
    // Static, because `steps` keeps pointers into this table long after setStepList has returned.
    static constexpr std::array<Step, 9> driving{{
        {"Lesson_1_1"},
        {"Lesson_1_2", &L::setUpCircles, nullptr, &L::magnetCheck, 200, {446, 350}, {2105, 350}},
        {"Lesson_1_3", &L::setUpCircles, &L::resetMagnets, &L::magnetCheck, 200, {105, 350}, {1766, 350}},
        {"Lesson_1_4", &L::setUpCircles, &L::resetMagnets, &L::magnetCheck, 0, {445, 492}, {1761, 492}},
        {"Lesson_1_5", &L::setUpCircles, &L::resetMagnets, &L::magnetCheck, 380, {445, 123}, {1761, 123}},
        {"Lesson_1_6", &L::setUpParking, &L::resetMagnets, &L::carCheck, 0, {827, 539}},
        {"Lesson_1_7", &L::hideCircles},
        {"Lesson_1_8", &L::setUpTraffic, &L::beginTraffic, &L::trafficCheck},
        {"Lesson_1_9"},
    }};
    static constexpr std::array<Step, 3> fairies{{
        {"Lesson_2_1", &L::changeToFairyCar, nullptr, nullptr, 420},
        {"Lesson_2_2", &L::setUpFairies, &L::setSpecialCD, &L::fairyCheck},
        {"Lesson_2_3"},
    }};

    const auto all =
        lesson == drivingLesson ? std::span<const Step>(driving) : std::span<const Step>(fairies);
    // The setting can only shorten a lesson from its end. Since lessons are appended, 9 and 3 full
    // steps give a `stepEnd` of 12, with "Lesson_2_1" at index 9.
    const int count = CommonFuncs::getSettingInt(fmt::format("Lesson_{}_Step_CNT", lesson), 1,
                                                 static_cast<int>(all.size()));
    for (const Step& step : all.first(count))
        steps.push_back(&step);
    stepEnd += count;
}

// Lays the step out before its script is shown, so the player reads with the circles already in
// view. The task starts when the conversation closes. A retry comes through here again, so every
// set-up must bear being repeated.
void CarsLesson::runStep()
{
    const Step& step = *steps[currentStep];
    leftReached = rightReached = false;
    if (step.setUp)
        (this->*step.setUp)(step);

    if (!step.check) {
        talkThen(step.script, &CarsLesson::nextStep);
        return;
    }
    talk(step.script, [this, &step] {
        parts.paused = false;
        if (step.begin)
            (this->*step.begin)();
        checkHook = step.check;
    });
}

// Also serves as `begin` for several steps, which puts the magnets back once more when the script
// has been read.
void CarsLesson::resetMagnets()
{
    magnet1->setPosition(leftMagnetStart);
    magnet2->setPosition(rightMagnetStart);
}

// Rebuilds the car even if it is unhurt, so each attempt starts from the same place.
void CarsLesson::resetCarAndMagnets(const Step& step)
{
    rebuildCar(carStart + Vec2{0, step.carAhead});
    resetMagnets();
}

void CarsLesson::setUpCircles(const Step& step)
{
    resetCarAndMagnets(step);
    showCircle(*leftCircle, step.leftTarget);
    showCircle(*rightCircle, step.rightTarget);
}

// The right circle may still be showing from the step before, and has no part in this task.
void CarsLesson::setUpParking(const Step& step)
{
    resetCarAndMagnets(step);
    showCircle(*leftCircle, step.leftTarget);
    rightCircle->setVisible(false);
}

void CarsLesson::hideCircles(const Step& /*step*/)
{
    leftCircle->setVisible(false);
    rightCircle->setVisible(false);
}

void CarsLesson::setUpTraffic(const Step& step)
{
    resetCarAndMagnets(step);
    queue(spawnQueue, 12, fairy);
    queue(spawnQueue, 12, rock);
    queue(spawnQueue, 1, truck);
}

void CarsLesson::beginTraffic()
{
    resetMagnets();
    // Counted from the end of the script, not from the set-up. The timer hangs on the step's
    // clock, so a retry or the next step drops it and no late rocks spill over.
    stepClock_->scheduleOnce("setRocks", lateRocksDelay, [this] { queue(spawnQueue, 6, rock); });
}

void CarsLesson::changeToFairyCar(const Step& step)
{
    const CommonData::myCarData& fairyCar = useCars[fairyLesson - 1];
    // The car is already right when the fairy lesson is given alone; only after the driving lesson
    // does it have to be exchanged. The position is set in both cases.
    if (commonData().car.name != fairyCar.name.view()) {
        commonData().car = fairyCar;
        rebuildCar(carStart);
    }
    myCar->setPosition(carStart + Vec2{0, step.carAhead});
}

void CarsLesson::setUpFairies(const Step& /*step*/)
{
    // Brings the car back from the 420 that the step before had put it ahead.
    rebuildCar(carStart);
    queue(spawnQueue, 9, fairy);
    // Kills from a failed attempt must not count towards the next one.
    fairiesKilled = 0;
}
