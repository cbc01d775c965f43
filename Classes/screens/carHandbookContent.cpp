/*
 * Builds the detail page of one handbook entry on top of a loaded layout. The entry's code picks
 * its texts and its settings key, headings take the places of two layout nodes, and the
 * description is fitted into the layout's paper. The picture is built by one of three makers, for
 * a driver, a roadside character or another enemy. Settings are read from whichever section was
 * selected last, and the makers select sections of their own, so the order of reads and selections
 * matters throughout.
 */
#include "screens/carHandbookContent.h"

#include "foundation/commonFuncs.h"
#include "foundation/records.h"
#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "race/carFactory.h"
#include "race/carsRun.h"
#include "render/spriteFrameCache.h"
#include "scene/layout.h"
#include "scene/stage.h"
#include "screens/handbookEntry.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr const char* section = "Car_Handbook_Content";
constexpr std::size_t textCapacity = 1024;
constexpr char roadsideMark = '1';

std::string handbookText(std::string_view key)
{
    return CommonFuncs::getString("Car_Handbook", key, textCapacity);
}

Vec2 topLeftOf(const Node& node)
{
    return node.toWorld({0, node.contentSize().height});
}

Label* makeDescription(std::string_view text, const Node& paper)
{
    // The margin is taken off on both sides: on paper 400 wide with a margin of 20, the text
    // starts 20 in and wraps at 360.
    const float margin = CommonFuncs::getSettingNumber("Content_Gap");
    const Size room = paper.scaledSize();
    Label* label = makeParagraph(CommonFuncs::getSettingNumber("Content_Font_Size"),
                                 topLeftOf(paper) + Vec2{margin, -margin}, room.width - 2 * margin);
    label->setText(text);
    // The squeeze has to follow setText, since the label's height depends on its text.
    squeezeToHeight(*label, room.height - 2 * margin);
    return label;
}

Node* makeDriver(std::string_view name)
{
    // Read before selectCarSection, which moves the settings on to the car's own section.
    const float scale = CommonFuncs::getSettingNumber("Car_Scale");
    selectCarSection(name, 1);
    spriteFrames().addSheet(CommonFuncs::getSettingString("Sprite_Name"));
    Sprite* car = CarFactory::makeCar(name, 1);
    // The factor is applied to the scale that the factory gave the car, so the car's own
    // proportion is kept.
    setFittedScale(*car, car->scaleX() * scale);
    return car;
}

Node* makeRoadsideCharacter(std::string_view name)
{
    // Roadside characters are described in the race's section, under keys that begin with their
    // name.
    CommonFuncs::setSceneName("carsRun");
    const auto key = [name](std::string_view suffix) { return fmt::format("{}_{}", name, suffix); };
    Sprite* character = loopingSprite(CarsRun::loadAnimes(
        CommonFuncs::getSettingString(key("Sprite")), CommonFuncs::getSettingString(key("Spirte_Format")), "",
        CommonFuncs::getSettingNumber(key("Ani_Time"))));
    setProportionalScale(*character, scaleForWidth(*character, CommonFuncs::getSettingNumber(key("Width"))));
    return character;
}

Sprite* makePlainEnemy(const CommonData::aiCarData& record, const Ref<Animation>& animation)
{
    // A null animation means that the record names a single picture and not a sheet.
    if (!animation)
        return pictureSprite(record.spriteName);
    Sprite* enemy = frameSprite(fillFormat(record.spriteFormat, {1}));
    enemy->run(act::forever(act::animate(animation)));
    return enemy;
}

Node* makeEnemy(std::string_view name)
{
    const CommonData::aiCarData record = readEnemyLooks(name);
    // Stays null for a record without a sheet, and both makers below are given it in that state.
    Ref<Animation> animation;
    if (isSheet(record.spriteName))
        animation =
            CarsRun::loadAnimes(record.spriteName, record.spriteFormat, record.animeOrder, record.animTime);

    // The factory may return null, and then the record's plain picture or animation stands in for
    // the car.
    Sprite* enemy = CarFactory::makeAiCar(record, animation, nullptr);
    if (!enemy)
        enemy = makePlainEnemy(record, animation);
    setProportionalScale(*enemy, scaleForWidth(*enemy, record.width));
    return enemy;
}

/// Leaves another section in force.
Node* makePicture(const HandbookEntry& entry)
{
    std::string subject = CommonFuncs::getSettingString(entry.code() + "_Car");
    if (entry.isPlayer)
        return makeDriver(subject);
    // The leading digits are a mark and no part of the name: "12abc" is looked up as "abc".
    // Enemies without the mark keep their whole subject.
    if (subject.starts_with(roadsideMark))
        return makeRoadsideCharacter(subject.erase(0, subject.find_first_not_of("0123456789")));
    return makeEnemy(subject);
}

} // namespace

Scene* CarHandbookContent::createScene(bool isPlayer, int number)
{
    return sceneWith(create(isPlayer, number));
}

CarHandbookContent* CarHandbookContent::create(bool isPlayer, int number)
{
    return createLayer<CarHandbookContent>(isPlayer, number);
}

void CarHandbookContent::init(bool isPlayer, int number)
{
    const HandbookEntry entry{isPlayer, number};
    const std::string code = entry.code();

    CommonFuncs::setSceneName(section);
    Layout* layout = Layout::load("handbookContent.csb");
    addBackdropAndReturn([this] {
        leaving = true;
        stage().popScene();
    });

    addHeading(code, "No");
    replaceWithHeading(layout->child("name"), *makeHeading(handbookText(code), "Name"));
    Label* title = makeHeading(handbookText(code + "_Title"), "Title", colours::white);
    title->setTextColour(colours::black);
    replaceWithHeading(layout->child("title"), *title);
    layout->addChild(makeDescription(handbookText(code + "_Content"), layout->child("text_background")));

    Node* picture = makePicture(entry);
    // makePicture has left another section in force, so the page's own is selected again.
    CommonFuncs::setSceneName(section);
    picture->setPosition(layout->child("charactor_background").position());
    layout->addChild(picture);
    addChild(layout);
}

void CarHandbookContent::replaceWithHeading(Node& place, Label& heading)
{
    // Position and width are taken from the place before it is removed, as it may not outlive its
    // removal.
    heading.setPosition(topLeftOf(place));
    squeezeToWidth(heading, place.scaledSize().width);
    addChild(&heading);
    place.removeFromParent();
}
