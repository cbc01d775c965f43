#pragma once

#include "foundation/commonData.h"
#include "foundation/sceneWithCreater.h"
#include "race/dabbinParts.h"
#include "race/levelCompleteData.h"
#include "scene/drawNode.h"
#include "scene/label.h"
#include "scene/layer.h"
#include "scene/layout.h"
#include "scene/stage.h"

#include <algorithm>
#include <map>

/// The race, with the car and on the stage that CommonData holds. Its scene owns it.
///
/// It reads its settings from the section in force whenever it needs them, so a lesson can bring its own.
class CarsRun : public engine::Layer {
public:
    class CarCommonData;
    using NodeList = std::vector<engine::Ref<engine::Node>>;
    using AnimationTable = std::array<engine::Ref<engine::Animation>, CommonData::tableSize>;

    static constexpr int laneCount = 5;

    /// The unique group whose cars spin.
    static constexpr int spinnerGroup = 4;

    /// Loads the race's pictures in the background. `done` comes on a later frame.
    static void loadTextures(std::function<void()> done);

    /// Up to 16 frames of a sheet, named by `format` with the numbers in `order` ("1,2,3,2"), or with 1, 2,
    /// 3... if there are none. A missing frame ends the animation, so it may be empty; it is never null.
    static engine::Ref<engine::Animation> loadAnimes(std::string_view sheet, std::string_view format,
                                                     std::string_view order, float delay);

    static engine::Scene* createScene();
    static CarsRun* create(engine::PhysicsWorld& physicsWorld);
    virtual void init(engine::PhysicsWorld& physicsWorld);
    ~CarsRun() override;

    /// Stops the race and leads to the result screen. With `keepCar` it only stops, until a second call.
    virtual void gameOver(bool keepCar);

    /// Fires the driver's ability, if it is one that is fired and it is ready.
    virtual void thirdFinger(engine::Vec2 location);

    /// All damage goes through here. A negative one heals; null, or a node that is no car, is ignored.
    void setDamage(engine::Node* car, float damage, bool ignoreShield);

    void removeAICar(engine::Node& car);
    void removeBanana(engine::Node& banana);
    void removeBullet(engine::Node& bullet);
    void removeItem(engine::Node& item);

    /// The x of a lane's middle.
    static float laneX(int lane);

    /// Whether something covers the road and waits to be tapped.
    virtual bool isWaitingForTap() const { return parts.isOptionOpen(); }

    engine::PhysicsWorld* world = nullptr;
    DabbinParts parts;
    _LevelCompleteData result;

    /// The parent of everything on the road. All of it stands still while the play field is paused.
    engine::Layout* root = nullptr;

    /// Null once the race is over.
    engine::Node* myCar = nullptr;
    engine::Node* magnet1 = nullptr;
    engine::Node* magnet2 = nullptr;

    /// The cars that can be damaged, the player's too.
    NodeList allCars;

    /// The enemies by the lane that they were put in, also those that wait, hidden, behind a warning sign.
    std::array<NodeList, laneCount> laneCars;

    /// Thrown newspapers are bananas too.
    NodeList bananas;
    NodeList items;
    NodeList bullets;

    /// Enemies that wait for room: the index of a record, plus 1000 times a mask if only some lanes will do.
    std::vector<int> spawnQueue;

    /// Bit n is set while a warning sign stands in lane n.
    unsigned warningLanes = 0;

    /// By record. Null for a kind that has no such animation.
    AnimationTable enemyAnimations;
    AnimationTable crossAnimations;
    AnimationTable summonedAnimations;

    float roadSpeed = 0;
    bool stopped = false;
    bool skillReady = false;
    int fairiesKilled = 0;

    /// Each is null on a stage without that character.
    engine::Sprite* ombeSprite = nullptr;
    engine::Sprite* tessivSprite = nullptr;
    engine::Sprite* talvineSprite = nullptr;
    engine::Sprite* wispelSprite = nullptr;
    engine::Sprite* summonerSprite = nullptr;

    bool blackoutActive = false;
    bool lunaticEntrance = false;
    bool lunaticActive = false;

    /// The lunatic phase's weight in the spawn roll. It is carried from one race to the next.
    int lunaRate = 0;

protected:
    static constexpr const char* explosionName = "explode";
    static constexpr const char* purgeTimer = "killFairy";
    static constexpr const char* shieldPicture = "imgs/bolvane_shield.png";

    /// A scene with a physics world that holds a race of this kind, and can build itself afresh. It is drawn
    /// once unseen while it is built, so that the race's first frame is an ordinary one.
    template <class Race>
    static engine::Scene* makeScene()
    {
        SceneWithCreater* scene = SceneWithCreater::createWithPhysics(&Race::createScene);
        scene->addChild(Race::create(*scene->physicsWorld()));
        engine::stage().drawUnseen(*scene);
        return scene;
    }

    /// Loads the stage's pictures, with the player's cars after the road and the extras at the end.
    static void loadPictures(const std::vector<std::string>& cars, const std::vector<std::string>& extras,
                             std::function<void()> done);

    void update(float seconds) override;

    /// Builds the current car, in place of any that is on the road.
    void putMyCar(engine::Vec2 position);
    void setSpecialCD();

    /// Whether all of a node's picture is.
    static bool isBelowScreen(const engine::Node& node);
    static bool isAboveScreen(const engine::Node& node);

    /// Calls `visit` with every enemy, lane by lane. It must not add or remove any.
    template <class Visitor>
    void forEachEnemy(Visitor visit) const
    {
        for (const NodeList& lane : laneCars) {
            for (const engine::Ref<engine::Node>& car : lane)
                visit(*car);
        }
    }

    template <class Test>
    bool anyEnemy(Test test) const
    {
        bool found = false;
        forEachEnemy([&](engine::Node& car) { found = found || test(car); });
        return found;
    }

    /// Carries the timers that stand still under the pause sheet, which pauses the layer's children.
    engine::Node* clock = nullptr;
    bool isLesson = false;

private:
    static constexpr unsigned allLanes = (1U << laneCount) - 1;
    static constexpr int noLane = -1;
    static constexpr int queueLaneUnit = 1000;

    /// The room that something new needs on the road. Only the sizes and the heights count.
    struct Berth {
        /// Must be free of everything.
        engine::Rect clear;

        /// Must be free of fast trucks.
        engine::Rect fastClear;
    };

    enum class Placement { Placed, NoSuchKind, GroupOnRoad, NoRoom };

    static constexpr unsigned laneBit(int lane) { return 1U << lane; }
    static bool holds(const NodeList& list, const engine::Node* node)
    {
        return std::find(list.begin(), list.end(), node) != list.end();
    }

    // Set-up
    void setUpMagnets();
    void setUpMyCar();
    void setUpWalls();
    void setUpPauseButton();
    void setUpScoreLabel();
    void setUpHpBar();
    void preload();
    void start();
    void prepareEnemies();

    // The frame
    void pauseOrRestartAllAction(bool pause, engine::Node* node = nullptr);
    void drive(float seconds);
    void scrollRoad(float seconds);
    void showScore(int distance);
    void clearAwayEnemies();
    void clearAwayLitter();
    void showHp();

    // Spawning. `distance` is that at the end of the frame; the result still holds that at its start.
    bool winsRoll(int& roll, float rate) const;
    void randomCreateAuto(int& roll, float distance);
    bool replayQueue();
    void randomCreateOther(int& roll, float distance);
    float itemRate();
    bool dropBanana(engine::Sprite& banana, unsigned lanes);
    void dropItem();
    int putOnSpawnLine(engine::Node& litter, unsigned lanes);

    // Lanes. `lanes` is a mask; for an enemy, 0 stands for the lanes of its record.
    static float laneWidth();
    static float spawnY();
    bool comesFromBehind(const CommonData::aiCarData& record) const;
    float entryY(const CommonData::aiCarData& record) const;
    int getMycarRow() const;
    int chooseLane(int recordIndex, unsigned lanes);
    Berth berthOf(int recordIndex) const;
    int randomPutRow(unsigned lanes, const Berth& berth, int preferred = noLane) const;
    bool canRowPutAuto(int lane, const Berth& berth) const;

    // Traffic. A type is an index into the table in use, which is the summoned one in a lunatic phase.
    void createAiAutoWithIdx(int type, unsigned lanes);
    void queueEnemy(int type, unsigned lanes);
    Placement placeEnemy(int type, unsigned lanes);
    engine::Sprite* makeEnemy(int recordIndex, int lane);
    engine::Sprite* makeEnemySprite(int recordIndex, CarCommonData* data) const;
    void warnOf(engine::Sprite& car, const CommonData::aiCarData& record, int lane);
    void driveIn(engine::Sprite& car, const CommonData::aiCarData& record, int lane);
    void clearOverlap(const engine::Node& car);

    // Collisions
    void setCollisionFuncs();
    bool beginContact(const engine::Contact& contact);
    engine::Node* touchedByPlayer(const engine::Contact& contact) const;
    void slipOn(engine::Node& banana, engine::Vec2 point);
    void pickUp(engine::Node& item);
    void restartRecovery(engine::Node& car);
    void recover(engine::Node& car);

    /// If both are trucks, wrecks the lighter one, or both of a kind, and returns true.
    bool settleTrucks(engine::Node& a, engine::Node& b);
    void solveContact(const engine::Contact& contact, float explodeImpulse);
    void sparkAt(engine::Vec2 position);

    // Damage
    bool processImpulseWithNode(engine::Node& car, const engine::Node& other, float impulse);
    void countDestroyed(const CarCommonData& data);
    void explode(engine::Vec2 position, bool big);
    void wreckMyCar();
    void blowUpEnemy(engine::Node& car);
    void removeMyCar();

    // Abilities
    void startAbility();
    void showSkillReady();
    void killFairies();
    bool isRamming(const engine::Contact& contact) const;

    /// Pays for a car that has fallen behind this height untouched.
    void rewardOvertaking(const engine::Node& car, float line);

    // Game over
    void freeze();
    void handOverResult();

    // Lighting
    void setUpBlackout();
    void setUpLighting();
    void moveLights();
    void setBlackout(bool dark);
    void switchLightsOff();

    // The roadside characters, by the names that their settings start with. Passes count from 1.
    void setUpRoadside();
    engine::Sprite* addCharacter(std::string_view character, std::string_view looks);
    static void sendToRest(engine::Node& sprite, std::string_view character);

    /// Opens the handbook's entry whose number is this setting.
    static void meet(std::string_view numberKey);
    bool isRoadsideQuiet() const { return stopped || lunaticActive; }
    void triggerRoadside(float distance);
    void readNewspaperCounts();
    void createOmbe(int pass);
    void throwNewspapers(int pass);
    void createTalvine(int pass);
    void createWispel(int pass);
    void flyWhiteWispel(int pass);
    void flyBlackWispel(int pass);
    void flyWispel(bool onRight, int shots, float seconds, std::function<void(int shot)> fire);
    void fireBullet(float angle, float speed);

    // The lunatic phase
    void setUpSummoner();
    void growLunaRate(float distance);
    void rollForLunatic(int& roll, float distance);
    void runIntoLunaMode();
    void endLunaticEntrance();
    void sendLunaticWave(float distance);
    void payLunaticBonus();

    engine::Node* road = nullptr;
    engine::Node* roadEdge = nullptr;
    engine::Node* magnetWall1 = nullptr;
    engine::Node* magnetWall2 = nullptr;
    std::optional<engine::ContactListener> contacts_;

    engine::Node* hpBarMask = nullptr;
    float shownHp = 0;
    engine::Label* scoreLabel = nullptr;
    ShortText lengthUnitText;
    ShortText crashText;

    bool actionsPaused = false;

    /// The frame's length in standard frames. It scales every spawn rate.
    float frameFactor = 1;
    bool firstTruckPlaced = false;
    int itemLevel = 0;
    int nextCarId = 0;

    /// The size on the road of each kind, so that room can be looked for without building a car.
    std::map<int, engine::Size> enemySizes_;

    engine::Node* frontNode = nullptr;
    engine::Node* blackoutLayer = nullptr;
    engine::DrawNode* lightStencil = nullptr;
    engine::Sprite* lightSprite = nullptr;
    engine::Sprite* blackoutLightSprite = nullptr;

    int newspaperCountMin = 0;
    int newspaperCountMax = 0;
    int newspaperExtraMax = 0;

    engine::Ref<engine::Animation> summonerAnimation;
    std::vector<engine::Vec2> summonerInPoints;
    std::vector<engine::Vec2> summonerOutPoints;
    int lunaticEnemyIndex = 0;
    int lunaticWaveCount = 0;
    float lastWaveDistance = 0;
    bool lunaticBonusPending = false;
};
