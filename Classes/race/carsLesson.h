#pragma once

#include "foundation/carDialog.h"
#include "race/carsRun.h"

/// A race under a script of steps. Each step talks, and most then set a task that is tried until it is done.
class CarsLesson final : public CarsRun {
public:
    static constexpr int drivingLesson = 1;

    /// The lesson that comes with unlocking this driver.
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

    /// Looks at the task once a frame, and says whether the race runs in that frame.
    using Check = bool (CarsLesson::*)();

    static constexpr const char* section = "carLesson";

    // Loading
    static void setCarAndScene();

    /// The first lesson leads on to the second once that one's driver is unlocked.
    static std::vector<int> lessonsToGive();

    // The course of the lesson
    void update(float seconds) override;
    void nextStep();
    void tryAgain();
    void talk(std::string_view script, std::function<void()> onClose);
    void talkThen(std::string_view script, void (CarsLesson::*next)());
    void endTask();
    void resetRoad();
    void rebuildCar(engine::Vec2 position);
    void finish();

    // Steps
    void setStepList(int lesson);
    void runStep();
    void resetMagnets();
    void resetCarAndMagnets(const Step& step);
    void setUpCircles(const Step& step);
    void setUpParking(const Step& step);
    void hideCircles(const Step& step);
    void setUpTraffic(const Step& step);
    void beginTraffic();
    void changeToFairyCar(const Step& step);
    void setUpFairies(const Step& step);

    // Checks
    engine::Sprite* addCircle();
    static void showCircle(engine::Sprite& circle, engine::Vec2 target);
    void passAfter(std::string_view timer, float seconds);
    bool magnetCheck();
    void followMagnet(const engine::Node& magnet, engine::Sprite& circle, bool& reached);
    bool carCheck();
    bool trafficCheck();
    bool fairyCheck();

    CharacterFactory characterFactory;
    engine::Node* veil = nullptr;

    /// Carries the timers of the running step, which end with it and stand still under the pause sheet.
    engine::Node* stepClock_ = nullptr;
    std::vector<const Step*> steps;

    /// Null while no task is being tried.
    Check checkHook = nullptr;
    bool leftReached = false;
    bool rightReached = false;
    bool retryWanted_ = false;

    engine::Vec2 carStart;
    engine::Vec2 leftMagnetStart;
    engine::Vec2 rightMagnetStart;
};
