#pragma once

#include "foundation/carDialog.h"
#include "race/carsRun.h"

/// A race under a script of steps. Each step talks, and most then set a task that is tried until it is done.
class CarsLesson final : public CarsRun {
public:
    /// The lesson that comes with a driver, once that driver is unlocked.
    static constexpr int fairyLesson = 2;
    static constexpr const char* fairyDriver = "Pelko";

    /// Reads the lesson that CommonData names and loads its pictures, all in the background. The main thread
    /// must leave the settings and CommonData alone until `done`.
    static void loadTextures(std::function<void()> done);

    static engine::Scene* createScene();
    static CarsLesson* create(engine::PhysicsWorld& physicsWorld);
    void init(engine::PhysicsWorld& physicsWorld) override;

    /// A lesson is never lost: the step starts again, as soon as the frame is over.
    void gameOver(bool keepCar) override;
    bool isWaitingForTap() const override;

    /// The car of lesson n is entry n - 1.
    static inline std::array<CommonData::myCarData, 16> useCars;

    CarDialog* dialog = nullptr;
    engine::Sprite* leftCircle = nullptr;
    engine::Sprite* rightCircle = nullptr;
    int currentStep = 0;
    int stepEnd = 0;

private:
    struct Step;
    enum class Side { Left, Right };

    // carsLessonLoading.cpp
    static void setCarAndScene();

    /// The lessons that are given in one go: the first leads on to the second once its driver is unlocked.
    static std::vector<int> lessonsToGive();

    // carsLesson.cpp
    void update(float seconds) override;
    void nextStep();
    void tryAgain();
    void resetRoad();
    void rebuildCar(engine::Vec2 position);
    void talk(std::string_view script, std::function<void()> then);
    void finish();

    // carsLessonSteps.cpp
    void setStepList(int lesson);
    void runStep();
    void resetMagnets();
    void hideCircles(const Step& step);
    void setUpCircles(const Step& step);
    void setUpParking(const Step& step);
    void setUpTraffic(const Step& step);
    void changeToFairyCar(const Step& step);
    void setUpFairies(const Step& step);
    void sendRocksLater();

    // carsLessonChecks.cpp. Each check says whether the race runs in this frame.
    static void markCircle(engine::Sprite& circle, bool reached);
    bool magnetCheck();
    bool followMagnet(Side side);
    bool carCheck();
    bool trafficCheck();
    bool fairyCheck();

    CharacterFactory characterFactory;
    engine::Node* veil = nullptr;

    std::vector<const Step*> steps;

    /// Null while no task is being tried.
    bool (CarsLesson::*checkHook)() = nullptr;
    bool leftReached = false;
    bool rightReached = false;
    bool retryWanted_ = false;

    engine::Vec2 carStart;
    engine::Vec2 leftMagnetStart;
    engine::Vec2 rightMagnetStart;
};
