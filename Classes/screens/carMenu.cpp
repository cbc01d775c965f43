/*
 * Sets up the main menu from a layout and leads from its buttons to the other screens. Most
 * buttons swap screens directly, while the race selection and the lesson are started behind a veil
 * that covers the menu during the wait. The layout is loaded and its button pictures are set
 * before the presses are wired.
 */
#include "screens/carMenu.h"

#include "core/files.h"
#include "core/store.h"
#include "foundation/backdrop.h"
#include "foundation/commonFuncs.h"
#include "foundation/savedKeys.h"
#include "foundation/sounds.h"
#include "foundation/widgets.h"
#include "render/textureCache.h"
#include "screens/carHandbook.h"
#include "screens/carStaff.h"
#include "screens/carsRank.h"
#include "screens/firstLesson.h"
#include "screens/selectionHandOver.h"

using namespace engine;

namespace {

constexpr int backdropZOrder = -1;
constexpr int badgeZOrder = 1;
constexpr int layoutZOrder = 10;
constexpr int layoutTag = 1;

void localiseButtons(Layout& layout)
{
    // Formatting fills in the braces and leaves "%s" for localised(): "start" gives
    // "backgrounds/game_start%s.png".
    for (const char* name : {"start", "option", "ranking", "lesson"})
        layout.sprite(name).setPicture(localised(fmt::format("backgrounds/game_{}%s.png", name)));
}

Node* makeNewBadge(const Node& button)
{
    Sprite* badge = pictureSprite("imgs/NEW1.png");
    const Size size = button.contentSize();
    // Centred across the button and a fifth of the way up: on a button of 200 by 100 this is the
    // point (100, 20), turned into world coordinates.
    badge->setPosition(button.toWorld({size.width / 2, size.height / 5}));
    return badge;
}

} // namespace

Scene* CarMenuLayer::createScene()
{
    return sceneWith(create(), SceneWithCreater::create(createScene));
}

CarMenuLayer* CarMenuLayer::create()
{
    return createLayer<CarMenuLayer>();
}

void CarMenuLayer::init()
{
    files().addSearchPath("res/");
    CommonFuncs::setSceneName("carsMenu");
    addChild(makeTiledBackdrop(parseColourPair(CommonFuncs::getSettingString("BK_Color"))), backdropZOrder);

    Layout* layout = Layout::load("StartMenuLayer.csb");
    layout->setTag(layoutTag);
    addChild(layout, layoutZOrder);
    localiseButtons(*layout);
    // The badge depends on a saved flag, which is read while the menu is built.
    if (store().getBool(saved::hasNewHandbook))
        layout->addChild(makeNewBadge(layout->child("option")), badgeZOrder);

    veil_ = makeLoadingVeil();
    layout->addChild(veil_);
    wireButtons(*layout);
    startTitleMusic();
}

void CarMenuLayer::wireButtons(Layout& layout)
{
    onPress(layout.child("start"), [this] { openSelection(); });
    onPress(layout.child("option"), [this] { open(CarHandbook::createScene); });
    onPress(layout.child("lesson"), [this] { openLesson(); });
    onPress(layout.child("staff"), [this] { open(CarStaff::createScene); });
    onPress(layout.child("ranking"), [this] { open(CarsRank::createScene); });
}

void CarMenuLayer::open(const SceneCreator& createScreen)
{
    playOkSound();
    // The menu's textures are let go before the next screen is created, so that the two sets need
    // not be in memory together.
    textures().clear();
    leaveFor(createScreen);
}

void CarMenuLayer::openSelection()
{
    // The veil comes first, since the selection screen loads its textures asynchronously and the
    // menu stays on show until then.
    waitBehindVeil();
    textures().clear();
    handOverToSelection(*this);
}

void CarMenuLayer::openLesson()
{
    waitBehindVeil();
    startFirstLesson();
}

void CarMenuLayer::waitBehindVeil()
{
    // Marks the menu as leaving before anything slow starts, as it stays on the stage behind the
    // veil.
    leaving = true;
    playOkSound();
    veil_->setVisible(true);
}
