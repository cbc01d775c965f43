/*
 * Reads single pixels around the car to check what darkness covers and what the car's lights leave
 * visible. The stage and the car's lights are written into CommonData after start(), so a
 * restart() and a drawn frame must follow before the pixels show them.
 */
#include "openRoad.h"

using namespace engine;
using support::isNear;

class Night : public OpenRoad {
protected:
    static constexpr Colour dark{0, 0, 80};
    static constexpr Colour blackout{80, 0, 0};

    /// A pitch-dark stage, and a car with one narrow beam straight ahead.
    void startInTheDark()
    {
        start({{"Dist_Rate", distRate}});
        CommonData::StageData& course = commonData().stage;
        course.needClip = 1;
        course.frontSprite = "(0,0,80,255)";
        course.talvineDistance = 10;
        course.blackoutColour = "(80,0,0,255)";

        CommonData::myCarData& record = commonData().car;
        record.bodyLightRadius = 200;
        record.lightCount = 1;
        record.lights[0] = {500, 100, {}, {255, 255, 255, 0}, 30, 90, 8};
        restart();
        host->step();
    }

    // The point is given from the middle of the screen, where restart() puts the car. The
    // tolerance of 3 suits flat darkness, 20 the rim of a light, where it has almost faded out.
    bool shows(Vec2 fromCar, Colour colour, int tolerance = 3)
    {
        return isNear(host->pixel(middle + fromCar), colour, tolerance);
    }
};

TEST_F(Night, HidesAllButTheBeamAndTheGlowWhichFadeIntoItAndFollowTheCar)
{
    startInTheDark();
    EXPECT_FALSE(shows({0, 280}, dark, 20));
    EXPECT_FALSE(shows({-110, 0}, dark, 20));
    EXPECT_TRUE(shows({0, 492}, dark, 20));
    EXPECT_TRUE(shows({-195, 0}, dark, 20));
    EXPECT_TRUE(shows({280, 0}, dark));
    EXPECT_TRUE(shows({0, -280}, dark));

    car().setRotation(90);
    // A frame of hardly any time draws the turned lights while the car stays practically where it
    // was.
    host->step(0.0001F);
    EXPECT_FALSE(shows({280, 0}, dark, 20));
    EXPECT_TRUE(shows({0, 280}, dark));

    // With the race lost, the lights go out as well, even over the place of the car.
    race->gameOver(true);
    EXPECT_TRUE(shows({}, dark));
    EXPECT_TRUE(shows({280, 0}, dark));
}

TEST_F(Night, KeepsTheLightsInABlackoutInItsColour)
{
    startInTheDark();
    // One metre past the talvineDistance of 10, which brings on the blackout.
    driveTo(11);
    EXPECT_TRUE(shows({280, 0}, blackout));
    EXPECT_TRUE(shows({-195, 0}, blackout, 20));
    EXPECT_FALSE(shows({0, 280}, blackout, 20));
}

TEST_F(Night, MayBeAPictureAndTheCarMayHaveNoBeam)
{
    startInTheDark();
    commonData().car.lightCount = 0;
    restart();
    host->step();
    EXPECT_TRUE(shows({0, 280}, dark));
    EXPECT_FALSE(shows({-110, 0}, dark, 20));

    const Colour onCar = host->pixel(middle);
    // The same field takes a colour or the name of a picture. The car's own pixel must stay as it
    // was, since the glow still opens the picture there.
    commonData().stage.frontSprite = "backgrounds/start_menu_6s.jpg";
    restart();
    host->step();
    EXPECT_FALSE(shows({0, 280}, dark, 20));
    EXPECT_TRUE(shows({}, onCar, 20));
}
