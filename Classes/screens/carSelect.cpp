/*
 * Loads and assembles the driver selection screen, and handles turning between its cards.
 * Construction has two stages: a texture chain runs while the layer is still empty, and then
 * init() builds the nodes and the caller is told. The hook left in readyHook later puts the
 * portraits in place and starts on the stage pictures. Buttons are tied to a state, so the cards
 * and the stage panel do not answer at the same time. The settings section in force is shared by
 * all reads, and is selected again wherever other code may have changed it.
 */
#include "screens/carSelect.h"

#include "core/files.h"
#include "foundation/commonFuncs.h"
#include "foundation/records.h"
#include "foundation/savedKeys.h"
#include "foundation/screenLayer.h"
#include "foundation/sounds.h"
#include "foundation/textureChain.h"
#include "foundation/widgets.h"
#include "online/adController.h"
#include "render/spriteFrameCache.h"
#include "scene/stage.h"
#include "screens/adCounter.h"
#include "screens/carMenu.h"
#include "screens/pointCounter.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int veilZOrder = 3;

/// Sheets are loaded in 16 bits, all but the first: that one holds the screen's own buttons.
std::deque<TextureChain::Entry> withFormats(const std::vector<std::string>& files)
{
    std::deque<TextureChain::Entry> entries;
    for (const std::string& file : files) {
        // The first entry is never compact: a sheet, a second sheet and a plain picture get
        // Rgba8888, Rgba4444 and Rgba8888. The smaller format takes half the memory.
        const bool compact = isSheet(file) && !entries.empty();
        entries.push_back({file, compact ? PixelFormat::Rgba4444 : PixelFormat::Rgba8888});
    }
    return entries;
}

} // namespace

Scene* CarSelectLayer::createScene(std::function<void(Scene*)> onReady)
{
    Scene* scene = Scene::create();
    // The callback holds a reference to the scene, which keeps it alive until loading has finished
    // and onReady receives it.
    return sceneWith(create([scene = Ref(scene), onReady = std::move(onReady)] { onReady(scene.get()); }),
                     scene);
}

CarSelectLayer* CarSelectLayer::create(std::function<void()> done)
{
    auto* layer = make<CarSelectLayer>();
    // The layer is held by its own callback in the same way. init() has to wait for the textures,
    // and done() for init(), so a caller never gets a half-built screen from the callback.
    layer->loadTextures([layer = Ref(layer), done = std::move(done)] {
        layer->init();
        done();
    });
    return layer;
}

CarSelectLayer::~CarSelectLayer()
{
    // Saving on destruction covers every way out of the screen, a launch as well as the return to
    // the menu.
    commonData().saveEnemyHandbook();
}

std::string CarSelectLayer::text(std::string_view key)
{
    return CommonFuncs::getString("Select_Car", key, 256);
}

std::vector<std::string> CarSelectLayer::readDrivers()
{
    std::vector<std::string> drivers;
    const int count = CommonFuncs::getSettingInt("Car_CNT", 1, CommonData::tableSize);
    // Settings count from 1 and cards from 0, so Car_Name_1 belongs to card 0.
    for (int number = 1; number <= count; ++number)
        drivers.push_back(CommonFuncs::getSettingString(fmt::format("Car_Name_{}", number), 32));
    return drivers;
}

void CarSelectLayer::loadTextures(std::function<void()> done)
{
    characterFactory.loadCharaAsync([done = std::move(done)] {
        // Selected inside the callback, because the section may have changed while the characters
        // were loading.
        CommonFuncs::setSceneName(section);
        // This sheet must stay first in the list, since withFormats() keeps full colour for the
        // first entry alone.
        std::vector<std::string> pictures{CommonFuncs::getSettingString("Select_Plist")};
        // The drivers are read once, before the loop body selects a car's section for the first
        // time.
        for (const std::string& driver : readDrivers()) {
            // A locked driver has saved level 0 and no section for it, so the sheet of level 1 is
            // loaded.
            selectCarSection(driver, std::max(savedCarLevel(driver), 1));
            pictures.push_back(CommonFuncs::getSettingString("Sprite_Name"));
        }

        // The loop has left the last car's section in force, and the keys below belong to the
        // screen.
        CommonFuncs::setSceneName(section);
        pictures.push_back(CommonFuncs::getSettingString("Morvo_Sprite"));
        pictures.emplace_back("charaAndScene/character_shadow.plist");
        for (const char* key : {"Base_Corner", "Base_Texture", "Arrow_Name", "Return_Name", "Point_Name"})
            pictures.push_back(CommonFuncs::getSettingString(key));
        pictures.insert(pictures.end(), {carAreaPicture, propertyBoxPicture});
        TextureChain::load(withFormats(pictures), done);
    });
}

void CarSelectLayer::init()
{
    CommonFuncs::setSceneName(section);
    stage().reseedRandom();
    files().addSearchPath("res/");
    spriteFrames().addSheet(CommonFuncs::getSettingString("Select_Plist"));
    commonData().raceScreenshot = nullptr;

    messageBox = MessageLayer::create();
    addChild(messageBox);

    addCards();
    CommonFuncs::showLoadingLayer(this);
    // Left for later on purpose of order: the loading layer added above stays until this hook runs
    // and hides it.
    readyHook = [this] { placePortraits(); };

    pointLabel = addTopRow(*this, "Chara_Name", State::Cards, [this] { returnToMenu(); });
    addCarArrows();
    // Depends on the cards, whose saved levels decide how far the arrows reach.
    resetVisibleCar();
    addStagePanel();

    launchVeil = makeLoadingVeil(veilZOrder);
    addChild(launchVeil);

    dialog = CarDialog::create();
    dialog->factory = &characterFactory;
    addChild(dialog);

    if (isAdDue(countVisit(saved::selectionVisits)))
        AdController_CPP::showBannerAd();
    startTitleMusic();
}

void CarSelectLayer::placePortraits()
{
    // The screen that is being left has had a frame in which to select its own section.
    CommonFuncs::setSceneName(section);
    CommonFuncs::hideLoadingLayer(this);
    for (const Card& card : cards)
        card.portrait->setPosition(CommonFuncs::getSettingPoint("Chara_BK_X", "Chara_BK_Y"));
    loadStagePicture(0);
}

void CarSelectLayer::onPress(Node& button, State liveIn, std::function<void()> action)
{
    // The state is checked when the button is used and not when it is made, so one button goes
    // dead and live again as the panel opens and closes. A launch silences them all.
    addButton(
        button, [this, liveIn] { return isLive(liveIn); }, std::move(action));
}

/// The Return button, the heading and the point box, which the cards and the stage panel both have.
Label* CarSelectLayer::addTopRow(Node& view, std::string_view headingKey, State liveIn,
                                 std::function<void()> onReturn)
{
    Sprite* returnButton = makeReturnButton();
    onPress(*returnButton, liveIn, std::move(onReturn));
    view.addChild(returnButton);

    // On a wide screen a heading as tall as its picture would reach the stage panel's upper arrow.
    Sprite* heading = frameSprite(CommonFuncs::getSettingString(headingKey));
    setFittedScale(*heading, 1);
    heading->setPosition(CommonFuncs::getSettingPoint("Chara_X", "Chara_Y"));
    view.addChild(heading);

    Sprite* pointBox = pictureSprite(CommonFuncs::getSettingString("Point_Name"));
    setProportionalScale(*pointBox, 1);
    pointBox->setPosition(CommonFuncs::getSettingPoint("Point_X", "Point_Y"));
    view.addChild(pointBox);
    return addPointCounter(*pointBox);
}

/// Unrotated, an arrow points down.
Node& CarSelectLayer::addArrow(Node& view, Vec2 position, float rotation)
{
    Sprite* arrow = pictureSprite(CommonFuncs::getSettingString("Arrow_Name"));
    arrow->setPosition(position);
    arrow->setRotation(rotation);
    arrow->run(pulse(0.4F, 1.04F, 0.96F));
    view.addChild(arrow);
    return *arrow;
}

void CarSelectLayer::addCarArrows()
{
    // The point serves both arrows: with a design width of 960 and a distance of 40, they stand at
    // 40 and 920.
    const Vec2 left = CommonFuncs::getSettingPoint("Arrow_Border_Dist", "Arrow_Y");
    // Adding the count keeps the remainder from being negative: from car 0 of 5, (0 - 1 + 5) % 5
    // gives 4.
    onPress(addArrow(*this, left, 90), State::Cards,
            [this] { turnToCar((currentCar - 1 + visibleCarCount) % visibleCarCount); });
    onPress(addArrow(*this, {designSize.width - left.x, left.y}, 270), State::Cards,
            [this] { turnToCar((currentCar + 1) % visibleCarCount); });
}

void CarSelectLayer::turnToCar(int car)
{
    playMoveSound();
    // A slide still under way would pull the row towards its old target. With the current car
    // updated at once, quick presses count from the target and not from where the row happens to
    // be.
    cardRow->stopAllActions();
    cardRow->run(act::moveTo(CommonFuncs::getSettingNumber("Turn_Page_Time"),
                             {-designSize.width * static_cast<float>(car), 0}));
    currentCar = car;
}

/// The arrows reach to the end of the first group that has a locked driver.
void CarSelectLayer::resetVisibleCar()
{
    const auto cardCount = static_cast<int>(cards.size());
    // Equals the number of cards when nobody is locked, and then the loop below does not run.
    const auto firstLocked = std::ranges::find(cards, 0, &Card::savedLevel) - cards.begin();
    const int groupCount = CommonFuncs::getSettingInt("Car_Group_CNT", 0, CommonData::tableSize);
    for (int group = 1; group <= groupCount && firstLocked < cardCount; ++group) {
        const int groupEnd = CommonFuncs::getSettingInt(fmt::format("Car_Group_{}", group), 0, cardCount);
        // A group's end is the count of cards up to and including it. With ends 3 and 6, a first
        // locked index of 2 shows 3 cards, while index 3 passes the first group and shows 6.
        if (groupEnd > firstLocked) {
            visibleCarCount = groupEnd;
            break;
        }
    }
    // Keeps the arrows' remainder from dividing by zero when no group has set a count.
    if (visibleCarCount < 1)
        visibleCarCount = cardCount;
}

void CarSelectLayer::returnToMenu()
{
    // No button is live in this state, so nothing can be pressed once the pictures are gone.
    state = State::Leaving;
    dropAllPictures();
    AdController_CPP::hideBannerAd();
    stage().replaceScene(CarMenuLayer::createScene());
}
