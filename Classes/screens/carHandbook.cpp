/*
 * Shows the handbook as a scrolling list of blocks, one for each listed entry. The sizes, gaps and
 * colours come from the settings section in force, so init names the section before anything is
 * read, then makes the window and the list, and only then fills them. Open entries get a name and
 * a tap area that pushes their page on top of this screen; the others are grey and cannot be
 * tapped.
 */
#include "screens/carHandbook.h"

#include "core/store.h"
#include "foundation/commonFuncs.h"
#include "foundation/savedKeys.h"
#include "foundation/sounds.h"
#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "scene/colourLayer.h"
#include "scene/stage.h"
#include "screens/carHandbookContent.h"
#include "screens/carMenu.h"

using namespace engine;

namespace {

/// Both a section of the settings and a class of texts.
constexpr const char* handbook = "Car_Handbook";

constexpr Colour windowShade = colours::black.withAlpha(155);
constexpr float blockFrameWidth = 4;
constexpr int badgeZOrder = 1;

} // namespace

Scene* CarHandbook::createScene()
{
    // The scene is given this very function as its creator, so that it can be made again later.
    return sceneWith(create(), SceneWithCreater::create(createScene));
}

CarHandbook* CarHandbook::create()
{
    return createLayer<CarHandbook>();
}

void CarHandbook::init()
{
    CommonFuncs::setSceneName(handbook);
    addBackdropAndReturn([this] { leaveFor(CarMenuLayer::createScene); });
    addHeading(CommonFuncs::getString(handbook, "Title"), "Title");

    const Rect window =
        Rect::around(designCentre + Vec2{0, CommonFuncs::getSettingNumber("Black_Sheet_Gap_Y")},
                     CommonFuncs::getSettingSize("Black_Sheet_Width", "Black_Sheet_Height"));
    addWindow(window);
    addEntries(window);
    store().setBool(saved::hasNewHandbook, false);
}

void CarHandbook::onEnter()
{
    // An entry's page leaves its own section in force.
    CommonFuncs::setSceneName(handbook);
}

void CarHandbook::addWindow(const Rect& window)
{
    ColourLayer* sheet = ColourLayer::create(windowShade, window.size);
    sheet->setPosition(window.origin);
    addChild(sheet);

    // The list asks this function whether it may respond, and the answer turns to no once the
    // screen is being left.
    list_ = ScrollingList::create(window, CommonFuncs::getSettingPoint("Arrow_X_Gap", "Arrow_Y_Gap"),
                                  [this] { return !leaving; });
    addChild(list_);
    // One node draws the rectangles of all the blocks. It is added before the labels, so the names
    // come out on top of it.
    blocks_ = DrawNode::create();
    list_->content().addChild(blocks_);
}

void CarHandbook::addEntries(const Rect& window)
{
    const Size size = CommonFuncs::getSettingSize("Block_Width", "Block_Height");
    const Vec2 gap = CommonFuncs::getSettingPoint("Block_X_Gap", "Block_Y_Gap");

    float length = 0;
    for (const HandbookEntry& entry : HandbookEntry::all()) {
        if (!entry.isListed())
            continue;
        // The length is the distance from the window's top to the block's lower edge. With a gap
        // of 10 and a height of 50, the first block lies 10 to 60 below the top and the second 70
        // to 120, and the list ends at 130. Entries that are not listed leave no hole.
        length += gap.y + size.height;
        const Rect block{{window.left() + gap.x, window.top() - length}, size};
        if (entry.isOpen())
            addOpenEntry(entry, block);
        else
            addBlock(entry, block, colours::grey, "????");
    }
    list_->setLength(length + gap.y);
}

void CarHandbook::addOpenEntry(const HandbookEntry& entry, const Rect& block)
{
    addBlock(entry, block, parseColour(CommonFuncs::getSettingString("Block_Color")),
             CommonFuncs::getString(handbook, entry.code()));

    const std::string isNew = saved::entryIsNew(entry.letter(), entry.number);
    // The flag is cleared as the badge is made, so the next time the list is built the badge is
    // gone. It stays while the player goes to a page and back, since the pushed page leaves this
    // scene as it is. A closed entry keeps its flag until it is open.
    if (store().getBool(isNew)) {
        store().setBool(isNew, false);
        addNewBadge(block);
    }

    // The entry is captured by value, because the tap comes long after the loop that passed it in.
    list_->addTapArea(block, [entry] {
        playOkSound();
        stage().pushScene(CarHandbookContent::createScene(entry.isPlayer, entry.number));
    });
}

void CarHandbook::addBlock(const HandbookEntry& entry, const Rect& block, Colour fill, std::string_view name)
{
    blocks_->addRect(block, fill);
    blocks_->addRectOutline(block, blockFrameWidth, colours::white);

    const float fontSize = CommonFuncs::getSettingNumber("Name_Font_Size");
    const float margin = CommonFuncs::getSettingNumber("Name_Gap");
    // The label hangs from its top left corner, so half the font size above the centre puts one
    // line in the middle: for a centre at 200 and a size of 24, the top is at 212.
    Label* label = makeLabel(fmt::format("{}:{}", entry.code(), name), fontSize, anchors::topLeft,
                             {block.left() + margin, block.centre().y + fontSize / 2});
    label->setLineHeight(fontSize);
    label->setOutline(colours::black, CommonFuncs::getSettingInt("Name_Border"));
    // The margin is kept on both sides: a block 300 wide with a margin of 10 leaves 280 for the
    // text.
    squeezeToWidth(*label, block.size.width - 2 * margin);
    list_->content().addChild(label);
}

void CarHandbook::addNewBadge(const Rect& block)
{
    Sprite* badge = pictureSprite("imgs/NEW.png");
    // Anchored at its top right corner, the badge grows into the block and not past its edges
    // there, whatever New_Scale is.
    badge->setAnchor(anchors::topRight);
    badge->setPosition({block.right(), block.top()});
    badge->setScale(CommonFuncs::getSettingNumber("New_Scale"));
    list_->content().addChild(badge, badgeZOrder);
}
