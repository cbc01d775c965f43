// The seven drivers' cars: what each is made of at each level, and how it takes a hit.

#include "race/carFactory.h"

#include "core/log.h"
#include "foundation/records.h"
#include "foundation/widgets.h"
#include "race/carKit.h"
#include "render/spriteFrameCache.h"
#include "scene/particleSystem.h"

using namespace engine;

namespace {

constexpr int underBody = -1;
constexpr int topLevel = highestCarLevel;
constexpr float narrowedWheels = 0.95F;
constexpr Vec2 lowWheels{0, -28};

Sprite* makeBody(std::string_view frame, float scale, int zOrder = 0)
{
    Sprite* body = frameSprite(frame);
    body->setScale(scale);
    body->setZOrder(zOrder);
    return body;
}

// The width is only where the first stroke starts. After that the rolling action sets it: with a
// Bounce of 0.9 and 0.94, wheels that begin at 0.95 swing between those two.
Sprite* addWheels(Node& body, std::string frame, Bounce rolling, Vec2 shift = {},
                  float width = narrowedWheels)
{
    Sprite* wheels = addPiece(body, {std::move(frame), underBody, shift});
    wheels->setScaleX(width);
    wheels->run(rolling.forever());
    return wheels;
}

// Every driver's builder ends here. The data becomes the body's user object, where
// CarCommonData::of looks for it. The body thus owns the callbacks, so they must not hold a
// counted reference to the body: body, data and callback would then keep each other alive.
Sprite* finish(Sprite* body, std::function<void()> onHit, std::function<void()> restartIdle)
{
    const Ref<CarsRun::CarCommonData> data = CarsRun::CarCommonData::create();
    data->onHit = std::move(onHit);
    data->restartIdle = std::move(restartIdle);
    body->setUserObject(data);
    return body;
}

/// For a car in which only one rider takes any notice of a hit.
Sprite* finish(Sprite* body, const Rider& rider)
{
    // The rider is captured by value because the caller's own is a local that is gone once the
    // builder returns. The copy also keeps the animations alive for later hits.
    const auto onHit = [rider] { rider.flinch(); };
    return finish(body, onHit, [rider] { rider.idle(); });
}

Sprite* addShield(Node& body)
{
    Sprite* shield = pictureSprite("imgs/bolvane_shield.png");
    // Hidden by opacity and not by visibility, because a hit only fades the shield in and out and
    // never calls setVisible.
    shield->setOpacity(0);
    shield->setPosition(body.contentSize().centre());
    body.addChild(shield, 5);
    return shield;
}

void addRocketFire(Node& body)
{
    ParticleSystem* fire = ParticleSystem::create(ParticlePreset::Fire);
    ParticleSettings& settings = fire->settings;
    settings.startColour = {1, 1, 0.6F, 0.6F};
    settings.endColour = {1, 0.9F, 0, 0.4F};
    settings.life = 0.22F;
    settings.lifeVariance = 0.023F;
    settings.startSize = 85;
    settings.endSize = 75;
    settings.speed = 660;
    settings.emissionRate = 100;
    fire->setColour({255, 255, 0});
    fire->setScale(1.5F);
    fire->setPosition(pointOn(body, {0.5F, 1.0F / 7}));
    body.addChild(fire, 10);
}

} // namespace

// A hit shows the alarm and gives the cap, wheels, light and driver an action each. The driver's
// flinch ends the alarm and leaves the wheels shaking; only the restart callback sets them rolling
// again.
Sprite* CarFactory::makeCarBolvane(int level)
{
    static constexpr Bounce rolling{0.9F, 0.94F};
    static constexpr Bounce skidding{0.85F, 1, 0.2F};
    static constexpr Bounce shaken{0.9F, 0.95F, 0.3F};

    Sprite* body = makeBody("bolvane_car.png", 0.7F);
    // Only the top level has a light of its own. Level 3, for example, still asks for
    // bolvane_light_lv1.png.
    Sprite* light =
        addPiece(*body, {fmt::format("bolvane_light_lv{}.png", level == topLevel ? level : 1), underBody});
    Sprite* wheels = addWheels(*body, "bolvane_wheel.png", rolling);
    // Up to level 2 the level's part lies at order 2, above the driver at 1. From level 3 on it
    // drops to 1 and the level 2 part is added over it, so level 4 has lv4 at 1 and lv2 at 3.
    addPiece(*body, {fmt::format("bolvane_part_lv{}.png", level), level <= 2 ? 2 : 1});
    if (level > 2)
        addPiece(*body, {"bolvane_part_lv2.png", 3});
    // Stays null below the top level, which is why the hit callback tests it.
    Sprite* shield = level == topLevel ? addShield(*body) : nullptr;
    const Rider driver = Rider::seat(*body, {"bolvane", 1});
    Sprite* cap = addPiece(*body, {"bolvane_cap.png", 2, {220, 250}, anchors::bottomLeft});
    Sprite* shout = addPiece(*body, {"bolvane_w1.png", 2, {149, 225}, anchors::bottomLeft});
    // Started once and left running. showAlarm changes nothing but visibility, so an action that
    // replaced this one would end the shouting for good.
    shout->run(looped(animationOf({"bolvane_w1.png", "bolvane_w2.png"}, 0.2F)));

    const auto showAlarm = [=](bool alarmed) {
        cap->setVisible(alarmed);
        shout->setVisible(alarmed);
    };
    showAlarm(false);

    const auto onHit = [=] {
        showAlarm(true);
        switchTo(*cap, act::sequence(act::scaleTo(0.4F, 1.25F), act::scaleTo(0.4F, 1)));
        switchTo(*wheels, skidding.forever());
        // One round takes 0.075 + 0.15 + 0.075 = 0.3 seconds, so the light rocks for 0.9 seconds
        // and ends upright.
        light->run(act::repeat(
            3, act::sequence(act::rotateTo(0.075F, 5), act::rotateTo(0.15F, -5), act::rotateTo(0.075F, 0))));
        // The flinch is the clock of the whole reaction: 3 rounds of 4 frames at 0.2 seconds, or
        // 2.4 seconds when no frame is missing.
        driver.flinch([=] {
            showAlarm(false);
            switchTo(*wheels, shaken.forever());
        });
        if (shield)
            switchTo(*shield, act::sequence(act::fadeTo(0.3F, 205), act::fadeTo(1.3F, 0)));
    };
    return finish(body, onHit, [=] {
        driver.idle();
        switchTo(*wheels, rolling.forever());
        // Nothing in this builder runs an action on the body itself, so this ends whatever was
        // started on it from elsewhere.
        body->stopAllActions();
    });
}

Sprite* CarFactory::makeCarVarno(int level)
{
    static constexpr Bounce rolling{0.96F, 1};
    static constexpr Bounce skidding{0.85F, 1.01F, 0.2F};

    Sprite* body = makeBody(fmt::format("varno_car_lv{}.png", level), 0.75F);
    addPiece(*body, {"varno_light.png", underBody});
    Sprite* wheels = addWheels(*body, "varno_wheel.png", rolling, {}, 1);
    addPiece(*body, {"varno_part.png", 1});
    addPiece(*body, {"varno_word.png", 0});
    Sprite* anger = addPiece(
        *body, {.frame = "varno_angry.png", .zOrder = 2, .place = {3.0F / 5, 3.0F / 7}, .hidden = true});
    anger->run(pulse(0.33F, 1.15F, 0.9F));
    const Rider driver = Rider::seat(*body, {.frame = "varno", .zOrder = 1, .scale = 1.1F});

    // Serves both as the end of a hit and as the restart callback, so it has to undo everything
    // that onHit changes.
    const auto calmDown = [=] {
        switchTo(*wheels, rolling.forever());
        driver.idle();
        anger->setVisible(false);
    };
    const auto onHit = [=] {
        anger->setVisible(true);
        switchTo(*driver.sprite, looped(driver.hitFrames));
        // Here the wheels are the clock, since the driver's hit animation loops without end. Five
        // skids of two 0.2 second strokes take 2 seconds, then calmDown runs. Another hit replaces
        // this action, so the calm comes 2 seconds after the latest one.
        switchTo(*wheels, act::sequence(act::repeat(5, skidding.once()), act::call(calmDown)));
    };
    return finish(body, onHit, calmDown);
}

Sprite* CarFactory::makeCarQuillet(int level)
{
    Sprite* body = makeBody(fmt::format("quillet_car_lv{}.png", level), 0.7F, 1);
    Sprite* ball = addPiece(*body, {.frame = "quillet_ball.png", .zOrder = 2, .place = anchors::top});
    // The ball is moved in a second step because its height is known only once the sprite exists.
    // A ball 40 high ends up 60 below the top.
    ball->setPosition(ball->position() - Vec2{0, 1.5F * ball->contentSize().height});
    Sprite* hat = addPiece(*body, {"quillet_hat.png", 2});
    const Rider driver = Rider::seat(*body, {"quillet", 1});

    // The hat's resting place is taken now and not at the hit. A second hit during the jump would
    // otherwise read a raised position, and the hat would creep upwards.
    const auto onHit = [=, onHead = hat->position()] {
        switchTo(*hat, act::sequence(act::moveTo(0.25F, onHead + Vec2{0, 42}), act::moveTo(0.3F, onHead)));
        driver.flinch();
    };
    return finish(body, onHit, [=] { driver.idle(); });
}

// This car looks the same at every level.
Sprite* CarFactory::makeCarPelko(int /*level*/)
{
    Sprite* body = makeBody("pelko_car.png", 0.78F);
    Sprite* eyes = addPiece(*body, {"pelko_eye1.png", 1});
    const Ref<Animation> blink = animationOf({"pelko_eye1.png", "pelko_eye2.png"}, 0.15F);
    addPiece(*body, {"pelko_part.png", 1});
    const Rider driver = Rider::seat(*body, {.frame = "pelko", .zOrder = 2, .scale = 0.95F});
    addWheels(*body, "pelko_wheel.png", {0.9F, 0.94F});
    Sprite* laugh = addPiece(
        *body, {.frame = "pelko_laugh.png", .zOrder = 3, .place = {2.0F / 3, 3.0F / 5}, .hidden = true});
    laugh->run(act::forever(act::sequence(act::rotateTo(0.25F, 3, 12.5F), act::rotateTo(0.25F, -3, -12.5F))));

    const auto onHit = [=] {
        laugh->setVisible(true);
        // Four blinks of two 0.15 second frames take 1.2 seconds, so the eyes are done before the
        // driver's flinch of about 2.4 seconds ends.
        eyes->run(act::repeat(4, act::animate(blink)));
        driver.flinch([=] { laugh->setVisible(false); });
    };
    return finish(body, onHit, [=] {
        // driver.idle() throws away a running flinch together with its callback, so the laugh has
        // to be hidden here as well.
        laugh->setVisible(false);
        eyes->stopAllActions();
        driver.idle();
    });
}

Sprite* CarFactory::makeCarTaveri(int level)
{
    // Each upgrade bolts one more of these on.
    static constexpr auto boosters = std::to_array<Vec2>({{70.4F, -175.4F}, {-70.7F, -175.4F}, {0, -145.4F}});

    Sprite* body = makeBody("taveri_car.png", 1, 1);
    // Level 1 gets no booster, level 3 gets parts 1 and 2, and level 4 gets all three. The second
    // bound stops higher levels from reading past the table.
    for (int number = 1; number < level && number <= std::ssize(boosters); ++number)
        addPiece(*body, {fmt::format("taveri_part{}.png", number), 2, boosters[number - 1] * 0.7F});
    if (level == topLevel)
        addRocketFire(*body);
    return finish(body, Rider::seat(*body, {level == topLevel ? "taveri2" : "taveri1", 1}));
}

Sprite* CarFactory::makeCarVostrel(int level)
{
    // From level 4 on, the separate part and the controls are left out, and the wheels and the
    // driver come from a second set of frames.
    const bool isRebuilt = level >= 4;
    Sprite* body = makeBody(fmt::format("vost_car_lv{}.png", level), 0.8F, 1);
    if (isRebuilt) {
        addWheels(*body, "vost_wheel2.png", {0.94F, 1}, lowWheels);
    } else {
        addPiece(*body, {fmt::format("vost_part1_lv{}.png", level), 1});
        addWheels(*body, "vost_wheel.png", {0.94F, 0.9F});
        addPiece(*body, {"vost_control.png", 1});
    }
    addPiece(*body, {level == topLevel ? "vost_wing2.png" : "vost_wing.png", underBody});
    const Vec2 seat{0, level == topLevel ? 24.0F : 0};
    // A stiff driver holds one face when hit and does not sway, so his flinch lasts 3 times 0.6
    // seconds, or 1.8.
    return finish(body, Rider::seat(*body, {isRebuilt ? "vost2" : "vost1", 1, seat}, Rider::Temper::Stiff));
}

Sprite* CarFactory::makeCarKestra(int level)
{
    struct Model {
        const char* driver;
        float driverY;
        float passengerY;
    };
    static constexpr std::array<Model, topLevel> models{{
        {"kestra1", 0, -85},
        {"kestra2", -19, -245},
        {"kestra3", -46, -245},
        {"kestra3", -155, -60},
        {"kestra4", -15, 0},
    }};
    // One row for each level: level 3 reads kestra3 with shifts of -46 and -245. Level 0 would
    // read before the table, so callers rely on the clamp in makeCar.
    const Model& model = models[level - 1];
    const std::string stem = fmt::format("kestra_car_lv{}", level);

    Sprite* body = makeBody(stem + ".png", level == topLevel ? 0.94F : 1, 1);
    // The part and the wheels are optional. The sheet is asked first, so a level without such a
    // frame simply goes without the piece.
    if (const std::string part = stem + "_part.png"; spriteFrames().find(part))
        addPiece(*body, {part, 1});
    if (const std::string wheels = stem + "_wheel.png"; spriteFrames().find(wheels))
        addWheels(*body, wheels, {0.94F, 1.05F}, lowWheels);
    // This driver gets no hit frames and must never be told to flinch. The returned rider can be
    // dropped, because seat has already started the idle animation.
    Rider::seat(*body, {model.driver, 1, {0, model.driverY}}, Rider::Temper::Unmoved);

    // Put together by hand because the idle animation has three frames of 0.3 seconds, which seat
    // cannot make. At the top level the passenger is hidden but still built, so finish has a rider
    // to work with at every level.
    const Rider passenger{addPiece(*body, {.frame = "qvo_p1.png",
                                           .zOrder = 1,
                                           .shift = {0, model.passengerY},
                                           .hidden = level == topLevel}),
                          animationOf({"qvo_p1.png", "qvo_p2.png", "qvo_p3.png"}, 0.3F),
                          Rider::fixedFace("qvo")};
    // seat does this for the riders it makes; one built by hand stands still until told.
    passenger.idle();
    return finish(body, passenger);
}
