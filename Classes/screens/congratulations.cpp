/*
 * Sets up the result screen: background, hidden buttons, driver, balance and rows. The race is
 * scored and saved during init, so the reveal that follows only shows what is already settled. The
 * state decides what a press does: on the panel it skips the reveal, and on a button it acts only
 * once the buttons are live. Pictures and labels take their places from placeholders in the
 * layout.
 */
#include "screens/congratulations.h"

#include "core/numbers.h"
#include "foundation/commonData.h"
#include "foundation/commonFuncs.h"
#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "race/carsRun.h"
#include "render/textureCache.h"
#include "scene/drawNode.h"
#include "screens/pointCounter.h"

#include <fmt/core.h>

using namespace engine;

// Only the first entry is given, and the rest are value-initialised. A retry creator index other
// than 0 needs an entry added here.
const std::array<SceneCreator, 100> CongratulationsLayer::funcsCarRun{CarsRun::createScene};

Scene* CongratulationsLayer::createScene(const _LevelCompleteData& result)
{
    return sceneWith(create(result));
}

CongratulationsLayer* CongratulationsLayer::create(const _LevelCompleteData& result)
{
    return createLayer<CongratulationsLayer>(result);
}

void CongratulationsLayer::init(const _LevelCompleteData& result)
{
    layout_ = Layout::load("gameOver.csb");
    messageBox_ = MessageLayer::create();
    layout_->addChild(messageBox_);

    CommonFuncs::setSceneName("Congratulations_Layer");
    // Needed before addDriver, which fills the disc with this colour. launchGalaxy uses it again
    // for the particles.
    lineColour_ = parseColour(
        CommonFuncs::getSettingString(fmt::format("{}_Line_Color", commonData().car.name.view())));

    addBackground();
    addButtons();
    addDriver();
    veil_ = makeLoadingVeil();
    addChild(veil_);

    // Before the race is paid for: the old balance is on show until the reveal ends.
    addPointDisplay();

    const Score score = scoreRace(result);
    const Honours honours = saveProgress(result.distance, toInt(score.total));
    // Both flags are kept for checkShowStaffRoll, which runs after the reveal. A clear in easy
    // mode leaves this one false.
    hardStageCleared_ = honours.cleared && commonData().stage.hardMode;
    gameCleared_ = honours.gameCleared;
    addRows(result, score, honours);
}

/// The race's last picture, and the tiled panel that fades in over it.
void CongratulationsLayer::addBackground()
{
    // The exchange empties the shared slot, so the picture is used for one result only. The local
    // handle keeps it until the layer has it as a child.
    if (const Ref<Sprite> screenshot = std::exchange(commonData().raceScreenshot, nullptr)) {
        screenshot->setPosition(designCentre);
        addChild(screenshot.get());
    }

    Sprite* panel = Sprite::create();
    if (const Ref<Texture> tile = textures().load(CommonFuncs::getSettingString("Base_Texture"))) {
        tile->setRepeating(true);
        // The rectangle covers the whole design size, so a smaller tile repeats across it. If no
        // tile loads, the panel still has its size, its fade and its press area.
        panel->setTexture(tile.get(), {{}, designSize});
    }
    panel->setContentSize(designSize);
    panel->setAnchor(anchors::bottomLeft);
    panel->setOpacity(0);
    // The reveal starts from the end of this fade. Until then the state is FadingIn, and a press
    // on the panel does nothing.
    panel->run(act::sequence(act::fadeIn(CommonFuncs::getSettingNumber("BK_Fade_In_Time")),
                             act::call([this] { startReveal(); })));
    addButton(
        *panel, [this] { return state_ == State::Revealing || state_ == State::FinalEffect; },
        [this] { finishReveal(); });
    panel->addChild(layout_);
    addChild(panel);
}

void CongratulationsLayer::addButtons()
{
    onLivePress(addButtonPicture("toMenu", "backgrounds/gameover_menu%s.png"),
                [this] { leaveForSelection(); });
    onLivePress(addButtonPicture("restart", "backgrounds/gameover_retry%s.png"), [this] { retry(); });

    Sprite& shareButton = addButtonPicture("share", "backgrounds/gameover_share%s.png");
    shareButton.setZOrder(1);
    shareButton.run(pulse(0.4F, 1.03F, 0.97F));

    // The picture pulses, so presses are taken by this separate node, which keeps its size.
    Node& shareArea = layout_->child("shareClickArea");
    shareArea.setVisible(false);
    onLivePress(shareArea, [this] { share(); });
}

Sprite& CongratulationsLayer::addButtonPicture(std::string_view place, std::string_view pictureFormat)
{
    Sprite& button = replaceWithPicture(place, localised(pictureFormat));
    // Buttons start transparent and are remembered in buttons_, so that showBalanceAndButtons can
    // fade them in together.
    button.setOpacity(0);
    buttons_.push_back(&button);
    return button;
}

void CongratulationsLayer::onLivePress(Node& button, std::function<void()> action)
{
    // The condition is checked through the lambda and not fixed here, since the buttons are made
    // long before they go live. Testing leaving as well stops a second press from starting another
    // change of scene.
    addButton(
        button, [this] { return state_ == State::ButtonsLive && !leaving; }, std::move(action));
}

Sprite& CongratulationsLayer::replaceWithPicture(std::string_view place, std::string_view picture)
{
    const Node& placeholder = takePlace(place);
    Sprite* sprite = pictureSprite(picture);
    sprite->setPosition(placeholder.position());
    sprite->setScale(placeholder.scaleX(), placeholder.scaleY());
    layout_->addChild(sprite);
    return *sprite;
}

/// Removes a placeholder from the layout. It can be measured until the frame ends.
const Node& CongratulationsLayer::takePlace(std::string_view name)
{
    // A name can be taken once, because the placeholder leaves the layout here. Callers read its
    // position and size at once and don't keep the reference.
    Node& placeholder = layout_->child(name);
    placeholder.removeFromParent();
    return placeholder;
}

/// The driver's face on a disc in the car's colour.
void CongratulationsLayer::addDriver()
{
    constexpr int discSegments = 48;
    const Node& discPlace = takePlace("bkBar");
    DrawNode* disc = DrawNode::create();
    // Half the placeholder's size gives the two radii: a place of 200 by 100 makes an ellipse with
    // radii 100 and 50. The alpha is forced to 255, so the disc is opaque whatever the setting
    // says.
    disc->addEllipse(discPlace.position(), discPlace.scaledSize().centre(), discSegments,
                     lineColour_.withAlpha(255));
    layout_->addChild(disc, -1);

    // Without a chosen face the disc stays empty. The shared handle is not cleared here, because a
    // retry keeps the same face.
    if (Sprite* face = commonData().chosenFace.get()) {
        face->setPosition(takePlace("character").position());
        setFittedScale(*face, CommonFuncs::getSettingNumber("Chara_Scale"));
        layout_->addChild(face);
    }
}

void CongratulationsLayer::addPointDisplay()
{
    replaceWithPicture("point_border", "backgrounds/point_border.png");
    // The counter's label is also the target of the galaxy's flight, so it must exist before the
    // reveal ends.
    totalLabel_ = addPointCounter(replaceWithPicture("point", "charaAndScene/point.png"));
}
