/*
 * Builds the title screen, where a tap on the layer starts the game and a link picture opens a web
 * page. init() sets up the common parameters, the scene name and the search path before it loads
 * pictures and reads settings. start() then picks the way out by a saved flag: the first lesson if
 * it is unset, the car menu otherwise.
 */
#include "screens/startGame.h"

#include "core/files.h"
#include "core/store.h"
#include "foundation/commonFuncs.h"
#include "foundation/savedKeys.h"
#include "foundation/sounds.h"
#include "foundation/widgets.h"
#include "online/configuration.h"
#include "online/webController.h"
#include "render/textureCache.h"
#include "scene/stage.h"
#include "screens/carMenu.h"
#include "screens/firstLesson.h"

using namespace engine;

namespace {

constexpr Vec2 startPlace{designCentre.x, 250};
constexpr float startScale = 1.6F;
constexpr float startSwell = 0.1F;
constexpr float startSwellTime = 0.5F;

constexpr Vec2 makerLinkPlace{1210, 1120};
constexpr Vec2 musicLinkPlace{1860, 1120};
constexpr float linkScale = 1.75F;

} // namespace

Scene* StartGameLayer::createScene()
{
    return sceneWith(create(), SceneWithCreater::create(createScene));
}

StartGameLayer* StartGameLayer::create()
{
    return createLayer<StartGameLayer>();
}

void StartGameLayer::init()
{
    CommonFuncs::initCommonFucsParams();
    CommonFuncs::setSceneName("Loading");
    stage().reseedRandom();
    files().addSearchPath("res/");

    playField_.init(*this);
    addChild(playField_.getCommonBackground(DabbinParts::BKType::Title));
    onPress(*this, [this] { start(); });
    startTitleMusic();

    addStartPicture();
    addLink("backgrounds/vintrel_weblink.png", makerLinkPlace, configuration::makerPage);
    addLink("backgrounds/sonavee_weblink.png", musicLinkPlace, configuration::musicPage);
    addCreditLine(1);
    addCreditLine(2);

    // Added last, to lie over the pictures and credits when start() shows it.
    veil_ = makeLoadingVeil();
    addChild(veil_);
}

void StartGameLayer::addStartPicture()
{
    Sprite* picture = pictureSprite(localised("backgrounds/start_btn%s.png"));
    picture->setScale(startScale);
    picture->setPosition(startPlace);
    // Swings between scales 1.7 and 1.5.
    picture->run(pulse(startSwellTime, startScale + startSwell, startScale - startSwell));
    addChild(picture);
}

void StartGameLayer::addLink(std::string_view picture, Vec2 position, const char* address)
{
    Sprite* link = pictureSprite(picture);
    link->setScale(linkScale);
    link->setPosition(position);
    addChild(link);
    // Only the pointer is kept, so the address must outlive the layer.
    onPress(*link, [address] { webController::openUrl(address); });
}

void StartGameLayer::addCreditLine(int number)
{
    const float y = CommonFuncs::getSettingNumber(fmt::format("Copy_Right_Y{}", number));
    addChild(makeLabel(CommonFuncs::getString("Start_Game", fmt::format("Copy_Right_{}", number)),
                       CommonFuncs::getSettingNumber("Copy_Right_Font_Size"), anchors::top,
                       {designCentre.x, y}));
}

void StartGameLayer::start()
{
    playOkSound();
    if (store().getBool(saved::notFirstInGame)) {
        // The lesson's branch needs no such call, as startFirstLesson() clears the cache itself.
        textures().clear();
        leaveFor(CarMenuLayer::createScene);
        return;
    }
    // Saved before the lesson runs, so quitting it halfway still leads to the menu next time.
    store().setBool(saved::notFirstInGame, true);
    // This branch does not go through leaveFor(), so it marks the leaving and shows the veil
    // itself.
    leaving = true;
    veil_->setVisible(true);
    startFirstLesson();
}
