#pragma once

#include "support/headlessHost.h"

#include <array>
#include <deque>
#include <limits>

class CarsRun;

namespace support {

/// Plays the game through the host's touches alone, with a person's limits: it acts on what it saw a
/// reaction time ago, and no finger moves faster than a hand. It reads the screen (where the car, the
/// magnets, the traffic, the pickups and the buttons are) but never changes the game's state.
class Autopilot {
public:
    static constexpr float reactionTime = 0.2F;

    /// Design points a second.
    static constexpr float fingerSpeed = 1500;

    explicit Autopilot(HeadlessHost& host);

    /// Runs frames with the fingers at rest.
    void idle(float seconds);

    /// Waits for `find` to show a node, and taps its middle a reaction time later. Throws if it never shows.
    void tap(const std::function<engine::Node*()>& find, std::string_view what, float patience = 20);
    void tapNamed(std::string_view layoutName, float patience = 20);

    /// Taps a point of the screen once it has looked at it for a reaction time.
    void tapPoint(engine::Vec2 point);

    struct Plan {
        /// Once the race has come this far, the pilot looks for a crash to end it.
        float enoughMetres = std::numeric_limits<float>::infinity();
        float mostSeconds = 600;
    };

    struct Outcome {
        float metres = 0;
        float seconds = 0;

        /// Whether the race or lesson left the screen by itself before the time ran out.
        bool ended = false;

        /// How far into the drive the race stopped, before it left the screen; below 0 if it never did.
        float stoppedAfter = -1;
    };

    /// Plays the race or the lesson on the screen until another screen takes its place, answering the
    /// lesson's talk on the way.
    Outcome drive(const Plan& plan);

    // The screens around the races; each waits for its screen and throws if it never comes.

    /// From the opening comic through the title screen.
    void passOpening();

    /// Taps through a conversation, or skips it.
    void skipTalk();

    /// Presses a message box's button, "message_ok" or "message_cancel", and returns what the box said.
    std::string answerBox(std::string_view button = "message_ok");
    bool boxIsOpen() const;

    /// On the selection screen: turns the cards to an unlocked driver, and then on by some pages. A locked
    /// driver's card shows no name.
    void showCard(std::string_view firstDriver, int pagesOn = 0);

    /// Buys the shown driver or its next level, answering the box and hearing out what follows.
    void buyShownCar();

    /// Opens the stage panel, picks the stage and its variant, and launches the race.
    void launch(std::string_view stage, bool hard);

    /// Ends the result screen's reveal and leaves for the selection screen, or races again.
    void leaveResult(bool retry);

    /// Holds a finger on the staff roll, which hurries it, until the main menu comes.
    void watchStaffRoll();

    // What a player sees.
    static engine::Vec2 worldOf(const engine::Node& node);

    /// A shown node of one of the running scene's layouts, or null.
    static engine::Node* shownNamed(std::string_view name);

    /// The race or lesson on the screen, or null.
    static CarsRun* runningRace();

    /// The fastest any finger moved in one frame, in design points a second.
    float fastestFinger() const { return fastestFinger_; }

private:
    struct Finger {
        int id = 0;
        engine::Vec2 at;
        bool down = false;
    };

    /// Something on the road as it was seen. The id tells sightings of one thing apart; it is never used to
    /// reach the thing.
    struct Thing {
        std::uintptr_t id = 0;
        engine::Vec2 at;
        engine::Vec2 half;
        bool fairy = false;
        /// A toad, which swallows a car that comes within the race's trap radius of its middle. The handbook
        /// tells a player as much.
        bool trap = false;
    };

    struct Sighting {
        bool hasCar = false;
        engine::Vec2 car;
        engine::Vec2 carHalf;
        engine::Vec2 leftMagnet;
        engine::Vec2 rightMagnet;
        std::vector<Thing> hazards;
        std::vector<Thing> pickups;
        unsigned warningLanes = 0;
        bool purgeReady = false;
        bool waitingForTap = false;
        bool leftCircle = false;
        bool rightCircle = false;
        engine::Vec2 leftCircleAt;
        engine::Vec2 rightCircleAt;
        float metres = 0;
    };

    /// Where the pilot wants things to be in this frame.
    struct Intent {
        engine::Vec2 leftMagnet;
        engine::Vec2 rightMagnet;
        bool steers = false;
        bool tapsCar = false;
    };

    /// Where the car must be by now, and how fast it goes.
    struct Motion {
        engine::Vec2 at;
        engine::Vec2 speed;
    };

    /// The area a magnet may stand in, and the column whose nearness makes it pull hard.
    struct MagnetArea {
        engine::Vec2 lowest;
        engine::Vec2 highest;
        float column = 0;
    };

    void frame();
    void waitFor(const std::function<bool()>& condition, std::string_view what, float patience = 20);
    void moveToward(Finger& finger, engine::Vec2 goal);
    void press(Finger& finger);
    void lift(Finger& finger);
    void liftAll();

    // Driving
    Sighting look(const CarsRun& race) const;
    const Sighting* seenAgo(float seconds) const;
    void learnRoad(const CarsRun& race);
    Intent decide(const Sighting& seen, const Plan& plan);
    int chooseLane(const Sighting& seen, engine::Vec2 car, bool seeksCrash);
    float laneRisk(const Sighting& seen, int lane, float carY, bool wholeCrossing,
                   float crossingIn = 0) const;
    engine::Vec2 velocityOf(std::uintptr_t id, engine::Vec2 seenAt) const;
    Motion carMotion(const Sighting& seen) const;
    void steerTo(engine::Vec2 goal, const Motion& motion, Intent& intent);
    engine::Vec2 pullOf(engine::Vec2 magnet, engine::Vec2 car, float column) const;
    void holdMagnet(Finger& finger, engine::Vec2 magnetSeen, engine::Vec2 goal);
    void tapCar(const Sighting& seen);

    HeadlessHost& host_;
    std::array<Finger, 3> fingers_;
    float fastestFinger_ = 0;

    std::deque<Sighting> sightings_;
    std::deque<engine::Vec2> commands_;
    MagnetArea left_;
    MagnetArea right_;
    float pullScale_ = 0;
    float trapRadius_ = 0;
    std::array<float, 5> laneX_{};
    float homeY_ = 0;
    int lane_ = 2;
    float laneHeldFor_ = 0;
    float tapCooldown_ = 0;
};

} // namespace support
