// The table of the result, and the badges beside it.

#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "screens/congratulations.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// One line of the table. The value is absent where a row has only points, as with the penalty and
// the bonus.
struct Row {
    const char* place;
    std::string title;
    std::optional<std::string> value;
    std::string points;

    /// A title that is a part of the result is revealed with it.
    bool titleIsResult = false;
};

// The anchor says which edge the text starts from: topLeft lines it up on the left, topRight on
// the right.
struct Column {
    float centre;
    float width;
    Vec2 anchor;
};

/// The layout gives a column's width as the height of its placeholder.
Column columnAt(const Node& place, Vec2 anchor)
{
    return {place.position().x, place.scaledSize().height, anchor};
}

Label* makeCell(std::string_view words, const Column& column, float middle, float height)
{
    // The anchor's x of 0 or 1 picks the left or right edge. A column centred on 300 and 100 wide
    // gives x 250 or 350, and a cell 40 high with its middle at 200 has its top at 220.
    const Vec2 corner{column.centre + (column.anchor.x - 0.5F) * column.width, middle + height / 2};
    Label* label = makeLabel(words, height, column.anchor, corner);
    label->setOutline(parseColour(CommonFuncs::getSettingString("Content_Outline_Color")),
                      CommonFuncs::getSettingInt("Content_Outline_Size"));
    squeezeToWidth(*label, column.width);
    return label;
}

std::string text(std::string_view key)
{
    return CommonFuncs::getString("Congratulations_Layer", key);
}

std::string points(float amount)
{
    return fmt::format("{}P", toInt(amount));
}

} // namespace

void CongratulationsLayer::addRows(const _LevelCompleteData& result, const Score& score, Honours honours)
{
    // The order here is the order of the reveal, and the total must stay last because revealNext
    // launches the galaxy from the final entry. The penalty is kept as a positive number and
    // scoreRace subtracts it, so 50 is written as -50P. A factor of 1.5 reads X1.50.
    const std::array<Row, 6> rows{{
        {"Text1", text("Length"), std::to_string(toInt(result.distance)) + text("Length_Unit"),
         points(score.distancePoints)},
        {"Text2", text("Destory_Unit"), std::to_string(result.destroyedCars), points(score.crashPoints)},
        {"Text3", text("Get_Items"), std::to_string(result.items), points(score.itemPoints)},
        {"Text4", text("Penalty"), std::nullopt, fmt::format("-{}", points(result.penalty))},
        {"Text5", text("Special_Bonus"), std::nullopt, points(result.bonus)},
        {"Text6", fmt::format("X{:.2f}", score.factor), std::nullopt, points(score.total), true},
    }};

    // The first title is only measured here, not taken, because the loop takes it by name later.
    // Its size serves all the rows.
    const Size titleSize = layout_->child(rows.front().place).scaledSize();
    const Column valueColumn = columnAt(takePlace("contentL"), anchors::topLeft);
    const Column pointsColumn = columnAt(takePlace("contentR"), anchors::topRight);

    for (const Row& row : rows) {
        const Vec2 place = takePlace(row.place).position();
        const auto addCell = [&](std::string_view words, const Column& column) {
            Label* cell = makeCell(words, column, place.y, titleSize.height);
            layout_->addChild(cell);
            return cell;
        };

        // Titles are on show from the start, except the last one: it holds the factor and is
        // queued just before the total.
        Label* title = addCell(row.title, {place.x, titleSize.width, anchors::topRight});
        if (row.titleIsResult)
            queueForReveal(title);
        if (row.value)
            queueForReveal(addCell(*row.value, valueColumn));
        // Queued after the value, so a row fills from its count to its points.
        queueForReveal(addCell(row.points, pointsColumn));

        // Both honours are won by the distance, so they follow its row.
        if (&row == &rows.front())
            addHonours(honours);
    }
}

void CongratulationsLayer::addHonours(Honours honours)
{
    const auto addBadge = [this](const char* picture, const char* scaleKey, Vec2 anchor, Vec2 position) {
        Sprite* badge = pictureSprite(picture);
        badge->setAnchor(anchor);
        badge->setPosition(position);
        badge->setScale(CommonFuncs::getSettingNumber(scaleKey));
        addChild(badge);
        queueForReveal(badge);
    };

    // Taken even when there is no honour to show, so the placeholder doesn't stay on the screen.
    const Node& crown = takePlace("crown");
    if (honours.newRecord)
        addBadge("imgs/new_record.png", "Record_Scale", anchors::middle, crown.position());
    // The badge starts one crown width to the right of the crown's position, with or without a
    // record. For a crown at 400 that is 80 wide, the record badge is centred on 400 and this one
    // begins at 480.
    if (honours.cleared) {
        addBadge("backgrounds/cleared.png", "Clear_Scale", anchors::left,
                 crown.position() + Vec2{crown.scaledSize().width, 0});
    }
}

void CongratulationsLayer::queueForReveal(Node* node)
{
    // The queue holds plain pointers, so a node must already have a parent that keeps it. It stays
    // hidden until revealNext or finishReveal shows it.
    node->setVisible(false);
    revealQueue_.push_back(node);
}
