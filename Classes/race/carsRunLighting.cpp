// Night and blackouts: a darkness over the road, with a hole for the car's lights.

#include "race/carsRun.h"

#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "race/carCommonData.h"
#include "race/carLights.h"
#include "scene/clippingNode.h"
#include "scene/colourLayer.h"

using namespace engine;

namespace {

// Lays darkness over the road and moves the hole for the car's lights along with the car.
// setUpBlackout has to run before setUpLighting, which cuts the lights out of the blackout too and
// bakes a second light sprite for it. From then on moveLights follows the car's body, setBlackout
// swaps the two light sprites, and switchLightsOff ends it all.
constexpr int darknessZOrder = 2;
constexpr int lightsZOrder = 3;

/// What the lights fade into when the darkness is a picture.
constexpr Colour pictureDarkness{0, 0, 0, 200};

/// As the distance between blackouts, it says that the stage has none.
constexpr float noBlackouts = -1;

} // namespace

void CarsRun::setUpBlackout()
{
    if (commonData().stage.talvineDistance == noBlackouts)
        return;
    blackoutLayer = ColourLayer::create(parseColour(commonData().stage.blackoutColour));
    blackoutLayer->setVisible(false);
    addChild(blackoutLayer, darknessZOrder);
}

void CarsRun::setUpLighting()
{
    const CommonData::StageData& course = commonData().stage;
    if (course.needClip == 0)
        return;

    Colour night = pictureDarkness;
    // A text that starts with a bracket is a colour; anything else names a picture.
    if (course.frontSprite.view().starts_with('(')) {
        night = parseColour(course.frontSprite);
        frontNode = ColourLayer::create(night);
    } else {
        frontNode = pictureSprite(course.frontSprite);
        frontNode->setAnchor(anchors::bottomLeft);
    }

    lightStencil = makeLightStencil();
    // The true turns the stencil round: the darkness is drawn outside the light's shape, not
    // inside it.
    ClippingNode* darkness = ClippingNode::create(*lightStencil, true);
    darkness->addChild(frontNode);
    darkness->addChild(blackoutLayer);
    root->addChild(darkness, darknessZOrder);

    lightSprite = bakeLights(night);
    root->addChild(lightSprite, lightsZOrder);
    if (blackoutLayer) {
        blackoutLightSprite = bakeLights(parseColour(course.blackoutColour));
        blackoutLightSprite->setVisible(false);
        root->addChild(blackoutLightSprite, lightsZOrder);
    }
    moveLights();

    if (const auto& restartIdle = CarCommonData::of(*myCar)->restartIdle)
        restartIdle();
}

void CarsRun::moveLights()
{
    // Without lights, or after switchLightsOff, lightSprite is null and nothing moves.
    if (!lightSprite || !myCar || !myCar->body())
        return;
    for (Node* light : std::initializer_list<Node*>{lightStencil, lightSprite, blackoutLightSprite}) {
        if (light) {
            light->setPosition(myCar->body()->position());
            light->setRotation(myCar->body()->rotation());
        }
    }
}

// Needs talvineSprite and blackoutLayer to exist. Each light sprite fades into its own darkness,
// so just one of them is shown at a time.
void CarsRun::setBlackout(bool dark)
{
    blackoutActive = dark;
    talvineSprite->setVisible(dark);
    blackoutLayer->setVisible(dark);
    if (lightSprite && blackoutLightSprite) {
        lightSprite->setVisible(!dark);
        blackoutLightSprite->setVisible(dark);
    }
}

void CarsRun::switchLightsOff()
{
    // Clearing the members as well makes later calls of moveLights and setBlackout leave the
    // lights alone.
    for (Sprite* light : {std::exchange(lightSprite, nullptr), std::exchange(blackoutLightSprite, nullptr)}) {
        if (light)
            light->removeFromParent();
    }
    // With an empty stencil the hole closes, and the darkness covers the whole road.
    if (lightStencil)
        lightStencil->clear();
}
