/*
 * Turns sections of the settings into car, enemy and stage records. Every read goes to the one
 * section in force, so each reader selects its section first, and a loop that visits another
 * section must select its own again. Enemies are read in layers: the looks come first, then the
 * fields of a summoned kind, then those of a stage enemy. A stage's enemies and item rates are
 * finally adjusted to the speed and toughness of the car that races it, so the car's record must
 * be read before the stage.
 */
#include "foundation/records.h"

#include "core/log.h"
#include "core/numbers.h"
#include "core/store.h"
#include "foundation/commonFuncs.h"
#include "foundation/savedKeys.h"
#include "foundation/textFormats.h"

using namespace engine;

namespace {

using CarRecord = CommonData::myCarData;
using EnemyRecord = CommonData::aiCarData;
using StageData = CommonData::StageData;

// Each overload reads a key of the section in force as the type of the field.

void read(std::string_view key, float& field)
{
    field = CommonFuncs::getSettingNumber(key);
}

// Takes whole numbers and enumerations alike, and fractions are dropped on the way. Floats and
// fixed texts go to their own overloads, which fit them better.
template <class Whole>
void read(std::string_view key, Whole& field)
{
    field = static_cast<Whole>(CommonFuncs::getSettingInt(key));
}

template <std::size_t Capacity>
void read(std::string_view key, FixedText<Capacity>& field)
{
    field = CommonFuncs::getSettingString(key);
}

/// A number that a car cannot do without, such as its speed: one outside these bounds is named and limited.
template <class Number>
void readWithin(std::string_view section, std::string_view key, Number& field, Number lowest, Number highest)
{
    read(key, field);
    // With bounds of 1 and 100000, a missing speed reads as 0 and becomes 1.
    const Number limited = std::clamp(field, lowest, highest);
    if (limited != field) {
        log::warning("\"{}\" of \"{}\" is {}; using {}", key, section, field, limited);
        field = limited;
    }
}

int readCount(std::string_view key)
{
    // The limit keeps a count from running past tables of fixed size, such as an enemy's objects.
    return CommonFuncs::getSettingInt(key, 0, CommonData::tableSize);
}

CarRecord::lightData readLight(int number)
{
    // Number 2 and "Angle" make "Light2_Angle".
    const auto key = [number](const char* name) { return fmt::format("Light{}_{}", number, name); };
    CarRecord::lightData light;
    read(key("Angle"), light.angle);
    read(key("Direction"), light.direction);
    light.colour = parseColour(CommonFuncs::getSettingString(key("Color")));
    read(key("Length"), light.length);
    read(key("Min_Length"), light.minLength);
    const std::vector<Vec2> points = parsePoints(CommonFuncs::getSettingString(key("Position")));
    // Only the first point counts, and an empty list puts the light at (0, 0).
    light.position = points.empty() ? Vec2{} : points.front();
    read(key("Top_CNT"), light.topCount);
    return light;
}

/// Selects the enemy's section and reads its sprite, which every kind has.
EnemyRecord beginEnemy(std::string_view name)
{
    CommonFuncs::setSceneName(fmt::format("Enimy_Data_{}", name));
    EnemyRecord enemy;
    // Emptied before anything is read, since the readers of looks and of summoned kinds fill only
    // some of the fields.
    CommonData::setEnemyDataEmpty(enemy);
    enemy.name = name;
    read("Sprite_Name", enemy.spriteName);
    read("Sprite_Format", enemy.spriteFormat);
    read("Anime_Order", enemy.animeOrder);
    read("Anim_Time", enemy.animTime);
    read("Shape", enemy.shape);
    read("Width", enemy.width);
    return enemy;
}

void readObjects(EnemyRecord& enemy)
{
    enemy.objectCount = readCount("Car_Obj_CNT");
    for (int i = 0; i < enemy.objectCount; ++i)
        read(fmt::format("Car_Obj_{}", i + 1), enemy.objects[i]);
}

EnemyRecord readStageEnemy(std::string_view name)
{
    // Leaves the enemy's section in force, which the reads below rely on.
    EnemyRecord enemy = readSummonedRecord(name);
    readObjects(enemy);
    read("Speed_Ralative", enemy.relativeSpeed);
    read("Enemy_No", enemy.enemyNumber);
    read("Check_Func", enemy.special);
    read("Cross_Dist_Max", enemy.crossDistMax);
    read("Cross_Dist_Min", enemy.crossDistMin);
    read("Cross_Road", enemy.crossRoad);
    read("Reset_Time", enemy.resetTime);
    read("Cross_Sprite_Format", enemy.crossSpriteFormat);
    read("Cross_Order", enemy.crossOrder);
    read("Cross_Toughness", enemy.crossToughness);
    read("Judge_Width", enemy.judgeWidth);
    read("Judge_Height", enemy.judgeHeight);
    read("Next_Enemy", enemy.nextEnemy);
    read("Cross_Reverse_Line", enemy.crossReverseLine);
    return enemy;
}

int scaledRate(int rate, float ratio)
{
    // The sign is dropped because a ratio of closing speeds is negative when the enemy outruns
    // only one of the two cars, and a rate must not turn negative with it.
    return toInt(rate * static_cast<double>(std::abs(ratio)));
}

/// Keeps an enemy from creeping along beside the car, and the traffic as dense as for the standard car.
void fitSpeedAndRate(EnemyRecord& enemy, float carSpeed, const SpeedRules& rules)
{
    // Positive when the car catches up with the enemy. With a minimum of 200 and a car at 1000, an
    // enemy at 900 is slowed to 800 and one at 1100 is raised to 1200. Equal speeds count as a
    // closing speed of 1, so such an enemy falls back to 800 as well.
    float closing = carSpeed == enemy.speed ? 1 : carSpeed - enemy.speed;
    if (std::abs(closing) < rules.minRelativeSpeed) {
        closing = std::copysign(rules.minRelativeSpeed, closing);
        enemy.speed = carSpeed - closing;
    }
    // The rates are tuned for this speed, so only the minimum above applies to a standard car.
    if (carSpeed == rules.standardSpeed)
        return;

    // Uses the enemy's speed after the adjustment above. With a standard of 1000, a car at 1500
    // and an enemy at 500, the ratio is 1000 / 500 = 2, and a rate of 10 becomes 20. When the
    // enemy moves at exactly the standard speed there is no ratio, so it is reported and keeps its
    // rate.
    const float standardClosing = rules.standardSpeed - enemy.speed;
    if (standardClosing == 0)
        platform::reportFailedAssertion(fmt::format("bad setting for enimy {}", enemy.name.view()),
                                        rules.reporter);
    else
        enemy.produceRate = scaledRate(enemy.produceRate, closing / standardClosing);
}

/// A dangerous truck that comes from behind, where the player doesn't look.
bool mustWarn(const EnemyRecord& enemy, const CarRecord& car)
{
    constexpr std::int64_t crushingToughness = 10;
    // For a car of toughness 5, an enemy counts as dangerous from 15 upwards, or at any toughness
    // if it has a special kind above None.
    const bool dangerous =
        enemy.toughness >= car.toughness + crushingToughness || enemy.special > EnemySpecial::None;
    return enemy.truckLevel > 0 && enemy.speed > car.speed && dangerous;
}

void fitToCar(EnemyRecord& enemy, const CarRecord& car, const SpeedRules& rules)
{
    // At 0 the enemy's speed is its own and gets fitted. At 1 it is an offset from the car's: -200
    // behind a car at 1000 gives 800. Any other value leaves the record as it was read.
    if (enemy.relativeSpeed == 0) {
        fitSpeedAndRate(enemy, car.speed, rules);
        // Comes after the fitting, because the fitted speed decides whether the truck arrives from
        // behind. The flag is only ever raised here, so a warning asked for by the settings stays.
        if (mustWarn(enemy, car))
            enemy.needWarning = 1;
    } else if (enemy.relativeSpeed == 1) {
        enemy.speed += car.speed;
    }
}

void readScenery(StageData& stage)
{
    stage.roadImageCount = readCount("Back_Scene_CNT");
    read("Back_Scene_Name", stage.roadImageFormat);
    read("BGM", stage.music);
    read("Front_Sprite", stage.frontSprite);
    read("Need_Clip", stage.needClip);
    read("Is_Night", stage.isNight);
    read("Back_Color", stage.backColour);
    read("Wall_Name", stage.wallName);
    read("Tree_Shadow_Name", stage.treeShadowName);
    read("Back_Texture_Opacity", stage.backTextureOpacity);
    read("Back_Texture", stage.backTexture);

    const int count = readCount("Back_Item_CNT");
    for (int number = 1; number <= count; ++number) {
        StageData::BackItem& item = stage.backItems.emplace_back();
        // Item 2 has its name under "Back_Item_2", its count under "Back_Item_2_CNT" and its row
        // under "Back_Item_2_Row".
        const std::string key = fmt::format("Back_Item_{}", number);
        read(key, item.name);
        read(key + "_CNT", item.count);
        read(key + "_Row", item.row);
    }
}

void readRoadside(StageData& stage)
{
    read("Ombe_Spawn_Dist", stage.ombeDistance);
    read("Tessiv_Appear", stage.tessivAppears);
    read("Talvine_Spawn_Dist", stage.talvineDistance);
    read("Talvine_Frog_Color", stage.blackoutColour);
    read("Wispel_Is_Black", stage.wispelIsBlack);
    read("Wispel_Dist", stage.wispelDistance);
    read("No_Luna_Mode", stage.noLunaMode);
}

void readItems(StageData& stage, const CarRecord& car, const SpeedRules& rules)
{
    read("Item_Spawn_Row", stage.itemSpawnRow);
    const int count = readCount("Item_Spawn_Rate_Levels_CNT");
    for (int number = 1; number <= count; ++number) {
        StageData::ItemLevel& level = stage.itemLevels.emplace_back();
        read(fmt::format("Item_Spawn_Rate_{}", number), level.rate);
        read(fmt::format("Item_Spawn_Dist_{}", number), level.distance);
        // A car at 1500 against a standard of 1000 turns a rate of 40 into 60. The distance stays
        // as it was read.
        if (rules.scalesItemRates && car.speed != rules.standardSpeed)
            level.rate = scaledRate(level.rate, car.speed / rules.standardSpeed);
    }
}

std::string carSection(std::string_view car, int level)
{
    return fmt::format("Car_Data_{}_Lv{}", car, level);
}

} // namespace

int lastCarLevel(std::string_view car)
{
    // A copy, because the loop changes the selection that the returned reference points to.
    const std::optional<std::string> inForce = CommonFuncs::selectedSection();
    int level = 1;
    // Stops at the first level whose "Has_Next" is not 1: if levels 1 and 2 have it and 3 does
    // not, the result is 3. The highest level is returned without being looked up.
    for (; level < highestCarLevel; ++level) {
        selectCarSection(car, level);
        if (CommonFuncs::getSettingInt("Has_Next") != 1)
            break;
    }
    // If no section was selected before the call, the last car section looked at stays in force.
    if (inForce)
        CommonFuncs::setSceneName(*inForce);
    return level;
}

int savedCarLevel(std::string_view car)
{
    const std::string key = saved::carLevel(car);
    const int stored = store().getInt(key);
    // Every car has a first level, so only a higher one is looked up.
    const int level = std::clamp(stored, 0, stored > 1 ? lastCarLevel(car) : 1);
    // Only the result is limited, and the store keeps its value. For a car with three levels, a
    // stored 7 gives 3 and a stored -1 gives 0.
    if (level != stored)
        log::warning("the saved \"{}\" is {}; using {}", key, stored, level);
    return level;
}

void selectCarSection(std::string_view car, int level)
{
    CommonFuncs::setSceneName(carSection(car, level));
}

CarRecord readCarRecord(std::string_view car, int level)
{
    selectCarSection(car, level);
    CarRecord record;
    record.name = car;
    record.level = level;
    // Far beyond any car's, but still numbers that the race can work with.
    constexpr int mostHp = 1'000'000;
    constexpr float mostSpeed = 100'000;
    constexpr float mostWeight = 1'000'000;
    // Serves only to name the section in warnings; the reads themselves use the selection made
    // above.
    const std::string section = carSection(car, level);
    readWithin(section, "HP", record.hp, 1, mostHp);
    read("Magnet_Force_Arg", record.magnetForce);
    readWithin(section, "Speed", record.speed, 1.0F, mostSpeed);
    read("Spring_Damp", record.springDamping);
    read("Spring_Stiffness", record.springStiffness);
    read("Sprite_Name", record.spriteName);
    read("Toughness", record.toughness);
    readWithin(section, "Weight", record.weight, 1.0F, mostWeight);
    read("Item_Name", record.itemName);
    read("Item_Width", record.itemWidth);
    read("Item_Recovery", record.itemRecovery);
    read("Body_Light_Radius", record.bodyLightRadius);
    read("Judge_Radius", record.judgeRadius);
    read("Crash_Bonus", record.crashBonus);
    read("Special_Ability", record.ability);
    read("Item_Bonus", record.itemBonus);
    read("Special_Ability_CD", record.abilityCooldown);
    read("Point_Arg", record.pointFactor);
    read("Item_Extra_Bonus", record.itemExtraBonus);
    read("Item_Extra_Recovery", record.itemExtraRecovery);
    read("Item_Extra_CNT", record.itemExtraCount);
    // A missing key reads as 0, which is replaced by the neutral factor 1.
    read("Item_Rate_Arg", record.itemRateFactor);
    if (record.itemRateFactor == 0)
        record.itemRateFactor = 1;

    // Bounded by the number of lights that a record has room for.
    record.lightCount = CommonFuncs::getSettingInt("Light_CNT", 0, CommonData::mostLights);
    for (int i = 0; i < record.lightCount; ++i)
        record.lights[i] = readLight(i + 1);
    return record;
}

EnemyRecord readEnemyLooks(std::string_view enemy)
{
    EnemyRecord record = beginEnemy(enemy);
    readObjects(record);
    return record;
}

EnemyRecord readSummonedRecord(std::string_view enemy)
{
    EnemyRecord record = beginEnemy(enemy);
    read("HP", record.hp);
    read("Speed", record.speed);
    read("Spring_Damp", record.springDamping);
    read("Spring_Stiffness", record.springStiffness);
    read("Toughness", record.toughness);
    read("Truck_Level", record.truckLevel);
    read("Weight", record.weight);
    read("Produce_Rate", record.produceRate);
    read("Produce_Row", record.produceRow);
    read("Produce_Max_Dist", record.produceMaxDist);
    read("Produce_Min_Dist", record.produceMinDist);
    read("Need_Warning", record.needWarning);
    read("Unique", record.unique);
    read("Nameless_Yousei", record.namelessFairy);
    read("Penalty", record.penalty);
    return record;
}

SpeedRules SpeedRules::read(platform::SourcePlace reporter)
{
    // The divisor getter turns 0 into 1, so dividing by the standard speed is defined. Scaling of
    // item rates keeps its default of true, which a caller may change afterwards.
    return {.minRelativeSpeed = CommonFuncs::getSettingNumber("Min_Relative_Speed"),
            .standardSpeed = CommonFuncs::getSettingDivisor("Standard_Speed"),
            .reporter = reporter};
}

StageData readStage(std::string_view name, bool hardMode, const CarRecord& car, const SpeedRules& rules)
{
    StageData stage;
    stage.name = name;
    stage.hardMode = hardMode;
    const std::string section = fmt::format("Scene_Data_{}", name);
    CommonFuncs::setSceneName(section);
    // These three need the stage's own section, so they run before the enemies are read.
    readScenery(stage);
    readRoadside(stage);
    readItems(stage, car, rules);

    const int enemyCount = readCount("Enimy_CNT");
    for (int number = 1; number <= enemyCount; ++number) {
        // The enemy's name must be looked up while the stage's section is in force, since reading
        // the enemy then selects another. The last line of the loop goes back for the next name.
        stage.enemies.push_back(
            readStageEnemy(CommonFuncs::getSettingString(fmt::format("Enimy_{}", number))));
        fitToCar(stage.enemies.back(), car, rules);
        CommonFuncs::setSceneName(section);
    }
    return stage;
}
