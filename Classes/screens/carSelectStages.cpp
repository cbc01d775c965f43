// The panel on which the stage and its difficulty are chosen.

#include "core/files.h"
#include "core/store.h"
#include "core/worker.h"
#include "foundation/commonFuncs.h"
#include "foundation/savedKeys.h"
#include "foundation/screenLayer.h"
#include "foundation/sounds.h"
#include "foundation/widgets.h"
#include "render/image.h"
#include "render/texture.h"
#include "scene/clippingNode.h"
#include "scene/colourLayer.h"
#include "screens/carSelect.h"

#include <utility>

using namespace engine;

namespace {

constexpr int panelZOrder = 2;
constexpr Colour selectedBar{255, 155, 155};
constexpr float badgeFadeTime = 0.3F;

Node* makeBlock(Colour colour, Size size, Vec2 anchor, Vec2 position)
{
    ColourLayer* block = ColourLayer::create(colour, size);
    block->placeByAnchor(anchor);
    block->setPosition(position);
    return block;
}

// Stages count from 0 but files from 1, so stage 0 is scenePic1, as a PNG if there is one and
// otherwise as a JPG.
std::string stagePictureFile(int stage)
{
    const std::string name = fmt::format("charaAndScene/scenePic{}", stage + 1);
    return files().exists(name + ".png") ? name + ".png" : name + ".jpg";
}

void setCaption(Label& label, std::string_view caption)
{
    // The text goes in first, since the factor is worked out from it. Each caption sets its own
    // factor, so a squeeze made for a long one does not stay on a short one.
    label.setText(caption);
    label.setScaleX(squeezeFor(label, CommonFuncs::getSettingNumber("Scene_Text_Max_Width")));
}

} // namespace

std::string CarSelectLayer::stageName(int stage)
{
    return CommonFuncs::getSettingString(fmt::format("Scene_Name_{}", stage + 1));
}

// Builds the whole panel hidden, and openStagePanel later only shows it. The settings are read
// here, and sceneHeight must be set before the window and the bars that measure by it.
void CarSelectLayer::addStagePanel()
{
    stagePanel = Node::create();
    stagePanel->setVisible(false);
    addChild(stagePanel, panelZOrder);

    Node* catcher = ColourLayer::create(colours::black.withAlpha(175), designSize);
    // Takes the touches that would otherwise reach the cards below, but only while the panel is
    // open, as the hidden catcher still covers the screen.
    swallowTouches(*catcher, [this] { return state == State::StagePanel; });
    stagePanel->addChild(catcher);

    panelPointLabel = addTopRow(*stagePanel, "Stage_Name", State::StagePanel, [this] { closeStagePanel(); });
    stagePanel->addChild(makeBlock(
        colours::black.withAlpha(185),
        CommonFuncs::getSettingSize("Scene_Select_Area_Width", "Scene_Select_Area_Height"), anchors::middle,
        CommonFuncs::getSettingPoint("Scene_Select_Area_X", "Scene_Select_Area_Y")));

    // Without stages the panel keeps just its top row, and neither the arrows nor the go button
    // exist to act on a stage.
    const int stageCount = CommonFuncs::getSettingInt("Scene_CNT", 0, CommonData::tableSize);
    if (stageCount == 0)
        return;

    sceneHeight = CommonFuncs::getSettingNumber("Scene_Height");
    addStageWindow(stageCount);
    addStageCaptions();
    addHardnessSwitch();
    addGoButton();
    addStageBars(stageCount);
    addStageArrow(-1);
    addStageArrow(1);
    // Comes last because it uses the captions, badges, bars, lock and switch. It fills them in
    // only if currentStage is not yet 0, and it is silent because nobody has tapped.
    turnToScene(0, true);
}

/// The pictures hang one below the other and slide behind a window that shows one of them.
void CarSelectLayer::addStageWindow(int stageCount)
{
    stagePictureSize = {CommonFuncs::getSettingNumber("Scene_Width"), sceneHeight};
    stageList = Node::create();
    for (int stage = 0; stage < stageCount; ++stage) {
        // Stage n hangs n heights below the first, and sliding the list up by as much brings it
        // into the window. With a height of 300, stage 2 hangs at -600 and shows when the list is
        // at 600.
        const Vec2 centre{0, -sceneHeight * static_cast<float>(stage)};
        // Has no picture until showStagePicture gives it one.
        Sprite* picture = Sprite::create();
        picture->setPosition(centre);
        stageList->addChild(picture);
        stagePictures.push_back(picture);

        Sprite* badge = pictureSprite("backgrounds/cleared.png");
        badge->setAnchor(anchors::left);
        badge->setPosition(centre + CommonFuncs::getSettingPoint("Clear_X", "Clear_Y"));
        badge->setScale(CommonFuncs::getSettingNumber("Clear_Scale"));
        // Invisible until turnToScene fades it in for a stage that has been cleared.
        badge->setOpacity(0);
        stageList->addChild(badge);
        clearBadges.push_back(badge);
    }

    // The white block is only the stencil: its shape decides which part of the list can be seen.
    Node* window = ClippingNode::create(*makeBlock(colours::white, stagePictureSize, anchors::middle, {}));
    window->setPosition(CommonFuncs::getSettingPoint("Scene_X", "Scene_Y"));
    window->addChild(stageList);
    stagePanel->addChild(window);
}

void CarSelectLayer::addStageCaptions()
{
    const auto addCaption = [this](const std::string& prefix, Vec2 anchor) {
        Label* label = makeLabel("", CommonFuncs::getSettingNumber(prefix + "_Font_Size"), anchor,
                                 CommonFuncs::getSettingPoint(prefix + "_X", prefix + "_Y"));
        stagePanel->addChild(label);
        return label;
    };
    stageNameLabel = addCaption("Scene_Name", anchors::topLeft);
    difficultyLabel = addCaption("Scene_Sub_Name", anchors::topRight);
}

void CarSelectLayer::addHardnessSwitch()
{
    const auto addPart = [this](std::string_view frameKey, std::string_view xKey) {
        Sprite* part = frameSprite(CommonFuncs::getSettingString(frameKey));
        part->setPosition(CommonFuncs::getSettingPoint(xKey, "Hardness_Y"));
        part->setScale(CommonFuncs::getSettingNumber("Hardness_Scale"));
        stagePanel->addChild(part);
        return part;
    };
    // The name frame and the switch share a place, so the order of these calls puts the switch on
    // top. Only the switch turns, while the name stays upright.
    addPart("Hardness_Name", "Hardness_X");
    hardnessSwitch = addPart("Hardness_Sheet_Name", "Hardness_X");
    hardnessLock = addPart("Hardness_Lock_Name", "Hardness_Lock_X");

    hardnessSwitch->addTouchListener({.began = [this](const Touch& touch) {
        if (!isLive(State::StagePanel) || !CommonFuncs::touchWithinNode(touch, *hardnessSwitch))
            return false;
        // The left half asks for the hard variant and the right half for the easy one. The touch
        // is compared directly with the switch's position, which works as long as the panel stays
        // at the layer's origin.
        const bool onHardSide = touch.location.x < hardnessSwitch->position().x;
        flipSwitch(onHardSide);
        return true;
    }});
}

void CarSelectLayer::addGoButton()
{
    goButton = frameSprite(localised(CommonFuncs::getSettingString("Go_Button_Name")));
    stretchTo(*goButton, CommonFuncs::getSettingSize("Go_Button_Width", "Go_Button_Height"));
    goButton->setPosition(CommonFuncs::getSettingPoint("Go_Button_X", "Go_Button_Y"));
    onPress(*goButton, State::StagePanel, [this] { launchRace(); });
    stagePanel->addChild(goButton);
}

void CarSelectLayer::addStageBars(int stageCount)
{
    const float gap = CommonFuncs::getSettingNumber("Scene_Gap_Y");
    // One gap is added because n bars have only n - 1 gaps between them. With a height of 290, a
    // gap of 10 and 6 stages the pitch is 50 and a bar is 40 high: 6 * 40 + 5 * 10 = 290.
    const float pitch =
        (CommonFuncs::getSettingNumber("Scene_Small_Height_SAM") + gap) / static_cast<float>(stageCount);
    const Size size{CommonFuncs::getSettingNumber("Scene_Small_Width"), pitch - gap};

    // The first bar starts level with the upper edge of the picture window, half a height above
    // its centre.
    Vec2 corner = CommonFuncs::getSettingPoint("Scene_Small_X", "Scene_Y") + Vec2{0, sceneHeight / 2};
    for (int stage = 0; stage < stageCount; ++stage, corner.y -= pitch) {
        Node* bar = makeBlock(colours::white, size, anchors::topLeft, corner);
        onPress(*bar, State::StagePanel, [this, stage] { turnToScene(stage, false); });
        stagePanel->addChild(bar);
        stageBars.push_back(bar);
    }
}

/// The arrow above the window steps back by one, and the one below it steps on.
void CarSelectLayer::addStageArrow(int step)
{
    // For a step of -1 the drop is negative, which puts that arrow above the window, and it is
    // turned by 180 degrees.
    const float drop = CommonFuncs::getSettingNumber("Scene_Arrow_Dist") * static_cast<float>(step);
    const Vec2 centre{designCentre.x, CommonFuncs::getSettingNumber("Scene_Y") - drop};
    const float reach = CommonFuncs::getSettingNumber("Arrow_Click_Dist");

    Node& arrow = addArrow(*stagePanel, centre, step < 0 ? 180 : 0);
    arrow.addTouchListener({.began = [this, centre, reach, step](const Touch& touch) {
        if (!isLive(State::StagePanel) ||
            CommonFuncs::GeometryFuncs::distanceBetweenPoints(centre, touch.location) > reach)
            return false;
        const auto count = static_cast<int>(stageBars.size());
        // Adding the count keeps the sum from going negative, so the arrows wrap round: with 5
        // stages, a step back from 0 gives 4 and a step on from 4 gives 0.
        turnToScene((currentStage + step + count) % count, false);
        return true;
    }});
}

/// The stage pictures show only on the panel. They are decoded once this screen has replaced the one before,
/// so that the pictures of both screens are never held at once, and one after the other, so that a single
/// decoded picture is held beside them.
void CarSelectLayer::loadStagePicture(int stage)
{
    // The stages before this one are done with. openStagePanel starts here when it has to load the
    // rest itself.
    picturedStages = stage;
    if (stage == std::ssize(stagePictures))
        return;
    // Shared by both callbacks: the worker fills it, and the second callback takes the image out.
    const auto image = std::make_shared<std::optional<Image>>();
    worker().run([image, file = stagePictureFile(stage)] { *image = Image::load(file); },
                 [this, wanted = std::weak_ptr(stagePicturesWanted), image, stage] {
                     // The pointer expires when a launch or an opened panel resets
                     // stagePicturesWanted. This has to be tested before anything else touches the
                     // layer, and returning also ends the chain.
                     if (wanted.expired())
                         return;
                     showStagePicture(stage, std::move(*image));
                     // Empties the holder before the next decoding starts, since this callback
                     // still owns it during the call below.
                     image->reset();
                     loadStagePicture(stage + 1);
                 });
}

void CarSelectLayer::showStagePicture(int stage, std::optional<Image>&& image)
{
    // A picture that could not be loaded leaves its sprite blank, and the chain goes on with the
    // next stage.
    if (!image)
        return;
    Sprite& picture = *stagePictures[stage];
    // The texture comes before the stretching, which needs the size of the new picture.
    picture.setTexture(makeRef<Texture>(std::move(*image), PixelFormat::Rgba8888, false).get());
    // A picture may come in while another section of the settings is in force, a conversation's say.
    stretchTo(picture, stagePictureSize);
}

void CarSelectLayer::openStagePanel()
{
    if (cards[currentCar].isLocked()) {
        showNotice(text("Locked_Car_Select"));
        return;
    }
    // A panel opened before the pictures are all in shows them at once.
    if (picturedStages < std::ssize(stagePictures)) {
        // Stops the background chain first. A picture being decoded at this moment is loaded again
        // below, and the worker's copy is dropped when it arrives.
        stagePicturesWanted.reset();
        for (int stage = picturedStages; stage < std::ssize(stagePictures); ++stage)
            showStagePicture(stage, Image::load(stagePictureFile(stage)));
        // Marks them all as done, so opening the panel again loads nothing.
        picturedStages = static_cast<int>(std::ssize(stagePictures));
    }
    playOkSound();
    stagePanel->setVisible(true);
    state = State::StagePanel;
}

void CarSelectLayer::closeStagePanel()
{
    stagePanel->setVisible(false);
    // The buttons of the cards are tied to this state, so they react again from here on.
    state = State::Cards;
}

void CarSelectLayer::flipSwitch(bool toHard)
{
    if (toHard == hardSelected)
        return;
    // Only a tap on the hard side gets this far while the variant is locked, because turnToScene
    // has then already chosen the easy one.
    if (hardUnlocked == 0) {
        showNotice(text("Not_Unlocked_Hard"));
        return;
    }
    hardSelected = toHard;
    // Naming the same stage again skips the slide and keeps the variant just set, but renews the
    // badge, the caption, the lock and the switch.
    turnToScene(currentStage, false);
}

/// Another stage opens at the hardest variant that is unlocked; the current one keeps its variant.
void CarSelectLayer::turnToScene(int stage, bool silent)
{
    if (!silent)
        playMoveSound();

    const std::string name = stageName(stage);
    if (stage != currentStage) {
        slideToStage(stage);
        setCaption(*stageNameLabel, text(name + "_Name"));
        hardUnlocked = store().getInt(saved::hardUnlocked(name));
        hardSelected = hardUnlocked == 1;
    }

    // Clearing the easy variant is what unlocks the hard one.
    const bool cleared = (hardSelected ? store().getInt(saved::hardCleared(name)) : hardUnlocked) >= 1;
    // Ends a fade that is still running, so that quick taps do not leave two fades pulling at one
    // badge.
    clearBadges[stage]->stopAllActions();
    clearBadges[stage]->run(cleared ? act::fadeIn(badgeFadeTime) : act::fadeOut(badgeFadeTime));

    setCaption(*difficultyLabel, text(fmt::format("{}_{}_Name", name, hardSelected ? "Hard" : "Easy")));
    hardnessLock->setVisible(hardUnlocked != 1);
    hardnessSwitch->setRotation(hardSelected ? 180 : 0);
}

void CarSelectLayer::slideToStage(int stage)
{
    // A slide that is cut short goes on from where the list stands, towards the new stage alone.
    stageList->stopAllActions();
    stageList->run(act::moveTo(CommonFuncs::getSettingNumber("Turn_Page_Time"),
                               {0, sceneHeight * static_cast<float>(stage)}));
    if (currentStage >= 0)
        stageBars[currentStage]->setColour(colours::white);
    stageBars[stage]->setColour(selectedBar);
    // Changed last, because the lines above still need the old stage to turn its bar white again.
    // A negative value means that no bar is marked yet.
    currentStage = stage;
}
