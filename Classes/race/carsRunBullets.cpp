// Wispel, who flies up one side of the road and shoots: aimed fans if white, a spiral if black.

#include "race/carsRun.h"

#include "audio/audio.h"
#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/widgets.h"
#include "race/raceAssets.h"
#include "scene/stage.h"

using namespace engine;

namespace {

// Chooses the white or the black flight by the stage, works out the number and angles of the shots
// from the settings and the pass, and gives flyWispel a callback that fires them. flyWispel moves
// the sprite up the screen and calls back at even intervals, and fireBullet launches from wherever
// the sprite is at that moment. Angles are in radians, with 0 pointing right. `wispelSprite` must
// exist before any flight starts.
constexpr int bulletZOrder = 4;
constexpr int mostVolleys = 100;
constexpr int mostBulletsInVolley = 100;
constexpr int mostBulletsInSpiral = 1000;
constexpr float spiralShotGain = 0.4F;

bool tossCoin()
{
    return stage().random().integer(0, 1) == 0;
}

} // namespace

void CarsRun::createWispel(int pass)
{
    if (commonData().stage.hasBlackWispel())
        flyBlackWispel(pass);
    else
        flyWhiteWispel(pass);
}

void CarsRun::flyWhiteWispel(int pass)
{
    meet("Wispel_No");
    const int volleys = CommonFuncs::getSettingInt("Wispel_Bullet_Times", 1, mostVolleys);
    // Each pass adds one bullet to the fan: with a minimum of 3, pass 4 fires 6, unless the
    // maximum is lower.
    const int count =
        std::min(toInt(CommonFuncs::getSettingNumber("Wispel_Bullet_Min") + static_cast<float>(pass - 1)),
                 CommonFuncs::getSettingInt("Wispel_Bullet_Max", 0, mostBulletsInVolley));
    const float speed = CommonFuncs::getSettingNumber("Wispel_Bullet_Speed");
    const float fan = toRadians(CommonFuncs::getSettingNumber("Wispel_Bullet_Angle"));
    const float spread = toRadians(CommonFuncs::getSettingNumber("Wispel_Bullet_Mid_Range"));
    const bool onRight = tossCoin();

    flyWispel(onRight, volleys, CommonFuncs::getSettingNumber("Wispel_Time"), [=, this](int) {
        // Each volley draws its own aim. Adding pi turns it to face left when the flight is on the
        // right side.
        const float aim = stage().random().real(-spread, spread) + (onRight ? pi : 0);
        audio().playEffect(raceAssets::shotSound);
        for (int i = 0; i < count; ++i) {
            // Spreads the bullets evenly from edge to edge: three in a fan of 60 degrees go at
            // -30, 0 and 30 from the aim. A single bullet takes the middle, which also avoids
            // dividing by zero.
            const float across = count == 1 ? 0.5F : static_cast<float>(i) / static_cast<float>(count - 1);
            fireBullet(aim + fan * (across - 0.5F), speed);
        }
    });
}

void CarsRun::flyBlackWispel(int pass)
{
    meet("Wispel_No_B");
    const float wanted = CommonFuncs::getSettingNumber("Wispel_Bullet_Min_B") +
                         static_cast<float>(pass - 1) * CommonFuncs::getSettingNumber("Wispel_Bullet_Step_B");
    // At least one shot is kept because the count divides both the angle step here and the flight
    // in flyWispel. With a minimum of 20 and a step of 10, pass 3 fires 40.
    const int count = std::clamp(toInt(wanted), 1,
                                 CommonFuncs::getSettingInt("Wispel_Bullet_Max_B", 1, mostBulletsInSpiral));
    const auto turns = static_cast<float>(CommonFuncs::getSettingInt("Wispel_Bullet_Times_B"));
    const float speed = CommonFuncs::getSettingNumber("Wispel_Bullet_Speed_B");
    const float firstAngle = stage().random().real(0, 2 * pi);
    const bool onRight = tossCoin();
    // Two turns over 40 shots make 18 degrees a shot, and the coin decides which way the spiral
    // winds.
    const float step = (tossCoin() ? turns : -turns) * 2 * pi / static_cast<float>(count);

    flyWispel(onRight, count, CommonFuncs::getSettingNumber("Wispel_Time_B"), [=, this](int shot) {
        fireBullet(firstAngle + step * static_cast<float>(shot), speed);
        audio().playEffect(raceAssets::shotSound, spiralShotGain);
    });
}

void CarsRun::flyWispel(bool onRight, int shots, float seconds, std::function<void(int shot)> fire)
{
    const float x = CommonFuncs::getSettingNumber("Wispel_X");
    const float height = wispelSprite->scaledSize().height;
    // Starts just below the screen. The legs add up to the screen's height plus the sprite's, so
    // the flight ends just above it.
    wispelSprite->setPosition({onRight ? designSize.width - x : x, -height / 2});
    wispelSprite->setVisible(true);

    // The flight is cut into equal legs, with a shot in the middle of each.
    const float share = 0.5F / static_cast<float>(shots);
    // With 5 shots a half leg is a tenth of the flight, so they fall at 10, 30, 50, 70 and 90
    // percent of it.
    const auto halfLeg = [=] {
        return act::moveBy(seconds * share, {0, (designSize.height + height) * share});
    };
    // The counter lives in the callback, so every flight numbers its shots from 0.
    auto fireNext = [fire = std::move(fire), shot = 0]() mutable { fire(shot++); };
    const auto leave = [this] {
        if (!isRoadsideQuiet())
            sendToRest(*wispelSprite, "Wispel");
    };
    wispelSprite->run(
        act::sequence(act::repeat(shots, act::sequence(halfLeg(), act::call(std::move(fireNext)), halfLeg())),
                      act::call(leave)));
}

void CarsRun::fireBullet(float angle, float speed)
{
    Sprite* bullet = pictureSprite(CommonFuncs::getSettingString("Wispel_Bullet_Sprite"));
    const float radius = CommonFuncs::getSettingDivisor("Wispel_Bullet_Radius");
    setProportionalScale(*bullet, bullet->contentSize().width / (2 * radius));
    bullet->setPosition(wispelSprite->position());
    addChild(bullet, bulletZOrder);
    world->attachBody(*bullet).setVelocity(Vec2::fromAngle(angle) * speed);
    bullets.emplace_back(bullet);
}
