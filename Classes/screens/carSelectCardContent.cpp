// What a card says about its driver, and the reveal of one who has just been unlocked.

#include "core/files.h"
#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/records.h"
#include "foundation/sounds.h"
#include "foundation/widgets.h"
#include "race/carFactory.h"
#include "render/spriteFrameCache.h"
#include "scene/particleSystem.h"
#include "screens/carSelect.h"

#include <fmt/core.h>

using namespace engine;

namespace {

void setGreyedOut(Sprite& button, bool greyed)
{
    constexpr const char* shader = "shader/greyOut.fsh";
    const auto make = [] {
        const auto source = files().read(shader);
        return source ? Program::create(shader, *source) : nullptr;
    };
    Program* program = greyed ? programs().obtain(shader, make) : nullptr;
    // Null takes the effect off again. It is also what a button gets when no program could be
    // obtained.
    button.setProgramState(program ? makeRef<ProgramState>(program) : nullptr);
}

/// Puts a node where another one is, and in the variable that names it.
void replace(Node*& old, Node* successor)
{
    // The position and the parent are read while the old node still has them. The variable is
    // passed by reference, so the card's own pointer ends up at the successor and not at a removed
    // node.
    successor->setPosition(old->position());
    old->parent()->addChild(successor);
    old->removeFromParent();
    old = successor;
}

float effectTime()
{
    return CommonFuncs::getSettingNumber("Chara_Effect_Time");
}

/// The first half of a reveal: the node turns edge-on, and then `change` gives it its other side.
void foldAway(Node& node, std::function<void()> change)
{
    node.run(act::sequence(act::scaleTo(effectTime(), 0, node.scaleY()), act::call(std::move(change))));
}

/// The second half: from edge-on to the scale that the node has now.
void unfold(Node& node)
{
    // The target is read before the width is set to 0. In the other order the node would unfold to
    // nothing.
    node.run(act::scaleTo(effectTime(), node.scaleX(), node.scaleY()));
    node.setScaleX(0);
}

void burstAt(const Node& car)
{
    ParticleSystem* burst = ParticleSystem::create(ParticlePreset::Explosion);
    burst->settings.removeWhenFinished = true;
    burst->settings.speed = 200;
    burst->settings.life = 1.8F;
    burst->settings.blend = blends::premultiplied;
    // The burst is a sibling of the car, so the car needs a parent by now, and the car's scale
    // does not affect the burst.
    burst->setPosition(car.position());
    burst->setScale(1.5F);
    burst->setOpacity(205);
    car.parent()->addChild(burst, 2);
}

/// The price of the level after this one, if there is one.
std::optional<int> readNextPrice(std::string_view driver, int level)
{
    // Level 0 skips the check, as there is no section to ask. For level 2, Has_Next is read from
    // level 2 and the price from level 3, since each level's section holds the price of reaching
    // it.
    if (level > 0) {
        selectCarSection(driver, level);
        if (level == highestCarLevel || CommonFuncs::getSettingInt("Has_Next") != 1)
            return std::nullopt;
    }
    selectCarSection(driver, level + 1);
    return CommonFuncs::getSettingInt("Unlock_Point");
}

} // namespace

/// Level 0 shows the driver locked. The price is always that of the level after the saved one.
void CarSelectLayer::setCarInfo(int car, int level, bool animate)
{
    Card& card = cards[car];
    // Handbook entries count from 0 here: a number of 3 opens entry 2, and a number of 0 or less
    // gives -1. This is read first, while the screen's section is still in force.
    if (level >= 1)
        commonData().openPlayerHandbook(std::max(CommonFuncs::getSettingInt(card.driver + "_No"), 0) - 1);

    // A locked driver has no record of its own level, so that of level 1 is taken.
    card.record = readCarRecord(card.driver, std::max(level, 1));
    // Looking back at an older level leaves the price alone, because the button still sells the
    // level after the saved one.
    if (level == card.savedLevel)
        card.price = readNextPrice(card.driver, level).value_or(noPrice);
    // Reading the record and the price selects car sections, while the steps below need the
    // screen's settings.
    CommonFuncs::setSceneName(section);

    // An unlock has just brought the saved level to 1. An animated upgrade to a higher level swaps
    // its contents at once and gets just the burst.
    card.revealing = animate && card.savedLevel == 1;
    showPortrait(card);
    showBuyButton(card);
    showNames(card);
    showProperties(card);
    showCar(card, animate);
    showLevelMarkers(car, level);
    setGreyedOut(*card.stageButton, card.isLocked());
}

Sprite* CarSelectLayer::makePortrait(const Card& card)
{
    return characterFactory.makeChara(card.driver, CommonFuncs::getSettingInt(card.driver + "_Face_Idx"));
}

void CarSelectLayer::showPortrait(Card& card)
{
    const auto show = [&card](Node* portrait, std::string_view scaleKey) {
        setFittedScale(*portrait, CommonFuncs::getSettingNumber(scaleKey));
        replace(card.portrait, portrait);
    };

    if (card.isLocked()) {
        show(frameSprite(card.driver + "_shadow.png"), "Shadow_Scale");
    } else if (card.revealing) {
        // The fold runs on the old portrait and the unfolding on its replacement. The small
        // function is captured by copy, because it runs after this method has returned; the card
        // can be captured by reference, as the list of cards is filled once.
        foldAway(*card.portrait, [this, &card, show] {
            show(makePortrait(card), "Chara_Scale");
            unfold(*card.portrait);
        });
    } else {
        show(makePortrait(card), "Chara_Scale");
    }
}

void CarSelectLayer::showBuyButton(Card& card)
{
    Sprite& button = *card.upgradeButton;
    if (card.isLocked())
        button.setPicture(localised("charaAndScene/unlock%s.png"));
    else
        button.setFrame(spriteFrames().require(localised(CommonFuncs::getSettingString("Upgrade_Name"))));

    // A price of 0 is still for sale and reads "0P". The value noPrice, -1, shows a dash and greys
    // the button out.
    const bool forSale = card.price >= 0;
    // Measured after the picture has been changed, so the price is centred on the new one.
    const Vec2 place{button.contentSize().width / 2, CommonFuncs::getSettingNumber("Powerup_Point_Gap_Y")};
    // The button outlives each refresh, and without this the old price would stay under the new
    // one.
    button.removeAllChildren();
    button.addChild(makeLabel(forSale ? fmt::format("{}P", card.price) : "-",
                              CommonFuncs::getSettingNumber("Powerup_Point_Font_Size"), anchors::top, place));
    setGreyedOut(button, !forSale);
}

void CarSelectLayer::showNames(Card& card)
{
    const auto show = [&card](Label* label, const char* keySuffix) {
        // The words are fixed now, even when they are written after a fold. The squeeze is
        // measured after the text is set, as it depends on the text's width.
        const auto write = [label, words = card.isLocked() ? "????" : text(card.driver + keySuffix)] {
            label->setText(words);
            label->setScaleX(squeezeFor(*label, CommonFuncs::getSettingNumber("Name_Max_Width")));
        };

        // Unlike the portrait and the car, the labels are reused. A fold left over from a reveal
        // would otherwise write its older words over the new ones; write() also restores the width
        // that a stopped fold had reduced.
        label->stopAllActions();
        if (card.revealing) {
            foldAway(*label, [label, write] {
                write();
                unfold(*label);
            });
        } else {
            write();
        }
    };
    show(card.nameLabel, "_Kanji");
    show(card.yomiLabel, "_Yomi");
    show(card.titleLabel, "_Title");
}

void CarSelectLayer::showProperties(Card& card)
{
    const CommonData::myCarData& record = card.record;
    // The order has to match propertyLabels. Speed is shown in display units: 300 with a Dist_Rate
    // of 10 reads 30.
    const std::array values{record.hp, record.toughness, toInt(record.weight),
                            toInt(record.speed / CommonFuncs::getSettingDivisor("Dist_Rate"))};
    for (std::size_t property = 0; property < values.size(); ++property)
        card.propertyLabels[property]->setText(card.isLocked() ? "?" : std::to_string(values[property]));

    // The enumerator's number is part of the text key, so an ability with value 3 is described
    // under "Ability_3". Renumbering abilities would change which text is shown.
    const std::string abilityKey = record.ability == Ability::None
                                       ? "No_Ability"
                                       : fmt::format("Ability_{}", static_cast<int>(record.ability));
    const float room = CommonFuncs::getSettingNumber("Property_Area_Width") -
                       2 * CommonFuncs::getSettingNumber("Property_Gap");
    card.abilityLabel->setText(card.isLocked() ? "???" : text(abilityKey));
    card.abilityLabel->setScaleX(squeezeFor(*card.abilityLabel, room));
}

void CarSelectLayer::showCar(Card& card, bool animate)
{
    // The sheet has to be there before the car is made from it, and the burst comes last because
    // it needs the new car in its parent.
    const auto show = [&card, animate] {
        // Only the saved level's sheet was loaded with the screen.
        spriteFrames().addSheet(card.record.spriteName);
        Node* car = CarFactory::makeCar(card.driver, card.record.level);
        setFittedScale(*car, CommonFuncs::getSettingNumber("Car_Scale") * car->scaleX());
        replace(card.carPreview, car);
        if (animate)
            burstAt(*car);
    };

    // The delay lasts as long as the first half of the portrait's turn, so the car appears just as
    // the driver's other side does. The action runs on the old preview, which the change then
    // removes.
    if (card.isLocked())
        replace(card.carPreview, makeLabel("?", CommonFuncs::getSettingNumber("Car_Hatena_Size")));
    else if (card.revealing)
        card.carPreview->run(act::sequence(act::delay(effectTime()), act::call(show)));
    else
        show();
}

void CarSelectLayer::showLevelMarkers(int car, int shownLevel)
{
    Card& card = cards[car];
    // The row is rebuilt from nothing, which also removes the listeners' old markers.
    card.levelRow->removeAllChildren();

    const int count = CommonFuncs::getSettingInt("Car_Level_CNT", 1, CommonData::tableSize);
    const float gap = CommonFuncs::getSettingNumber("Car_Level_Gap");
    const Vec2 start = CommonFuncs::getSettingPoint("Car_Level_X", "Car_Level_Y") +
                       Vec2{CommonFuncs::getSettingNumber("Car_Level_Title_Width"), 0};
    // With a start of 100, a right edge of 500, 4 levels and a gap of 10, the pitch is 100 and a
    // marker is 90 wide. They begin at 110, 210, 310 and 410, and the last ends at 500.
    const float pitch =
        (CommonFuncs::getSettingNumber("Car_Level_Right") - start.x) / static_cast<float>(count);
    const Size size{pitch - gap, CommonFuncs::getSettingNumber("Car_Level_Height")};

    for (int level = 1; level <= count; ++level) {
        // Ownership follows the saved level and not the one on show, so looking at level 1 of 3
        // leaves levels 2 and 3 marked as owned.
        const bool owned = level <= card.savedLevel;
        Sprite* marker =
            level == shownLevel
                ? pictureSprite(localised("charaAndScene/select%s.png"))
                : frameSprite(CommonFuncs::getSettingString(owned ? "Car_Updated" : "Car_Not_Updated"));
        stretchTo(*marker, size);
        marker->setAnchor(anchors::topLeft);
        marker->setPosition(start + Vec2{gap + pitch * static_cast<float>(level - 1), 0});
        card.levelRow->addChild(marker);
        // Levels not owned and the one on show get neither a caption nor a listener, so a press
        // can lead to another owned level alone.
        if (!owned || level == shownLevel)
            continue;

        const Size picture = marker->contentSize();
        Label* label = makeLabel(fmt::format("Lv.{}", level), size.height - 8, anchors::top,
                                 {picture.width / 2, picture.height - 4});
        label->setTextColour(colours::black);
        marker->addChild(label);
        // The press replaces the whole row, including the marker pressed. It captures the card's
        // index and the level by value, and leaves the saved level and the price as they are.
        onPress(*marker, State::Cards, [this, car, level] {
            playMoveSound();
            setCarInfo(car, level, false);
        });
    }
}
