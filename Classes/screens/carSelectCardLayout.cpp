// The parts of a card that never change. What it says about its driver is in carSelectCardContent.cpp.

#include "core/numbers.h"
#include "foundation/backdrop.h"
#include "foundation/commonFuncs.h"
#include "foundation/records.h"
#include "foundation/widgets.h"
#include "scene/snapshot.h"
#include "screens/carSelect.h"

using namespace engine;

namespace {

/// A card's colour, made dark enough to outline white text; the other one stands in if it is nearly white.
Colour outlineColour(Colour colour, Colour standIn)
{
    // Both limits are sums of the three channels, so they run from 0 to 765 for white.
    constexpr int nearlyWhite = 690;
    constexpr int brightest = 580;
    const auto brightness = [](Colour of) { return of.r + of.g + of.b; };

    if (brightness(colour) > nearlyWhite)
        colour = standIn.withAlpha(colour.a);
    const int excess = std::max(brightness(colour) - brightest, 0) / 3;
    return {toByte(colour.r - excess), toByte(colour.g - excess), toByte(colour.b - excess), colour.a};
}

/// A label whose size, place and outline are the settings that begin with the prefix.
Label* addOutlinedLabel(Node& card, const std::string& prefix, Vec2 anchor, Colour outline)
{
    // The prefix "Name" reads Name_Font_Size, Name_X, Name_Y and Name_Outline_Size, so a new
    // prefix needs all four settings. The text starts empty.
    Label* label = makeLabel("", CommonFuncs::getSettingNumber(prefix + "_Font_Size"), anchor,
                             CommonFuncs::getSettingPoint(prefix + "_X", prefix + "_Y"));
    label->setOutline(outline, CommonFuncs::getSettingInt(prefix + "_Outline_Size"));
    card.addChild(label);
    return label;
}

/// Stretches a picture over the area whose centre and size are the settings that begin with the prefix.
Node& addStretched(Node& card, Sprite* picture, const std::string& prefix)
{
    picture->setPosition(CommonFuncs::getSettingPoint(prefix + "_X", prefix + "_Y"));
    stretchTo(*picture, CommonFuncs::getSettingSize(prefix + "_Width", prefix + "_Height"));
    card.addChild(picture);
    return *picture;
}

} // namespace

// Builds a row of cards that lie one design width apart, so card 2 stands two widths to the right
// and moving the row changes the card on show.
void CarSelectLayer::addCards()
{
    cardRow = Node::create();
    addChild(cardRow);

    const std::vector<std::string> drivers = readDrivers();
    // Sized once before the loop, because growing the vector later would move the cards that
    // references point to.
    cards.resize(drivers.size());
    for (int car = 0; car < std::ssize(cards); ++car) {
        Card& card = cards[car];
        card.driver = drivers[car];
        card.savedLevel = savedCarLevel(card.driver);
        card.node = Node::create();
        card.node->setPosition({designSize.width * static_cast<float>(car), 0});
        cardRow->addChild(card.node);
        // The labels are made empty here, so the layout comes before the call that is handed the
        // saved level.
        layOutCard(card);
        setCarInfo(car, card.savedLevel, false);
    }
}

void CarSelectLayer::layOutCard(Card& card)
{
    const ColourPair colours = parseColourPair(CommonFuncs::getSettingString(card.driver + "_Color"));
    const Colour nameOutline = outlineColour(colours.second, colours.first);
    const Colour yomiOutline = outlineColour(colours.first, nameOutline);

    // The order of -1 keeps the backdrop beneath everything that is added to the card later.
    card.node->addChild(makeFramedBackdrop(colours, CommonFuncs::getSettingNumber(card.driver + "_Hue")), -1);
    addPortraitAndBuyButton(card);
    addCarArea(card);

    card.nameLabel = addOutlinedLabel(*card.node, "Name", anchors::topLeft, nameOutline);
    card.yomiLabel = addOutlinedLabel(*card.node, "Yomi", anchors::topRight, yomiOutline);
    card.titleLabel = addOutlinedLabel(*card.node, "Title", anchors::topRight, colours::black);

    addPropertyBox(card);
    addLevelRow(card, nameOutline);
    addStageButton(card);
}

void CarSelectLayer::addPortraitAndBuyButton(Card& card)
{
    Sprite* board = frameSprite(CommonFuncs::getSettingString("Chara_Back"));
    board->setPosition(CommonFuncs::getSettingPoint("Chara_BK_X", "Chara_BK_Y"));
    card.node->addChild(board);

    const Vec2 gap = CommonFuncs::getSettingPoint("Powerup_Gap_X", "Powerup_Gap_Y");
    card.upgradeButton = Sprite::create();
    // The gap counts from the board's top left corner, which is (0, height) in the board's own
    // space. The transform turns that point into card space, so the board's position and anchor
    // are taken into account.
    card.upgradeButton->setPosition(
        board->toParentTransform().apply(gap + Vec2{0, board->contentSize().height}));
    // The handler is not told which card it belongs to: offerNextLevel works on the current car.
    onPress(*card.upgradeButton, State::Cards, [this] { offerNextLevel(); });
    card.node->addChild(card.upgradeButton);

    card.portrait = makePortrait(card);
    const Size size = card.portrait->contentSize();
    // Moved by half its size before the snapshot, so that the portrait covers a picture of exactly
    // its own width and height. launchRace later hands this face on to the race.
    card.portrait->setPosition(size.centre());
    card.face = snapshot(*card.portrait, toInt(size.width), toInt(size.height), PixelFormat::Rgba4444);
    card.node->addChild(card.portrait);
}

void CarSelectLayer::addCarArea(Card& card)
{
    const Node& area = addStretched(*card.node, pictureSprite(carAreaPicture), "Car_Area");
    // The preview is a sibling of the area picture and not its child, so a scale set on the
    // picture does not reach what is put into the preview.
    card.carPreview = Node::create();
    card.carPreview->setPosition(area.position());
    card.node->addChild(card.carPreview);
}

void CarSelectLayer::addPropertyBox(Card& card)
{
    const Node& box = addStretched(*card.node, pictureSprite(propertyBoxPicture), "Property_Area");
    const float width = CommonFuncs::getSettingNumber("Property_Area_Width");
    const float gap = CommonFuncs::getSettingNumber("Property_Gap");
    const float left = box.position().x - width / 2 + gap;
    // With a width of 430, a gap of 15 and four labels, each column is (430 - 30) / 4 = 100 wide.
    // A title starts at the column's left edge and its value ends at 85, one gap before the next
    // column.
    const float columnWidth = std::trunc((width - 2 * gap) / static_cast<float>(card.propertyLabels.size()));

    const auto addLabel = [&](std::string_view words, Vec2 anchor, Vec2 position) {
        Label* label =
            makeLabel(words, CommonFuncs::getSettingNumber("Property_Font_Size"), anchor, position);
        card.node->addChild(label);
        return label;
    };

    Vec2 column{left, CommonFuncs::getSettingNumber("Property_Line1_Y")};
    // Moves on by one for each name in the list below, so there must be at least as many
    // propertyLabels as names.
    auto value = card.propertyLabels.begin();
    for (const char* property : {"HP", "Toughness", "Weight", "Speed"}) {
        squeezeToWidth(*addLabel(text(property), anchors::topLeft, column),
                       CommonFuncs::getSettingNumber("Property_Title_Width_Max"));
        *value++ = addLabel("", anchors::topRight, column + Vec2{columnWidth - gap, 0});
        column.x += columnWidth;
    }
    card.abilityLabel =
        addLabel("", anchors::topLeft, {left, CommonFuncs::getSettingNumber("Property_Line2_Y")});
}

void CarSelectLayer::addLevelRow(Card& card, Colour outline)
{
    card.levelRow = Node::create();
    card.node->addChild(card.levelRow);

    // The title hangs on the card and not in the row, so it stays when the row's contents are
    // replaced.
    Label* title = addOutlinedLabel(*card.node, "Car_Level", anchors::topLeft, outline);
    title->setText(text("Upgrade"));
    // Squeezed only after the text is set, since the factor depends on how wide the words are.
    squeezeToWidth(*title, CommonFuncs::getSettingNumber("Car_Level_Title_Width"));
}

void CarSelectLayer::addStageButton(Card& card)
{
    card.stageButton = frameSprite(localised(CommonFuncs::getSettingString("Start_Scene_Select_Name")));
    // With this anchor the X and Y settings give the button's top left corner, not its centre.
    card.stageButton->setAnchor(anchors::topLeft);
    addStretched(*card.node, card.stageButton, "Start_Scene_Select");
    onPress(*card.stageButton, State::Cards, [this] { openStagePanel(); });
}
