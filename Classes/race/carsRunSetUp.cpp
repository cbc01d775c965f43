// Building the race, and starting it.

#include "race/carsRun.h"

#include "core/files.h"
#include "core/store.h"
#include "foundation/commonFuncs.h"
#include "foundation/savedKeys.h"
#include "foundation/screenLayer.h"
#include "foundation/sounds.h"
#include "foundation/textFormats.h"
#include "foundation/visibleRect.h"
#include "foundation/widgets.h"
#include "race/carFactory.h"
#include "render/spriteFrameCache.h"
#include "scene/clippingNode.h"
#include "scene/colourLayer.h"

using namespace engine;

namespace {

// Builds the race screen from a layout and starts the race a moment later. init loads the layout
// as root, and the setUp methods take their nodes from it: some move to this layer, while others
// only mark a place and are removed once it has been read. Several steps rely on earlier ones, so
// their order in init matters. The delayed start then brings in the enemies and turns on the
// updates.
constexpr int rootTag = 1;
constexpr int roadZOrder = -2;
constexpr int magnetWallZOrder = 2;
constexpr int cushionCount = 4;
constexpr float startDelay = 0.01F;
constexpr float scoreLineGap = 6;
constexpr int mostHpStrips = 256;

/// From red at the bar's empty end to green at its full one.
Colour hpStripColour(int strip, int count)
{
    const auto channel = [=](int from, int to) {
        return static_cast<std::uint8_t>(from + (to - from) * strip / (count - 1));
    };
    return {channel(255, 0), channel(0, 255), channel(0, 50)};
}

Node* makeBlock(Colour colour, const Rect& area)
{
    ColourLayer* block = ColourLayer::create(colour, area.size);
    block->placeByAnchor(anchors::bottomLeft);
    block->setPosition(area.origin);
    return block;
}

} // namespace

Scene* CarsRun::createScene()
{
    return makeScene<CarsRun>();
}

CarsRun* CarsRun::create(PhysicsWorld& physicsWorld)
{
    return createLayer<CarsRun>(physicsWorld);
}

void CarsRun::init(PhysicsWorld& physicsWorld)
{
    CommonFuncs::setSceneName("carsRun");
    world = &physicsWorld;
    commonData().retryCreatorIndex = 0;
    // Without a saved rate, as before the first race, the minimum is used.
    lunaRate = store().getInt(saved::lunaRate, CommonFuncs::getSettingInt("Lunatic_Min_Rate"));

    // Added before the layout is loaded, so that files under res/ can be found.
    files().addSearchPath("res/");
    root = Layout::load("magnetAndCar.csb");
    root->setTag(rootTag);
    addChild(root);
    road = parts.getCommonBackground(DabbinParts::BKType::Road);
    addChild(road, roadZOrder);
    clock = Node::create();
    addChild(clock);

    // The parts must have the magnets and the world before setUpMyCar builds a car with them. The
    // car in turn comes before setUpLighting, which places the lights on it, and the roadside
    // before preload, which looks at its sprites.
    setUpMagnets();
    setUpMyCar();
    setUpWalls();
    setUpPauseButton();
    setUpScoreLabel();
    setCollisionFuncs();
    setUpRoadside();
    setUpHpBar();
    setUpBlackout();
    setUpLighting();
    preload();

    clock->scheduleOnce("start", startDelay, [this] { start(); });
    startMusic(commonData().stage.music);
}

void CarsRun::start()
{
    prepareEnemies();
    startAbility();
    commonData().raceRunning = true;
    // Updates begin last, so none runs before the enemies and the ability are ready.
    scheduleUpdate();
}

void CarsRun::setUpMagnets()
{
    magnet1 = &root->child("magnetic_iron_1");
    magnet2 = &root->child("magnetic_iron_2");
    addChild(magnet1);
    addChild(magnet2);
    // Through the callback, the parts can end the race without knowing this class.
    parts.initWithMagnet(*this, *world, *magnet1, *magnet2, result, *this,
                         [this](bool keepCar) { gameOver(keepCar); });
}

void CarsRun::setUpMyCar()
{
    Node& placeholder = root->child("my_car_1");
    // The position is read before the placeholder goes.
    putMyCar(placeholder.position());
    placeholder.removeFromParent();
}

void CarsRun::putMyCar(Vec2 position)
{
    // Any earlier car leaves first, so there is one player's car at a time.
    removeMyCar();
    if (isSheet(commonData().car.spriteName))
        spriteFrames().addSheet(commonData().car.spriteName);
    myCar = CarFactory::makeCar(parts);
    myCar->setPosition(position);
    root->addChild(myCar);
    // Without this entry, processImpulseWithNode would ignore every hit on the car.
    allCars.emplace_back(myCar);
}

void CarsRun::setUpWalls()
{
    const auto addWall = [this](std::string_view name) {
        Node* wall = &root->child(name);
        // The walls serve for collisions only and stay unseen.
        wall->setOpacity(0);
        addChild(wall);
        parts.setCarWall(*wall);
        return wall;
    };
    const auto addMagnetWall = [&](std::string_view name, Colour colour) {
        Node* wall = addWall(name);
        wall->setColour(colour);
        wall->setZOrder(magnetWallZOrder);
        return wall;
    };
    const auto addSidePanel = [&](std::string_view barName, std::string_view picture) {
        const Vec2 bar = addWall(barName)->position();
        Sprite* panel = pictureSprite(picture);
        // Centred between the bar and the top of the screen: a bar at 100 on a screen 800 high
        // puts the panel at 450.
        panel->setPosition({bar.x, (designSize.height + bar.y) / 2});
        addChild(panel);
    };
    // canRowPutAuto knows these two walls and roadEdge by their pointers, and does not count them
    // as obstacles.
    magnetWall1 = addMagnetWall("charge_bar_1", {0, 0, 255});
    magnetWall2 = addMagnetWall("charge_bar_2", {255, 0, 0});
    addSidePanel("charge_bar_3", "backgrounds/left_panel.png");
    addSidePanel("charge_bar_4", "backgrounds/right_panel.png");

    const float gap = CommonFuncs::getSettingNumber("Eidge_Gap");
    const Size screen = VisibleRect::getVisibleRect().size;
    // The edge lies half the gap outside the screen on each side: with a gap of 20, a screen of
    // 480 by 800 gets an edge of 500 by 820 that starts at -10, -10.
    roadEdge = parts.setCarEidge({{-gap / 2, -gap / 2}, {screen.width + gap, screen.height + gap}});

    for (int cushion = 1; cushion <= cushionCount; ++cushion)
        root->child(fmt::format("cushion_{}", cushion)).removeFromParent();
}

void CarsRun::setUpPauseButton()
{
    Node& button = root->child("pause");
    addChild(&button);
    parts.createOption(button);
}

void CarsRun::setUpScoreLabel()
{
    lengthUnitText = CommonFuncs::getString("Congratulations_Layer", "Length_Unit");
    crashText = CommonFuncs::getString("Congratulations_Layer", "Crash");

    Node& area = root->child("score_area");
    const float fontSize = CommonFuncs::getSettingNumber("Score_Font_Size");

    // The label takes its place, width and height from the layout's score_area, which can go once
    // they are read.
    scoreLabel = makeLabel("", fontSize, anchors::middle, area.position());
    scoreLabel->setLineHeight(fontSize + scoreLineGap);
    scoreLabel->setAlignment(Alignment::Right);
    scoreLabel->setLineWidth(area.scaledSize().width);
    scoreLabel->setBoxHeight(area.scaledSize().height, VerticalAlignment::Centre);
    area.removeFromParent();
    addChild(scoreLabel);
    showScore(0);
}

void CarsRun::setUpHpBar()
{
    Node& placeholder = root->child("HP_Bar");
    // World coordinates, because the bar is put on this layer and not in root, where the
    // placeholder was.
    const Rect area{placeholder.toWorld({}), placeholder.scaledSize()};
    placeholder.removeFromParent();

    hpBarMask = makeBlock(colours::white, area);
    // The strips show only where the mask covers them, so the length of the bar depends on the
    // mask and the strips stay as they are.
    ClippingNode* bar = ClippingNode::create(*hpBarMask);
    addChild(bar);

    const int count = CommonFuncs::getSettingInt("HP_Bar_Strip_CNT", 2, mostHpStrips);
    const auto gap = static_cast<float>(CommonFuncs::getSettingInt("HP_Bar_Gap"));
    // The extra gap makes up for the one that the last strip does not need. A width of 198 with a
    // gap of 2 and 20 strips gives a pitch of 10 and strips 8 wide, the last of which ends at 190
    // + 8 = 198.
    const float pitch = (area.size.width + gap) / static_cast<float>(count);
    for (int strip = 0; strip < count; ++strip) {
        const Vec2 corner = area.origin + Vec2{pitch * static_cast<float>(strip), 0};
        bar->addChild(makeBlock(hpStripColour(strip, count), {corner, {pitch - gap, area.size.height}}));
    }
}
