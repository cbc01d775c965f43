// Frame animations, and the pictures of the enemies.

#include "race/carsRun.h"

#include "core/log.h"
#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "race/carFactory.h"
#include "render/spriteFrameCache.h"

#include <numeric>

using namespace engine;

namespace {

// Turns enemy records into frame animations and sprites. prepareEnemies fills the animation tables
// and builds each kind once through makeEnemySprite, only to note its size on the road.
// makeEnemySprite reads the same tables, so they must be filled before it is called for a kind
// that moves. A null animation is normal and stands for a kind without a sheet.
constexpr std::size_t mostFrames = 16;
constexpr int endOfOrder = -1;

/// Enemies of this group are shown as their picture, even if it is a sheet.
constexpr int stillGroup = 100;

Ref<Animation> animationOf(const CommonData::aiCarData& record, std::string_view format,
                           std::string_view order)
{
    if (!isSheet(record.spriteName))
        return nullptr;
    return CarsRun::loadAnimes(record.spriteName, format, order, record.animTime);
}

} // namespace

Ref<Animation> CarsRun::loadAnimes(std::string_view sheet, std::string_view format, std::string_view order,
                                   float delay)
{
    spriteFrames().addSheet(sheet);

    std::vector<int> numbers = parseIntegers(order);
    // An order that starts with -1 counts as no order. Both cases try 1 to 16 and stop at the
    // first number that the sheet lacks.
    if (numbers.empty() || numbers.front() == endOfOrder) {
        numbers.resize(mostFrames);
        std::iota(numbers.begin(), numbers.end(), 1);
    }

    std::vector<Ref<SpriteFrame>> frames;
    for (const int number : numbers) {
        // The order "1,2,-1,3" gives frames 1 and 2, and a longer order is cut after 16 frames.
        if (number == endOfOrder || frames.size() == mostFrames)
            break;
        SpriteFrame* frame = spriteFrames().find(fillFormat(format, {number}));
        if (!frame)
            break;
        frames.emplace_back(frame);
    }
    if (frames.empty())
        log::warning("sheet {} has no frame {}", sheet, fillFormat(format, {numbers.front()}));
    return makeRef<Animation>(std::move(frames), delay);
}

void CarsRun::prepareEnemies()
{
    const auto measure = [this](int recordIndex) {
        enemySizes_[recordIndex] = makeEnemySprite(recordIndex, nullptr)->scaledSize();
    };
    for (int type = 0; type < CommonData::tableSize; ++type) {
        if (const CommonData::aiCarData* record = commonData().enemyRecord(type)) {
            enemyAnimations[type] = animationOf(*record, record->spriteFormat, record->animeOrder);
            // This must come before `measure`, which would otherwise size the animated form
            // instead of the still picture.
            if (record->unique == stillGroup)
                enemyAnimations[type] = nullptr;
            if (!record->crossSpriteFormat.empty())
                crossAnimations[type] = animationOf(*record, record->crossSpriteFormat, record->crossOrder);
            measure(type);
        }
        // Summoned records follow at an offset, but their animations are stored from 0: type 2 has
        // the record firstSummonedIndex + 2 and the table entry 2.
        const int summoned = CommonData::firstSummonedIndex + type;
        if (const CommonData::aiCarData* record = commonData().enemyRecord(summoned)) {
            summonedAnimations[type] = animationOf(*record, record->spriteFormat, record->animeOrder);
            measure(summoned);
        }
    }
}

Sprite* CarsRun::makeEnemySprite(int recordIndex, CarCommonData* data) const
{
    // The index must belong to an existing record, as it is not checked here.
    const CommonData::aiCarData& record = *commonData().enemyRecord(recordIndex);
    const int summonedType = recordIndex - CommonData::firstSummonedIndex;
    const Ref<Animation>& animation =
        summonedType >= 0 ? summonedAnimations[summonedType] : enemyAnimations[recordIndex];

    // CarFactory has the first say. If it returns null, a kind with an animation loops it from
    // frame 1, and any other gets its plain picture.
    Sprite* car = CarFactory::makeAiCar(record, animation, data);
    if (!car && animation) {
        car = frameSprite(fillFormat(record.spriteFormat, {1}));
        car->run(act::forever(act::animate(animation)));
    }
    if (!car)
        car = pictureSprite(record.spriteName);
    car->setScale(scaleForWidth(*car, record.width));
    return car;
}
