// The characters who fly up the road at set distances: the newspaper throwers and the bringer of blackouts.

#include "race/carsRun.h"

#include "audio/audio.h"
#include "core/log.h"
#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "race/raceAssets.h"
#include "scene/stage.h"

using namespace engine;

namespace {

// Sends the stage's characters up the road each time the race passes a multiple of their distance.
// setUpRoadside creates the ones the stage has, hidden below the screen, and leaves the other
// pointers null. triggerRoadside finds the marks passed and calls the matching create method with
// the number of the pass, which makes later visits harder. A flight ends in a callback that puts
// the character back for its next turn.
constexpr int ombeZOrder = 2;
constexpr int tessivsTurn = 3;
constexpr float newspaperInterval = 0.1F;
constexpr const char* newspaperTimer = "setNewspaper";

/// A character's settings all start with its name.
float settingOf(std::string_view character, std::string_view key)
{
    return CommonFuncs::getSettingNumber(fmt::format("{}_{}", character, key));
}

/// As far below the screen as the spawn line is above it.
Vec2 restingPlace(std::string_view character)
{
    return {settingOf(character, "X"), designSize.height - CommonFuncs::getSettingNumber("Produce_Y")};
}

} // namespace

void CarsRun::setUpRoadside()
{
    const CommonData::StageData& course = commonData().stage;
    if (course.hasOmbe()) {
        ombeSprite = addCharacter("Ombe", "Ombe");
        ombeSprite->setZOrder(ombeZOrder);
        readNewspaperCounts();
    }
    // Tessiv has no trigger of its own, and takes Ombe's place on some passes.
    if (course.hasTessiv())
        tessivSprite = addCharacter("Tessiv", "Tessiv");
    if (course.hasTalvine()) {
        talvineSprite = addCharacter("Talvine", "Talvine");
        talvineSprite->setPosition({settingOf("Talvine", "X"), -talvineSprite->contentSize().height / 2});
    }
    if (course.hasSummoner())
        setUpSummoner();
    // If a stage has both, the black one is used.
    if (course.hasWhiteWispel() || course.hasBlackWispel())
        wispelSprite = addCharacter("Wispel", course.hasBlackWispel() ? "Wispel_B" : "Wispel_W");
}

// The looks choose the sheet, the frames and their timing, and the character chooses width and
// place. Both wispels thus share Wispel_Width but have a sheet each.
Sprite* CarsRun::addCharacter(std::string_view character, std::string_view looks)
{
    const std::string sheet = CommonFuncs::getSettingString(fmt::format("{}_Sprite", looks));
    const std::string format = CommonFuncs::getSettingString(fmt::format("{}_Spirte_Format", looks));
    Sprite* sprite = loopingSprite(loadAnimes(sheet, format, {}, settingOf(looks, "Ani_Time")));
    setProportionalScale(*sprite, scaleForWidth(*sprite, settingOf(character, "Width")));
    sendToRest(*sprite, character);
    addChild(sprite);
    return sprite;
}

void CarsRun::sendToRest(Node& sprite, std::string_view character)
{
    sprite.setVisible(false);
    sprite.setPosition(restingPlace(character));
}

void CarsRun::meet(std::string_view numberKey)
{
    // Settings count from 1 and the handbook from 0, so 5 opens entry 4. Zero and negative numbers
    // all become -1.
    commonData().openEnemyHandbook(std::max(CommonFuncs::getSettingInt(numberKey), 0) - 1);
}

void CarsRun::triggerRoadside(float distance)
{
    const auto trigger = [this, distance](const Node* character, float spacing,
                                          void (CarsRun::*create)(int)) {
        if (!character || isRoadsideQuiet())
            return;
        const int pass = toInt(distance / spacing);
        // result.distance must still be the old distance. With marks every 300, going from 598 to
        // 601 gives pass 2 and its mark at 600, which is new, so the character comes; from 601 on
        // it is not. A step over several marks triggers the last one alone, and a negative spacing
        // never triggers.
        if (pass > 0 && result.distance < std::trunc(static_cast<float>(pass) * spacing))
            (this->*create)(pass);
    };
    const CommonData::StageData& course = commonData().stage;
    trigger(ombeSprite, course.ombeDistance, &CarsRun::createOmbe);
    trigger(talvineSprite, course.talvineDistance, &CarsRun::createTalvine);
    trigger(wispelSprite, course.wispelDistance, &CarsRun::createWispel);
}

void CarsRun::readNewspaperCounts()
{
    std::vector<int> range = parseIntegers(CommonFuncs::getSettingString("News_CNT"));
    if (range.size() != 2 || range[0] > range[1])
        log::warning("News_CNT is not a range such as 2~4");
    // Makes sure that both reads below find a number, even if the text held fewer than two.
    range.resize(2);
    newspaperCountMin = range[0];
    newspaperCountMax = range[1];
    newspaperExtraMax = CommonFuncs::getSettingInt("News_Max");
}

void CarsRun::createOmbe(int pass)
{
    // Passes 3, 6, 9 and so on belong to Tessiv, if the stage has one.
    const bool isTessiv = tessivSprite && pass % tessivsTurn == 0;
    Sprite* thrower = isTessiv ? tessivSprite : ombeSprite;
    const char* name = isTessiv ? "Tessiv" : "Ombe";
    meet(fmt::format("{}_No", name));

    const auto arrive = [this, thrower, name, pass] {
        if (isRoadsideQuiet())
            return;
        // The next flight starts from wherever the sprite stands, so it has to go back below the
        // screen first.
        sendToRest(*thrower, name);
        throwNewspapers(pass);
    };
    const Vec2 goal{settingOf(name, "X"), CommonFuncs::getSettingNumber("Produce_Y")};
    thrower->setVisible(true);
    thrower->run(act::sequence(act::moveTo(settingOf(name, "Time"), goal), act::call(arrive)));
}

void CarsRun::throwNewspapers(int pass)
{
    audio().playEffect(raceAssets::throwSound);
    std::int64_t count = stage().random().integer(newspaperCountMin, newspaperCountMax);
    // A draw of 3 on pass 4 with a News_Max of 2 gives 3 + 2 = 5 newspapers. The sum is kept in 64
    // bits so that large settings cannot overflow it.
    count += std::min(pass - 1, newspaperExtraMax);

    // One lane is left open as a way through.
    const int openLane = randomPutRow(allLanes, {});
    const unsigned lanes = openLane == noLane ? allLanes : allLanes & ~laneBit(openLane);

    clock->schedule(newspaperTimer, newspaperInterval, [this, count, lanes]() mutable {
        if (!isRoadsideQuiet()) {
            Sprite& newspaper = *pictureSprite(CommonFuncs::getSettingString("News_Sprite"));
            newspaper.setScale(scaleForWidth(newspaper, CommonFuncs::getSettingNumber("News_Width")));
            // A newspaper that finds no place is not counted, so the timer tries again at its next
            // tick.
            if (dropBanana(newspaper, lanes))
                --count;
        }
        if (isRoadsideQuiet() || count <= 0)
            clock->unschedule(newspaperTimer);
    });
}

void CarsRun::createTalvine(int pass)
{
    meet("Talvine_No");
    setBlackout(true);

    // With 3 seconds at first, steps of 1 and a limit of 6, pass 1 is dark for 3 seconds, pass 3
    // for 5, and pass 5 for 6 and not 7.
    const float seconds = std::min(settingOf("Talvine", "Min_Black_Time") +
                                       static_cast<float>(pass - 1) * settingOf("Talvine", "Step_Black_Time"),
                                   settingOf("Talvine", "Max_Black_Time"));
    const float x = settingOf("Talvine", "X");
    const float margin = talvineSprite->scaledSize().height / 2;
    const auto leave = [this, x, margin] {
        if (isRoadsideQuiet())
            return;
        setBlackout(false);
        talvineSprite->setPosition({x, -margin});
    };
    // The flight is the clock of the blackout: the light returns when the sprite has left at the
    // top.
    talvineSprite->run(
        act::sequence(act::moveTo(seconds, {x, designSize.height + margin}), act::call(leave)));
}
