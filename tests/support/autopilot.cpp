/*
 * Plays the game as a person with limits would: it acts on what was on the screen a reaction time
 * ago and moves its fingers no faster than a set speed. The tap methods find a node or a point,
 * wait, move the third finger there and touch. drive handles a race: each frame look stores a
 * sighting, decide turns an older one into an intent, and holdMagnet and tapCar carry it out
 * before the game steps. Two short histories tie this together: sightings_ gives positions and
 * speeds, and commands_ holds the accelerations since, from which the car's present motion is
 * estimated.
 */
#include "support/autopilot.h"

#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "race/carCommonData.h"
#include "race/carsLesson.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace support {

using namespace engine;

namespace {

// Speeds, waits and reaction times are all turned into frames of this length, the one the host
// steps by.
constexpr float frameTime = HeadlessHost::frameTime;
constexpr int reactionFrames = 12;
// Twelve frames must not be shorter than the promised reaction time; the small allowance is for
// rounding.
static_assert(reactionFrames * frameTime >= Autopilot::reactionTime - 0.0001F);

/// Frames between the two sightings that give a speed.
constexpr int speedFrames = 4;
// velocityOf and carMotion look back 12 + 4 frames from the newest sighting, which takes 17
// entries. With 18 kept there is one to spare.
constexpr int keptSightings = reactionFrames + speedFrames + 2;

// The farthest a finger travels in one frame.
constexpr float reach = Autopilot::fingerSpeed * frameTime;

/// How many frames start within that many seconds.
int framesIn(float seconds)
{
    // A part of a frame counts as a whole one, so a wait is never cut short.
    return static_cast<int>(std::ceil(seconds / frameTime));
}

// An index into fingers_; 0 and 1 hold the left and the right magnet.
constexpr int tappingFinger = 2;

/// How the car is steered: a spring towards the goal, damped just short of overshooting.
constexpr float stiffness = 9;
// Critical damping for a stiffness of 9 would be 2 × √9 = 6, so this is about 0.92 of it.
constexpr float damping = 5.5F;
// Caps the acceleration asked for in steerTo and also gives the braking distance in decide, so the
// two stay consistent.
constexpr float mostAcceleration = 1600;

/// Candidate places of a magnet along each side of its area.
constexpr int gridSteps = 9;
// Weighs a finger's squared travel against the squared miss in pull: 1000 units of travel cost
// 0.04. It keeps the magnets from leaping across their areas for a negligible gain.
constexpr float movePenalty = 4e-8F;

/// Seen road traffic moves down the screen at about this speed when there is nothing to go by.
constexpr Vec2 assumedSpeed{0, -400};
// Seconds ahead; a hazard that would meet the car later than this adds no risk.
constexpr float lookAhead = 4;
/// About how long the car takes to come from one lane into the next, once it is under way.
constexpr float crossingTime = 0.6F;

Vec2 halfOf(const Node& node)
{
    const Size size = node.scaledSize();
    return {size.width / 2, size.height / 2};
}

bool inSight(const Node& node)
{
    // Any overlap with the design area is enough, so a car counts as soon as its edge enters the
    // screen.
    const Vec2 at = Autopilot::worldOf(node);
    const Vec2 half = halfOf(node);
    return isShown(node) && at.y - half.y < designSize.height && at.y + half.y > 0 && at.x + half.x > 0 &&
           at.x - half.x < designSize.width;
}

const CommonData::aiCarData* recordOf(const Node& car)
{
    // Null for a node that carries no car data; look checks for it before reading the record.
    const auto* data = CarsRun::CarCommonData::of(car);
    return data ? commonData().enemyRecord(data->recordIndex) : nullptr;
}

} // namespace

Vec2 Autopilot::worldOf(const Node& node)
{
    // A node's position is in its parent's space, so the parent converts it. Without a parent it
    // is taken as it is.
    return node.parent() ? node.parent()->toWorld(node.position()) : node.position();
}

namespace {

/// Whether some of a thing lies within the car's glow or one of its beams.
bool isLit(Vec2 at, Vec2 half, Vec2 car)
{
    const CommonData::myCarData& record = commonData().car;
    // The thing is treated as a circle with its larger half side as radius, which errs towards
    // seeing it.
    const float size = std::max(half.x, half.y);
    if ((at - car).length() - size <= static_cast<float>(record.bodyLightRadius))
        return true;
    // lightCount comes from the record, so it is limited to the number of lights the autopilot
    // reads.
    for (int index = 0; index < std::min(record.lightCount, CommonData::mostLights); ++index) {
        const auto& light = record.lights.at(static_cast<std::size_t>(index));
        const Vec2 way = at - (car + light.position);
        const float apart = way.length();
        if (apart - size > light.length)
            continue;
        // The lamp lies within the circle, where a direction to the thing means little.
        if (apart <= size)
            return true;
        const float degrees = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
        // Half the beam plus the angle that the circle fills as seen from the lamp. A beam of 40
        // degrees and a thing of radius 50 at a distance of 200 give 20 + 14 = 34 degrees.
        const float spread = light.angle / 2 + std::atan2(size, apart) * 180 / std::numbers::pi_v<float>;
        // The remainder brings the difference into -180 to 180, so 179 and -179 degrees are 2
        // apart and not 358.
        if (std::abs(std::remainder(degrees - light.direction, 360.0F)) <= spread)
            return true;
    }
    return false;
}

} // namespace

Node* Autopilot::shownNamed(std::string_view name)
{
    Scene* scene = stage().runningScene();
    if (!scene)
        return nullptr;
    // The first match wins. The pointer is good only while the node lives, so callers that wait
    // search again each frame.
    const auto found = findNodes(*scene, [name](Node& node) { return node.name() == name && isShown(node); });
    return found.empty() ? nullptr : found.front();
}

CarsRun* Autopilot::runningRace()
{
    return stage().runningScene() ? findInScene<CarsRun>() : nullptr;
}

Autopilot::Autopilot(HeadlessHost& host) : host_(host)
{
    // Each id equals the finger's index. The first two start at the lower left and right, on the
    // sides of the magnets they will hold.
    fingers_[0] = {.id = 0, .at = {300, 300}};
    fingers_[1] = {.id = 1, .at = {designSize.width - 300, 300}};
    fingers_[tappingFinger] = {.id = 2, .at = designCentre};
}

void Autopilot::frame()
{
    host_.step();
}

void Autopilot::moveToward(Finger& finger, Vec2 goal)
{
    const Vec2 way = goal - finger.at;
    const float length = way.length();
    // Within reach the finger lands on the goal exactly, which lets tap and tapPoint compare
    // places with ==. It also covers a length of zero, which would otherwise be divided by.
    const Vec2 next = length <= reach ? goal : finger.at + way * (reach / length);
    fastestFinger_ = std::max(fastestFinger_, (next - finger.at).length() / frameTime);
    finger.at = next;
    if (finger.down)
        host_.drag(finger.at, finger.id);
}

void Autopilot::press(Finger& finger)
{
    // The exchange makes a second press of a finger that is down do nothing; lift does the same
    // the other way round.
    if (!std::exchange(finger.down, true))
        host_.press(finger.at, finger.id);
}

void Autopilot::lift(Finger& finger)
{
    if (std::exchange(finger.down, false))
        host_.release(finger.at, finger.id);
}

void Autopilot::liftAll()
{
    for (Finger& finger : fingers_)
        lift(finger);
}

void Autopilot::idle(float seconds)
{
    liftAll();
    for (int done = 0; done < framesIn(seconds); ++done)
        frame();
}

void Autopilot::tap(const std::function<Node*()>& find, std::string_view what, float patience)
{
    liftAll();
    Finger& finger = fingers_[tappingFinger];
    int seenFor = 0;
    for (int waited = 0; waited < framesIn(patience); ++waited) {
        Node* node = find();
        // One frame out of sight starts the count again, so the finger sets off only after the
        // node has been shown for 13 frames in a row.
        seenFor = node && isShown(*node) ? seenFor + 1 : 0;
        if (seenFor > reactionFrames) {
            // Worked out anew each frame, so the finger follows a node that moves. The travel uses
            // up patience too.
            const Vec2 middle = node->toWorld(node->contentSize().centre());
            moveToward(finger, middle);
            if (finger.at == middle) {
                // The game gets a frame between press and release, and another to respond before
                // the caller goes on.
                press(finger);
                frame();
                lift(finger);
                frame();
                return;
            }
        }
        frame();
    }
    throw std::runtime_error("never saw " + std::string(what));
}

void Autopilot::tapNamed(std::string_view layoutName, float patience)
{
    tap([layoutName] { return shownNamed(layoutName); }, layoutName, patience);
}

void Autopilot::tapPoint(Vec2 point)
{
    liftAll();
    Finger& finger = fingers_[tappingFinger];
    for (int frames = 0; frames < reactionFrames; ++frames)
        frame();
    // Ends because moveToward lands exactly on the point once it is within reach.
    while (finger.at != point) {
        moveToward(finger, point);
        frame();
    }
    press(finger);
    frame();
    lift(finger);
    frame();
}

Autopilot::Outcome Autopilot::drive(const Plan& plan)
{
    Outcome outcome;
    sightings_.clear();
    commands_.clear();
    // Zero marks the road as not learnt yet, and a zero homeY_ the car's height as not seen yet.
    pullScale_ = 0;
    homeY_ = 0;
    waitFor([] { return runningRace() != nullptr; }, "a race to drive", 30);
    CarsRun* race = runningRace();
    // Keeps the race alive after the stage drops it, so that gone can still ask it, and no new
    // race can take the same address and pass for it.
    const Ref<Node> held = race;
    const auto gone = [race] { return runningRace() != race || !race->isOnStage(); };
    for (; outcome.seconds < plan.mostSeconds; outcome.seconds += frameTime) {
        if (gone()) {
            outcome.ended = true;
            break;
        }
        // Waits for the race to exist, because the areas are measured from its magnets and from
        // the bars on the screen.
        if (pullScale_ == 0)
            learnRoad(*race);
        sightings_.push_back(look(*race));
        if (sightings_.size() > keptSightings)
            sightings_.pop_front();
        outcome.metres = sightings_.back().metres;
        // A negative stoppedAfter means the race has not stopped yet, so only the first time is
        // kept.
        if (race->stopped && outcome.stoppedAfter < 0)
            outcome.stoppedAfter = outcome.seconds;

        // Null for the first frames of a race or after an answer, when the autopilot has not yet
        // had time to react to anything.
        const Sighting* seen = seenAgo(reactionTime);
        // The wait must have been seen a reaction time ago and still be on, or a late tap would
        // hit a race that has gone on already.
        if (seen && seen->waitingForTap && race->isWaitingForTap()) {
            // Lets go of the magnets, reads, and answers.
            liftAll();
            if (shownNamed("skip"))
                tapNamed("skip");
            else
                tapPoint(designCentre);
            // Old sightings would still show the wait and cause another tap. Emptying both
            // histories together makes the autopilot look afresh for a reaction time.
            sightings_.clear();
            commands_.clear();
            continue;
        }
        if (seen) {
            const Intent intent = decide(*seen, plan);
            if (intent.steers) {
                holdMagnet(fingers_[0], seen->leftMagnet, intent.leftMagnet);
                holdMagnet(fingers_[1], seen->rightMagnet, intent.rightMagnet);
            }
            if (intent.tapsCar)
                tapCar(*seen);
        }
        // Stops at exactly zero, which decide compares with.
        tapCooldown_ = std::max(0.0F, tapCooldown_ - frameTime);
        frame();
    }
    // The last frame may have been the one that took the race away.
    if (gone())
        outcome.ended = true;
    liftAll();
    return outcome;
}

void Autopilot::learnRoad(const CarsRun& race)
{
    const Node* bars[4] = {shownNamed("charge_bar_1"), shownNamed("charge_bar_2"), shownNamed("charge_bar_3"),
                           shownNamed("charge_bar_4")};
    // The fallback stands in for both coordinates, since only x is used of the first two bars and
    // only y of the last two.
    const auto barAt = [&bars](int bar, float fallback) {
        return bars[bar] ? worldOf(*bars[bar]) : Vec2{fallback, fallback};
    };
    // Half a magnet and 2 units of margin keep its whole picture inside the area, not just its
    // middle. The right magnet is taken to be of the same size.
    const Vec2 half = halfOf(*race.magnet1) + Vec2{2, 2};
    left_ = {.lowest = half,
             .highest = {barAt(0, 552).x - half.x, barAt(2, 620).y - half.y},
             .column = CommonFuncs::getSettingNumber("Left_Pos")};
    right_ = {.lowest = {barAt(1, 1656).x + half.x, half.y},
              .highest = {designSize.width - half.x, barAt(3, 620).y - half.y},
              .column = CommonFuncs::getSettingNumber("Right_Pos")};
    for (int lane = 0; lane < CarsRun::laneCount; ++lane)
        laneX_.at(lane) = CarsRun::laneX(lane);
    const CommonData::myCarData& car = commonData().car;
    trapRadius_ = CommonFuncs::getSettingNumber("Trap_Radius");
    // Turns the pulls that pullOf gives into the car's acceleration. A weight of zero gives 1
    // instead of a division by zero.
    pullScale_ = car.weight > 0 ? car.magnetForce / car.weight : 1;
}

Autopilot::Sighting Autopilot::look(const CarsRun& race) const
{
    Sighting seen;
    // Without a body the car has no place to steer from, and decide leaves the magnets alone.
    seen.hasCar = race.myCar && race.myCar->body();
    if (seen.hasCar) {
        seen.car = worldOf(*race.myCar);
        seen.carHalf = halfOf(*race.myCar);
    }
    seen.leftMagnet = worldOf(*race.magnet1);
    seen.rightMagnet = worldOf(*race.magnet2);
    const auto thing = [](const Node& node) {
        // The address serves only to recognise a thing in another sighting. It is never turned
        // back into a pointer, as the node may be gone by then.
        return Thing{reinterpret_cast<std::uintptr_t>(&node), worldOf(node), halfOf(node)};
    };
    // In the dark only what the car's lights reach can be seen.
    const bool dark = commonData().stage.isNight == 1 || race.blackoutActive;
    // Narrows the function of the same name by the car's lights. In the dark without a car nothing
    // is seen.
    const auto inSight = [&seen, dark](const Node& node) {
        return support::inSight(node) &&
               (!dark || (seen.hasCar && isLit(worldOf(node), halfOf(node), seen.car)));
    };
    for (const CarsRun::NodeList& lane : race.laneCars) {
        for (const Ref<Node>& car : lane) {
            if (inSight(*car)) {
                seen.hazards.push_back(thing(*car));
                const CommonData::aiCarData* record = recordOf(*car);
                seen.hazards.back().fairy = record && record->isFairy();
                seen.hazards.back().trap = record && record->special == EnemySpecial::Trap;
            }
        }
    }
    for (const CarsRun::NodeList* list : {&race.bananas, &race.bullets}) {
        for (const Ref<Node>& node : *list) {
            if (inSight(*node))
                seen.hazards.push_back(thing(*node));
        }
    }
    for (const Ref<Node>& item : race.items) {
        if (inSight(*item))
            seen.pickups.push_back(thing(*item));
    }
    seen.warningLanes = race.warningLanes;
    seen.purgeReady = commonData().car.ability == Ability::FairyPurge && race.skillReady;
    seen.waitingForTap = race.isWaitingForTap();
    // Null in an ordinary race, which leaves both circles unset. A circle's place is filled in
    // only while it is shown.
    if (const auto* lesson = dynamic_cast<const CarsLesson*>(&race)) {
        seen.leftCircle = lesson->leftCircle && isShown(*lesson->leftCircle);
        seen.rightCircle = lesson->rightCircle && isShown(*lesson->rightCircle);
        if (seen.leftCircle)
            seen.leftCircleAt = worldOf(*lesson->leftCircle);
        if (seen.rightCircle)
            seen.rightCircleAt = worldOf(*lesson->rightCircle);
    }
    seen.metres = race.result.distance;
    return seen;
}

const Autopilot::Sighting* Autopilot::seenAgo(float seconds) const
{
    // The small subtraction keeps rounding from adding a frame: 12.00001 must give 12 and not 13.
    // Twelve frames ago is the thirteenth entry from the end.
    const auto frames = static_cast<std::size_t>(std::ceil(seconds / frameTime - 0.001F));
    return sightings_.size() > frames ? &sightings_[sightings_.size() - 1 - frames] : nullptr;
}

Vec2 Autopilot::velocityOf(std::uintptr_t id, Vec2 seenAt) const
{
    // seenAt must come from the sighting reactionFrames ago, as it is compared with the one four
    // frames before that. A thing that was not in sight then gets the assumed speed.
    if (sightings_.size() < reactionFrames + speedFrames + 1)
        return assumedSpeed;
    const Sighting& before = sightings_[sightings_.size() - 1 - reactionFrames - speedFrames];
    for (const auto* list : {&before.hazards, &before.pickups}) {
        for (const Thing& thing : *list) {
            if (thing.id == id)
                return (seenAt - thing.at) / (speedFrames * frameTime);
        }
    }
    return assumedSpeed;
}

Autopilot::Intent Autopilot::decide(const Sighting& seen, const Plan& plan)
{
    // Starts from where the fingers are, so an intent that sets nothing moves nothing.
    Intent intent{.leftMagnet = fingers_[0].at, .rightMagnet = fingers_[1].at, .steers = true};
    if (seen.rightCircle) {
        // The lesson asks for the magnets themselves on its circles.
        intent.leftMagnet = seen.leftCircleAt;
        intent.rightMagnet = seen.rightCircleAt;
        return intent;
    }
    if (!seen.hasCar) {
        intent.steers = false;
        return intent;
    }
    // The height at which the car is first seen becomes the one it is steered back to for the rest
    // of the drive.
    if (homeY_ == 0)
        homeY_ = seen.car.y;
    const bool seeksCrash = seen.metres >= plan.enoughMetres;
    const Motion motion = carMotion(seen);
    // Lanes are weighed from where the car would come to rest if it were braked now, so that a car already
    // swinging into a lane is not turned back across the road for a small gain.
    const float braking = motion.speed.x * std::abs(motion.speed.x) / (2 * mostAcceleration);
    // The speed times its own size keeps the sign: 400 to the right gives 400 × 400 / 3200 = 50
    // units further right, and -400 gives 50 to the left.
    const Vec2 rest{motion.at.x + braking, seen.car.y};
    // A left circle without a right one is a place for the car itself, and goes before any choice
    // of lane.
    const Vec2 goal =
        seen.leftCircle ? seen.leftCircleAt : Vec2{laneX_.at(chooseLane(seen, rest, seeksCrash)), homeY_};
    steerTo(goal, motion, intent);
    intent.tapsCar = seen.purgeReady && tapCooldown_ == 0 &&
                     std::ranges::any_of(seen.hazards, [](const Thing& thing) { return thing.fairy; });
    return intent;
}

float Autopilot::laneRisk(const Sighting& seen, int lane, float carY, bool wholeCrossing,
                          float crossingIn) const
{
    // For a lane to stay in, risks fade with time, and warnings and pickups count. With
    // wholeCrossing set, the lane is only passed through: what matters is whether anything gets
    // there within crossingIn, and a hit counts in full.
    const float x = laneX_.at(lane);
    float risk = 0;
    for (const Thing& hazard : seen.hazards) {
        const Vec2 speed = velocityOf(hazard.id, hazard.at);
        // The sighting is old, so the hazard is first moved on to where it should be now.
        const Vec2 now = hazard.at + speed * reactionTime;
        // A toad swallows a car whose middle comes near its own, whatever the size of the two pictures.
        const float gapX = hazard.trap ? trapRadius_ + 60 : hazard.half.x + seen.carHalf.x + 20;
        const float gapY = hazard.trap ? trapRadius_ + 150 : hazard.half.y + seen.carHalf.y + 40;
        const float dy = now.y - carY;
        // What is big is heavy, and hurts.
        const float weight =
            std::clamp(hazard.half.x * hazard.half.y / (seen.carHalf.x * seen.carHalf.y), 0.2F, 3.0F);
        // Already level with the car: it is either in this lane now, at full risk, or no danger to
        // it.
        if (std::abs(dy) <= gapY) {
            if (std::abs(now.x - x) < gapX)
                risk += 5 * weight;
            continue;
        }
        // Negative means that they never meet. A hazard 600 ahead with a gap of 200 and a speed of
        // -400 meets the car in (600 - 200) / 400 = 1 s.
        float meet = -1;
        if (dy > 0 && speed.y < -1)
            meet = (dy - gapY) / -speed.y;
        else if (dy < 0 && speed.y > 1)
            meet = (-dy - gapY) / speed.y;
        else if (dy > 0 && dy < 500)
            meet = lookAhead - 1;
        if (meet < 0 || meet > (wholeCrossing ? crossingIn : lookAhead))
            continue;
        // Compares places at the time of meeting, so a car changing lanes counts in the lane it is
        // heading for. At weight 1, a meeting in 1 s adds 1 / 1.25 = 0.8.
        if (std::abs(now.x + speed.x * meet - x) < gapX)
            risk += wholeCrossing ? 5 * weight : weight / (meet + 0.25F);
    }
    if (!wholeCrossing) {
        if (seen.warningLanes & (1U << lane))
            risk += 0.3F;
        for (const Thing& pickup : seen.pickups) {
            const Vec2 speed = velocityOf(pickup.id, pickup.at);
            const float dy = pickup.at.y - carY;
            // A pickup takes off less than 0.6, and 0.2 when it is 1 s away, so it decides between
            // quiet lanes but does not outweigh a close hazard of normal size.
            if (dy > 0 && speed.y < -1 && std::abs(pickup.at.x - x) < pickup.half.x + seen.carHalf.x)
                risk -= 0.3F / (dy / -speed.y + 0.5F);
        }
    }
    return risk;
}

int Autopilot::chooseLane(const Sighting& seen, Vec2 car, bool seeksCrash)
{
    // Measured from the given place, which decide sets to where the car would come to rest.
    int nearest = 0;
    for (int lane = 1; lane < CarsRun::laneCount; ++lane) {
        if (std::abs(laneX_.at(lane) - car.x) < std::abs(laneX_.at(nearest) - car.x))
            nearest = lane;
    }
    const float laneWidth = std::abs(laneX_.at(1) - laneX_.at(0));
    std::array<float, CarsRun::laneCount> cost{};
    for (int lane = 0; lane < CarsRun::laneCount; ++lane) {
        float risk = laneRisk(seen, lane, car.y, false);
        // A lane on the way is crossed some time from now: what comes alongside by then is in the way too.
        // Only the lanes between the car and the goal count, measured from where the car is, so that a car
        // halfway out of a lane is neither held back by what comes down the lane it is leaving nor turned
        // back and forth as the lane it is nearest changes.
        const float goalX = laneX_.at(lane);
        for (int between = 0; between < CarsRun::laneCount; ++between) {
            const float betweenX = laneX_.at(between);
            // Positive when the lane lies on the goal's side of the car. Those behind, and those
            // as far away as the goal or farther, are skipped.
            const float ahead = (betweenX - car.x) * (goalX > car.x ? 1.0F : -1.0F);
            if (between == lane || ahead <= 0 || std::abs(betweenX - car.x) >= std::abs(goalX - car.x))
                continue;
            // A lane 1.5 lane widths away is reached in 1.5 × 0.6 = 0.9 s.
            risk += laneRisk(seen, between, car.y, true, ahead / laneWidth * crossingTime);
        }
        // Seeking a crash turns the risk round but not the small price per lane, which still
        // favours the nearest of equal lanes.
        cost[static_cast<std::size_t>(lane)] =
            (seeksCrash ? -risk : risk) + 0.03F * static_cast<float>(std::abs(lane - nearest));
    }
    const auto best = static_cast<int>(std::ranges::min_element(cost) - cost.begin());
    // Another lane must be cheaper by more than 0.1, or small changes would make the car waver.
    // With the present lane at 0.50, one at 0.42 is ignored and one at 0.35 taken.
    if (cost[static_cast<std::size_t>(best)] < cost[static_cast<std::size_t>(lane_)] - 0.1F)
        lane_ = best;
    return lane_;
}

Vec2 Autopilot::pullOf(Vec2 magnet, Vec2 car, float column) const
{
    const float multiplier = 0.01F;
    const Vec2 toMagnet = magnet - car;
    const float apart = toMagnet.length();
    // The strength depends on how far the magnet is from its column at the car's height, while the
    // direction is from the car to the magnet. At 100 units the pull is 1, at 200 it is 1/4.
    const float fromColumn = (magnet - Vec2{column, car.y}).length() * multiplier;
    // At almost no distance there is no direction, or the division would blow up, so there is no
    // pull.
    if (apart < 1 || fromColumn < 0.01F)
        return {};
    return toMagnet * (1 / (apart * fromColumn * fromColumn));
}

Autopilot::Motion Autopilot::carMotion(const Sighting& seen) const
{
    // What was seen, carried on by what the magnets have done since.
    Motion motion{.at = seen.car, .speed = {}};
    // With too few sightings, or no car in the earlier one, the speed starts from zero.
    if (sightings_.size() >= reactionFrames + speedFrames + 1) {
        const Sighting& before = sightings_[sightings_.size() - 1 - reactionFrames - speedFrames];
        if (before.hasCar)
            motion.speed = (seen.car - before.car) / (speedFrames * frameTime);
    }
    // Replays up to 12 frames of accelerations, the speed first and then the place, to bring the
    // old sighting up to the present.
    for (const Vec2 acceleration : commands_) {
        motion.speed += acceleration * frameTime;
        motion.at += motion.speed * frameTime;
    }
    return motion;
}

void Autopilot::steerTo(Vec2 goal, const Motion& motion, Intent& intent)
{
    const Vec2 car = motion.at;
    const Vec2 speed = motion.speed;
    Vec2 wanted = (goal - car) * stiffness - speed * damping;
    // Shortens the vector and keeps its direction, so a distant goal does not ask for more than
    // the car is meant to get.
    if (const float size = wanted.length(); size > mostAcceleration)
        wanted = wanted * (mostAcceleration / size);
    // Divided by the scale, the wish can be compared directly with the sum of two results of
    // pullOf.
    const Vec2 force = wanted / pullScale_;

    const auto candidates = [](const MagnetArea& area) {
        std::vector<Vec2> places;
        for (int i = 0; i < gridSteps; ++i) {
            for (int j = 0; j < gridSteps; ++j) {
                const float u = static_cast<float>(i) / (gridSteps - 1);
                const float v = static_cast<float>(j) / (gridSteps - 1);
                places.push_back({area.lowest.x + u * (area.highest.x - area.lowest.x),
                                  area.lowest.y + v * (area.highest.y - area.lowest.y)});
            }
        }
        return places;
    };
    // Each side has 9 × 9 = 81 places, which makes 6561 pairs. The pulls are worked out beforehand
    // so that the loop over the pairs only adds and compares.
    const std::vector<Vec2> lefts = candidates(left_);
    const std::vector<Vec2> rights = candidates(right_);
    std::vector<Vec2> leftPulls;
    std::vector<Vec2> rightPulls;
    leftPulls.reserve(lefts.size());
    rightPulls.reserve(rights.size());
    for (const Vec2 place : lefts)
        leftPulls.push_back(pullOf(place, car, left_.column));
    for (const Vec2 place : rights)
        rightPulls.push_back(pullOf(place, car, right_.column));

    float bestScore = std::numeric_limits<float>::infinity();
    const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
    for (std::size_t l = 0; l < lefts.size(); ++l) {
        const float leftMove = movePenalty * squared(lefts[l] - fingers_[0].at);
        for (std::size_t r = 0; r < rights.size(); ++r) {
            // The squared miss in pull plus the price of moving both fingers; the lowest sum wins.
            const float score = squared(leftPulls[l] + rightPulls[r] - force) + leftMove +
                                movePenalty * squared(rights[r] - fingers_[1].at);
            if (score < bestScore) {
                bestScore = score;
                intent.leftMagnet = lefts[l];
                intent.rightMagnet = rights[r];
            }
        }
    }

    // What the magnets will do once the fingers have moved as far as they can in this frame.
    const auto afterMove = [](Vec2 from, Vec2 to) {
        const Vec2 way = to - from;
        return way.length() <= reach ? to : from + way * (reach / way.length());
    };
    // Records the pull of where the fingers can get to in this frame, not of the chosen places,
    // which may be many frames away. carMotion relies on this to estimate the present.
    commands_.push_back((pullOf(afterMove(fingers_[0].at, intent.leftMagnet), car, left_.column) +
                         pullOf(afterMove(fingers_[1].at, intent.rightMagnet), car, right_.column)) *
                        pullScale_);
    // Older commands already show in the delayed sighting and would be counted twice.
    if (commands_.size() > reactionFrames)
        commands_.pop_front();
}

void Autopilot::holdMagnet(Finger& finger, Vec2 magnetSeen, Vec2 goal)
{
    constexpr float grabbed = 3;
    // A free finger first goes to where the magnet was seen and presses within 3 units of it. The
    // goal matters only from the next call on, when the finger is down.
    if (!finger.down) {
        moveToward(finger, magnetSeen);
        if ((finger.at - magnetSeen).length() <= grabbed)
            press(finger);
        return;
    }
    moveToward(finger, goal);
}

void Autopilot::tapCar(const Sighting& seen)
{
    Finger& finger = fingers_[tappingFinger];
    const Vec2 car = seen.car;
    moveToward(finger, car);
    // Press and release go out in the same frame once the finger is near enough.
    if ((finger.at - car).length() < 60) {
        press(finger);
        lift(finger);
        // The delayed sightings go on showing the skill as ready for a while; the second of rest
        // keeps them from causing more taps.
        tapCooldown_ = 1;
    }
}

} // namespace support
