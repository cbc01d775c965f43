// Every body on the road, and which of them meet.

#include "race/dabbinParts.h"

#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "systemLog/assertion.h"

using namespace engine;

namespace {

// One bit for each kind, so that kinds can be joined in a mask: playerMeets is 1 + 4 + 8 = 13.
constexpr std::uint32_t playerBit = 1;
constexpr std::uint32_t trafficBit = 2;
constexpr std::uint32_t bananaBit = 4;
constexpr std::uint32_t itemBit = 8;
constexpr std::uint32_t playerMeets = playerBit | bananaBit | itemBit;

// Fields that are not named here keep the defaults of BodyMasks, so changing those defaults
// changes which bodies meet.
constexpr BodyMasks playerMasks{.collision = playerMeets, .contactTest = playerMeets};
constexpr BodyMasks trafficMasks{.collision = trafficBit, .contactTest = trafficBit};
constexpr BodyMasks wallMasks{.contactTest = playerBit | trafficBit};
constexpr BodyMasks fenceMasks{.category = playerBit, .collision = playerBit};

constexpr PhysicsMaterial playerMaterial{.density = 0.0003F, .restitution = 1, .friction = 0.8F};
constexpr PhysicsMaterial trafficMaterial{.density = 0.0002F, .restitution = 1.2F, .friction = 0.8F};
constexpr PhysicsMaterial wallMaterial{.density = 0.01F, .restitution = 0.8F, .friction = 0.5F};

// Next to nothing, so that running into litter hardly slows a car.
constexpr float looseObjectMass = 0.00001F;
constexpr Vec2 firstAnchorPlace{-100, -100};
constexpr float quarterTurn = 90;

// Measured from the sprite's centre at scale 1. addEnemyShape multiplies both axes by scaleX, so
// the sprite has to be scaled evenly.
constexpr auto diggerOutline = std::to_array<Vec2>({
    {26, -207.5},  {-90, -192.5}, {-112, -184.5}, {-114, -183.5}, {-151, -141.5}, {-197, 125.5},
    {-196, 127.5}, {-190, 135.5}, {-188, 137.5},  {-101, 205.5},  {-99, 206.5},   {11, 204.5},
    {25, 202.5},   {98, 179.5},   {102, 177.5},   {117, 164.5},   {185, 84.5},    {191, 71.5},
    {75, -193.5},  {60, -202.5},  {53, -205.5},   {32, -207.5},
});

// Records write infinity as a negative number: a weight of -1 gives a car that no push can move. 0
// stays 0.
float infiniteIfNegative(float value)
{
    return value < 0 ? physicsInfinity : value;
}

// Judge sizes replace the drawn ones side by side: a width of 80 without a height, on a car drawn
// 100 by 200, gives a box of 80 by 200 or a circle of radius 40. Spinning and Digger go by the
// drawn car alone. Flat and Ghost get no shape, so they have a body that moves but touches
// nothing.
void addEnemyShape(Body& body, const Node& car, const CommonData::aiCarData& record, EnemyShape shape)
{
    const Size drawn = car.scaledSize();
    const Size judged{record.judgeWidth > 0 ? record.judgeWidth : drawn.width,
                      record.judgeHeight > 0 ? record.judgeHeight : drawn.height};
    switch (shape) {
    case EnemyShape::Flat:
    case EnemyShape::Ghost:
        break;
    case EnemyShape::Box:
        body.addBox(judged, trafficMaterial);
        break;
    case EnemyShape::Spinning:
        body.addCircle(drawn.width / 2, trafficMaterial);
        body.setAngularVelocity(CommonFuncs::getSettingNumber("Gorra_Ang_V"));
        break;
    case EnemyShape::Digger: {
        auto outline = diggerOutline;
        for (Vec2& point : outline)
            point = point * car.scaleX();
        body.addPolygon(outline, trafficMaterial);
        break;
    }
    default:
        body.addCircle(judged.width / 2, trafficMaterial);
    }
}

} // namespace

// Sets up fixed posts outside the screen, one unit apart, with offsets of 0, 90, 180 and 270
// degrees. A car's spring pulls it towards the angle of its post, so this must run before the
// first car gets a body.
void DabbinParts::createAnchors()
{
    for (std::size_t index = 0; index < anchors.size(); ++index) {
        const auto turns = static_cast<float>(index);
        Node* post = Sprite::create();
        post->setPosition(firstAnchorPlace + Vec2{turns, 0});
        layer->addChild(post);
        anchors[index] = &world->attachBody(*post, BodyType::Static);
        anchors[index]->addCircle(0, {});
        anchors[index]->setRotationOffset(turns * quarterTurn);
    }
}

// Allows one degree of error: 180.5 finds the post for 180. Anything else, such as 45 or -90,
// falls back to the upright post, so left has to be given as 270.
Body& DabbinParts::anchorFor(float rotation) const
{
    for (std::size_t index = 1; index < anchors.size(); ++index) {
        if (std::abs(rotation - static_cast<float>(index) * quarterTurn) <= 1)
            return *anchors[index];
    }
    return *anchors[0];
}

void DabbinParts::setMyCar(Node& car, std::span<const Vec2> outline)
{
    const CommonData::myCarData& record = commonData().car;
    playerCar = &car;

    const bool isFirstOutline = !car.body();
    Body& body = isFirstOutline ? world->attachBody(car) : *car.body();
    body.addPolygon(outline, playerMaterial);
    body.setMasks(playerMasks);
    // Set again after every outline, so that the body weighs what the record says however many
    // shapes it has.
    body.setMass(record.weight);
    if (isFirstOutline) {
        body.setRotationOffset(car.rotation());
        // Only with the first outline, as a second spring would add its pull to that of the first.
        world->addRotarySpring(*anchors[0], body, record.springStiffness, record.springDamping);
    } else if (body.node() != &car) {
        platform::reportFailedAssertion("shape's body not right", {"dabbinParts", __func__, __LINE__});
    }
}

// A wall's place in the order of calls decides its role, because it takes the first limit that is
// still 0. Its coordinate must therefore not come to 0 as a whole number. A wall after the fourth
// gets a body but no limit.
void DabbinParts::setCarWall(Node& wall)
{
    Body& body = world->attachBody(wall, BodyType::Static);
    body.addBox(wall.scaledSize(), wallMaterial);
    body.setRotationOffset(wall.rotation());
    body.setMasks(wallMasks);
    // Without car data, clearOverlap does not take the wall for a car.
    wall.setUserObject(nullptr);

    const auto slot = static_cast<std::size_t>(std::ranges::find(limits, 0) - limits.begin());
    if (slot == WallCount)
        return;
    limits[slot] = toInt(slot < LeftCeiling ? wall.position().x : wall.position().y);
    walls[slot] = &wall;
}

Node* DabbinParts::setCarEidge(const Rect& rect)
{
    Node* fence = Node::create();
    fence->setAnchor(::anchors::middle);
    fence->setPosition(rect.centre());
    fence->setContentSize({rect.size.width / 2, rect.size.height / 2});
    layer->addChild(fence);

    Body& body = world->attachBody(*fence, BodyType::Static);
    // The fence follows the full rectangle, although the node's content size is only half of it.
    body.addEdgeBox(rect.size, 1, {});
    body.setMasks(fenceMasks);
    return fence;
}

// Scale, place and rotation must be final by now, since shape, spring and course are all taken
// from them. The mass is set after the shape, so that the record's weight counts and not the
// material's density.
void DabbinParts::setAiCar(Node& car, float roadSpeed, const CommonData::aiCarData& record,
                           std::optional<EnemyShape> shape)
{
    const EnemyShape chosenShape = shape.value_or(record.shape);
    Body& body = world->attachBody(car);
    addEnemyShape(body, car, record, chosenShape);
    body.setMass(infiniteIfNegative(record.weight));
    body.setRotationOffset(car.rotation());
    body.setMasks(trafficMasks);
    world->addRotarySpring(anchorFor(car.rotation()), body, infiniteIfNegative(record.springStiffness),
                           infiniteIfNegative(record.springDamping));
    // Speeds are relative to the road: a car at 300 on a road at 500 moves down the screen at 200.
    body.setVelocity(startingVelocity(car, chosenShape, record.speed - roadSpeed));
    aiCars.emplace_back(&car);
}

// A ghost is aimed once at where the player is now, and does not follow later moves. From (100,
// 1000) to a player at (300, 200) with a speedY of -400, the sideways speed is 200 / -800 * -400 =
// 100, which meets that point after 2 seconds. At equal height there is nothing to divide by, and
// it goes straight.
Vec2 DabbinParts::startingVelocity(const Node& car, EnemyShape shape, float speedY) const
{
    if (shape == EnemyShape::Ghost && playerCar) {
        const Vec2 toPlayer = playerCar->position() - car.position();
        if (toPlayer.y != 0)
            return {toPlayer.x / toPlayer.y * speedY, speedY};
    }
    return {0, speedY};
}

// Only ends the per-frame logic for the car; its node and body stay as they are. A car that is not
// listed is ignored.
void DabbinParts::removeAiCar(Node& car)
{
    if (const auto found = std::find(aiCars.begin(), aiCars.end(), &car); found != aiCars.end())
        aiCars.erase(found);
}

void DabbinParts::setBanana(Node& sprite, float speedY)
{
    setLooseObject(sprite, speedY, bananaBit);
}

void DabbinParts::setItem(Node& sprite, float speedY)
{
    setLooseObject(sprite, speedY, itemBit);
}

// The kind's bit serves as category and as both masks, which keeps bananas and items from meeting
// each other. The sprite needs its final scale and rotation beforehand.
void DabbinParts::setLooseObject(Node& sprite, float speedY, std::uint32_t kind)
{
    Body& body = world->attachBody(sprite);
    body.addBox(sprite.scaledSize(), trafficMaterial);
    body.setMass(looseObjectMass);
    body.setRotationOffset(sprite.rotation());
    body.setMasks({.category = kind, .collision = kind, .contactTest = kind});
    body.setVelocity({0, speedY});
    sprite.setUserObject(nullptr);
}
