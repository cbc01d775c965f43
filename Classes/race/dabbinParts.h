#pragma once

#include "foundation/commonData.h"
#include "physics/physicsWorld.h"

class CarsRun;
class OptionSheet;
struct _LevelCompleteData;

/// The play field, which is the physics half of a race: the magnets and the fingers that drag them, every
/// body on the road, what enemies do from a distance, and the pause button. It also builds the backgrounds.
///
/// A layer holds it by value. The nodes that it is given belong to that layer's scene.
class DabbinParts {
public:
    enum class BKType { DriverColour, Grey, Starry, Road, Title };

    /// Called with true when a trap closes on the car, and with false once it has swallowed it.
    using TrapCallback = std::function<void(bool)>;

    DabbinParts() = default;
    DabbinParts(const DabbinParts&) = delete;
    DabbinParts& operator=(const DabbinParts&) = delete;
    ~DabbinParts();

    /// For a screen without physics.
    void init(engine::Node& owner) { init(nullptr, owner, nullptr); }
    void init(engine::PhysicsWorld* physics, engine::Node& owner, _LevelCompleteData* raceResult);
    void initWithMagnet(engine::Node& owner, engine::PhysicsWorld& physics, engine::Node& left,
                        engine::Node& right, _LevelCompleteData& raceResult, CarsRun& race,
                        TrapCallback gameOver);

    /// Needs no init. The caller adds the node to its layer.
    engine::Node* getCommonBackground(BKType type);

    // Bodies

    /// Makes this the player's car. Calling it again for the same car adds a second outline to its body.
    void setMyCar(engine::Node& car, std::span<const engine::Vec2> outline);

    /// In this order: the left magnet's side wall, the right one's, the left magnet's ceiling, the right
    /// one's.
    void setCarWall(engine::Node& wall);

    /// Fences the player's car in, and returns the node that carries the fence.
    engine::Node* setCarEidge(const engine::Rect& rect);

    /// Sends an enemy on its way, with a body of its record's shape unless another is named.
    void setAiCar(engine::Node& car, float roadSpeed, const CommonData::aiCarData& record,
                  std::optional<EnemyShape> shape = {});
    void removeAiCar(engine::Node& car);

    /// Also for thrown newspapers.
    void setBanana(engine::Node& sprite, float speedY);
    void setItem(engine::Node& sprite, float speedY);

    // The race

    /// Steps the physics, runs the enemies and the bullets, and pulls the car.
    void update(float seconds);

    /// Stops the play field. Unless `quit` is set, it also forgets the player's car.
    void carGameOver(bool quit);

    /// Takes back a trap that has closed, and says whether there was one: its overlay goes, its second
    /// callback never comes and the play field runs again. The caught car has lost its body and must be
    /// replaced. May be called from the trap's callback.
    bool undoTrap();

    // The pause sheet. While it is open, every other direct child of the race layer is paused.

    void createOption(engine::Node& pauseButton);
    void pauseGameWithOption();

    /// Until the closing slide has ended. Unlike `paused`, this is false during a lesson's conversations.
    bool isOptionOpen() const;

    /// While set, update() does nothing.
    bool paused = false;

    /// The height of one copy of the road, known once that background has been built.
    float halfRoadHeight = 0;

private:
    enum Wall { LeftSide, RightSide, LeftCeiling, RightCeiling, WallCount };

    struct Finger {
        static constexpr int lifted = -1;

        int touchId = lifted;
        engine::Node* grabbedNode = nullptr;
        engine::Vec2 touchStart;
        engine::Vec2 grabOffset;
    };

    /// An enemy on the road, with what the per-frame logic needs to know about it.
    struct Enemy;

    void createAnchors();
    engine::Body& anchorFor(float rotation) const;
    engine::Vec2 startingVelocity(const engine::Node& car, EnemyShape shape, float speedY) const;
    void setLooseObject(engine::Node& sprite, float speedY, std::uint32_t kind);
    engine::Node* makeRoad();

    void listenToFingers();
    void touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    Finger* findFinger(int touchId);
    bool firesAbility(const Finger* finger, engine::Vec2 location) const;
    void pickMagnet(Finger& finger, engine::Vec2 location);
    void clampMagnets();
    void fadeSideWalls();
    engine::Vec2 magnetPull() const;
    static engine::Vec2 attraction(engine::Vec2 direction, float strength, float distance);

    /// Null when there is no car, or a trap has taken its body.
    engine::Body* playerBody() const { return playerCar ? playerCar->body() : nullptr; }
    float distanceToPlayer(engine::Vec2 point) const;
    void showPlayerHit();
    void awardIfWrecked(const char* achievement) const;

    /// These two return false when a trap has closed, after which the road may have been cleared.
    bool updateEnemies(engine::Vec2& force);
    bool checkAiCarArea(const Enemy& enemy, engine::Vec2& force);

    bool isDueToCross(const Enemy& enemy) const;
    void startCrossing(const Enemy& enemy);
    void leaveGhost(const Enemy& enemy);
    void updateBullets();

    void closeTrap(const Enemy& trap);
    void pushWithDoll(const engine::Node& doll);
    engine::Vec2 pullOfSpinner(const engine::Node& spinner) const;
    void cutWithSword(const Enemy& swordsman);
    void hurtByCloseness(const engine::Node& car);

    void setPausedByOption(bool pause);

    std::vector<engine::Ref<engine::Node>> draggableNodes;
    std::vector<engine::Ref<engine::Node>> aiCars;
    engine::PhysicsWorld* world = nullptr;
    engine::Node* layer = nullptr;
    CarsRun* run = nullptr;

    /// What the cars' springs are tied to, one for each quarter turn.
    std::array<engine::Body*, 4> anchors{};
    OptionSheet* optionSheet = nullptr;
    std::array<Finger, 4> fingers_;

    /// Where each wall stands; 0 until it does.
    std::array<int, WallCount> limits{};
    std::array<engine::Node*, WallCount> walls{};

    _LevelCompleteData* result = nullptr;
    engine::Node* leftMagnet = nullptr;
    engine::Node* rightMagnet = nullptr;
    engine::Ref<engine::Node> playerCar;
    bool stopped = false;
    TrapCallback onTrapped;
    engine::Ref<engine::Node> trapOverlay_;
};
