/*
 * Builds a list screen out of engine nodes and lays it over the running scene. ListScreen::show
 * has makePanel work out columns and size from the number of rows and place the texts and cards,
 * then scales the finished panel to the picture and hangs it under a dimming cover. All layout is
 * in canvas units with the origin at the middle of the panel or card and y pointing up. The cover
 * owns the panel, so removing the cover by touch, or by name when another screen opens, takes
 * everything away.
 */
#include "gameService/listScreen.h"

#include "core/numbers.h"
#include "scene/colourLayer.h"
#include "scene/drawNode.h"
#include "scene/label.h"
#include "scene/stage.h"

namespace gpg {
namespace {

using namespace engine;

constexpr const char* nodeName = "gameServiceScreen";

/// Lengths are on a canvas of this size, which is fitted to the screen without being stretched.
constexpr Size canvas{2240, 1260};
// Nine rows make a panel 1180 high and two columns make it 2122 wide, so up to 18 rows fit on the
// canvas. Raising this or the row size means checking those sums again.
constexpr int mostRowsInColumn = 9;
constexpr Size rowSize{1020, 100};
constexpr float gap = 10;
constexpr float margin = 36;
constexpr float headerHeight = 124;
constexpr float footerHeight = 76;
constexpr float badgeRadius = 36;

constexpr Colour dimming{12, 10, 28, 200};
constexpr Colour panelColour{40, 38, 72};
constexpr Colour rimColour{116, 112, 170};
constexpr Colour gold{255, 208, 64};

struct TextStyle {
    float size;
    Colour colour;

    /// 0 for the left edge, 1 for the right.
    float anchorX = 0;
};

constexpr TextStyle titleStyle{66, colours::white};
constexpr TextStyle tallyStyle{54, gold, 1};
constexpr TextStyle hintStyle{32, {176, 174, 210}, 0.5F};

struct RowStyle {
    Colour card;
    Colour badge;
    Colour star;
    TextStyle name;
    TextStyle description;
    TextStyle score;
};

constexpr RowStyle earnedStyle{
    {255, 246, 222}, gold, colours::white, {38, panelColour}, {29, {104, 90, 110}}, {48, panelColour, 1}};
constexpr RowStyle unearnedStyle{{58, 56, 96},          panelColour,           {78, 76, 120},
                                 {38, {206, 204, 230}}, {29, {158, 156, 194}}, {48, {158, 156, 194}, 1}};

void addRoundedRect(DrawNode& shapes, Size size, float radius, Colour colour)
{
    constexpr int stepsInCorner = 8;
    // The centre of the top right corner's arc; the other three mirror it. Corners are visited
    // anticlockwise and each arc goes on where the last one stopped: step 4 of the second corner
    // is at (1 + 4/8) quarter turns, or 135 degrees.
    const Vec2 reach = size.centre() - Vec2{radius, radius};
    std::vector<Vec2> outline;
    float quarterTurns = 0;
    for (const Vec2 corner : {reach, Vec2{-reach.x, reach.y}, -reach, Vec2{reach.x, -reach.y}}) {
        for (int step = 0; step <= stepsInCorner; ++step) {
            const float angle = (quarterTurns + static_cast<float>(step) / stepsInCorner) * pi / 2;
            outline.push_back(corner + Vec2::fromAngle(angle) * radius);
        }
        ++quarterTurns;
    }
    shapes.addPolygon(outline, colour);
}

void addBadge(DrawNode& shapes, Vec2 centre, const RowStyle& style)
{
    constexpr int discSegments = 40;
    constexpr int starCorners = 10;
    shapes.addEllipse(centre, {badgeRadius, badgeRadius}, discSegments, style.badge);
    // The centre comes first, then ten corners 36 degrees apart from the top, alternating between
    // far (0.78 of the radius) and near (0.38). The loop runs to 10 inclusive, so the last point
    // repeats the first tip and closes the star.
    std::vector<Vec2> fan{centre};
    for (int corner = 0; corner <= starCorners; ++corner) {
        const float angle = pi / 2 + 2 * pi * static_cast<float>(corner) / starCorners;
        fan.push_back(centre + Vec2::fromAngle(angle) * badgeRadius * (corner % 2 == 0 ? 0.78F : 0.38F));
    }
    shapes.addPolygon(fan, style.star);
}

/// Squeezes a text that is wider than its room, and returns the width that it takes.
float addText(Node& parent, const std::string& text, const std::string& font, const TextStyle& style,
              Vec2 position, float room)
{
    Label* label = Label::create(text, font, style.size);
    label->setTextColour(style.colour);
    label->setAnchor({style.anchorX, 0.5F});
    label->setPosition(position);
    // Only the width shrinks: a text 680 wide with room for 340 gets a scale of 0.5 and keeps its
    // height.
    if (label->contentSize().width > room)
        label->setScaleX(room / label->contentSize().width);
    parent.addChild(label);
    return label->scaledSize().width;
}

Node* makeRow(const ListScreen::Row& row, const std::string& font)
{
    constexpr float cornerRadius = 22;
    // Measured from the card's middle: the badge sits at -450, texts start at -394 and the score
    // ends at 474.
    constexpr float badgeX = (rowSize.height - rowSize.width) / 2 + gap;
    constexpr float left = badgeX + badgeRadius + 2 * gap;
    constexpr float right = rowSize.width / 2 - margin;
    constexpr float nameY = 20;
    constexpr float descriptionY = -24;

    const RowStyle& style = row.earned ? earnedStyle : unearnedStyle;
    DrawNode* card = DrawNode::create();
    addRoundedRect(*card, rowSize, cornerRadius, style.card);
    addBadge(*card, {badgeX, 0}, style);
    // The score is placed first because its actual width decides what is left for the name and
    // description: 858 less that width, so at least 518 when the score fills its 340.
    const float scoreWidth = addText(*card, row.score, font, style.score, {right, 0}, rowSize.width / 3);
    const float room = right - left - scoreWidth - gap;
    addText(*card, row.name, font, style.name, {left, nameY}, room);
    addText(*card, row.description, font, style.description, {left, descriptionY}, room);
    return card;
}

Node* makePanel(const ListScreen& screen)
{
    constexpr float cornerRadius = 40;
    constexpr float rim = 6;
    constexpr Vec2 pitch{rowSize.width + gap, rowSize.height + gap};

    const int count = static_cast<int>(screen.rows.size());
    // Both divisions round up, so ten rows give two columns of five rather than nine and one.
    // Without rows there is still one column, which keeps the next division from being by zero;
    // rowsInColumn is then 0, but the loop that divides by it does not run.
    const int columns = std::max(1, (count + mostRowsInColumn - 1) / mostRowsInColumn);
    const int rowsInColumn = (count + columns - 1) / columns;
    const Size size{pitch.x * static_cast<float>(columns) - gap + 2 * margin,
                    pitch.y * static_cast<float>(rowsInColumn) - gap + headerHeight + footerHeight};
    // Half the width between the margins, and the height at which the rows begin. For ten rows the
    // panel is 2122 by 740 and this is (1025, 246).
    const Vec2 inner = size.centre() - Vec2{margin, headerHeight};

    DrawNode* panel = DrawNode::create();
    addRoundedRect(*panel, {size.width + 2 * rim, size.height + 2 * rim}, cornerRadius + rim, rimColour);
    addRoundedRect(*panel, size, cornerRadius, panelColour);

    const Vec2 heading{inner.x - gap, inner.y + headerHeight / 2};
    addText(*panel, screen.title, screen.font, titleStyle, {-heading.x, heading.y}, inner.x * 1.5F);
    addText(*panel, screen.tally, screen.font, tallyStyle, heading, inner.x / 2);
    addText(*panel, screen.closingHint, screen.font, hintStyle, {0, (footerHeight - size.height) / 2},
            inner.x * 2);

    // Fills a column from top to bottom before starting the next. Of ten rows, index 7 lands in
    // column 1, row 2, at (515, -24).
    for (int index = 0; index < count; ++index) {
        const int column = index / rowsInColumn;
        const int rowInColumn = index % rowsInColumn;
        Node* row = makeRow(screen.rows[index], screen.font);
        row->setPosition({-inner.x + rowSize.width / 2 + pitch.x * static_cast<float>(column),
                          inner.y - rowSize.height / 2 - pitch.y * static_cast<float>(rowInColumn)});
        panel->addChild(row);
    }
    return panel;
}

// Undoes the stretching of the design space by scaling each axis separately. For a design of 960
// by 640 on 1920 by 1080 pixels, fit is about 0.857 and the scales are about 0.429 and 0.508; both
// come out as 0.857 pixels per canvas unit. The stage must have a view by now.
void fitToScreen(Node& panel)
{
    const Rect visible = stage().visibleRect();
    const Size pixels = stage().view()->frameSize();
    const float fit = std::min(pixels.width / canvas.width, pixels.height / canvas.height);
    panel.setScale(fit * visible.size.width / pixels.width, fit * visible.size.height / pixels.height);
    panel.setPosition(visible.centre());
}

} // namespace

void ListScreen::show() const
{
    Scene* scene = stage().runningScene();
    if (!scene)
        return;
    // Removes a screen that is still open, so that covers do not pile up in the scene.
    if (Node* earlier = scene->childNamed(nodeName))
        earlier->removeFromParent();

    Node* panel = makePanel(*this);
    fitToScreen(*panel);

    Node* cover = ColourLayer::create(dimming);
    cover->setName(nodeName);
    cover->addChild(panel);
    // Accepting each finger, with `swallows` left at true, keeps it from the game below. The
    // screen closes on lifting rather than landing, so the rest of the tap does not reach the game
    // either. The handler may remove its own node because the dispatcher holds references to node
    // and listener while it runs.
    cover->addTouchListener({.began = [](const Touch&) { return true; },
                             .ended = [cover](const Touch&) { cover->removeFromParent(); }});
    // The highest z-order draws the cover last in the scene, and so also offers it touches first.
    scene->addChild(cover, std::numeric_limits<int>::max());
}

} // namespace gpg
