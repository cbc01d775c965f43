/*
 * Starts a race on a stage made up from settings, then zeroes the speeds and the magnets so that
 * the test decides what moves. start must come first, because it fills the host and the race that
 * other helpers use. Enemies enter through the race's own spawn queue, and results are read back
 * from sprites, bodies and the saved achievements.
 */
#include "stillRoad.h"

#include "core/store.h"
#include "foundation/savedKeys.h"
#include "render/spriteFrameCache.h"

using namespace engine;

namespace {

constexpr const char* stageName = "Ostrevant_Easy";
// The order matters: kind uses a name's place here as its index in the stage's enemy list. Tuffet
// is written to the settings as Enimy_1 and found at index 0.
constexpr std::array kinds{"Tuffet",  "Boulder",  "Gullet", "Gorra", "Fumo",   "Pincer", "Lumen",
                           "Shimmer", "Mossback", "Cinder", "Tinka", "Ardley", "Dabble", "Skitter"};

support::GameOptions optionsWith(const std::map<std::string, double>& numbers)
{
    const std::string stage = std::string("Scene_Data_") + stageName;
    support::GameOptions options{.settings = {{"carsRun", "Banana_Rate", 0.0},
                                              {stage, "Item_Spawn_Rate_Levels_CNT", 0.0},
                                              {stage, "Enimy_CNT", double{kinds.size()}}}};
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const std::string section = fmt::format("Enimy_Data_{}", kinds[index]);
        options.settings.push_back({stage, fmt::format("Enimy_{}", index + 1), kinds[index]});
        for (const char* key : {"Produce_Rate", "Need_Warning", "Next_Enemy", "Unique"})
            options.settings.push_back({section, key, 0.0});
    }
    for (const auto& [key, value] : numbers)
        options.settings.push_back({"carsRun", key, value});
    return options;
}

} // namespace

void StillRoad::start(const std::map<std::string, double>& numbers, std::string_view driver, int level)
{
    host.emplace(optionsWith(numbers));
    host->startRace(driver, level, stageName);
    race = support::findInScene<CarsRun>();

    CommonData::myCarData& record = commonData().car;
    record.speed = 0;
    record.magnetForce = 0;
    for (CommonData::aiCarData& enemy : commonData().stage.enemies)
        enemy.speed = 0;
    // One frame passes before the car is centred and its velocity cleared, so that nothing this
    // frame does to either remains.
    host->step();
    car().setPosition(middle);
    car().body()->setVelocity({});
}

CommonData::aiCarData& StillRoad::kind(std::string_view name)
{
    return commonData().stage.enemies.at(std::ranges::find(kinds, name) - kinds.begin());
}

Sprite& StillRoad::put(std::string_view name, Vec2 place, int lane)
{
    CommonData::aiCarData& record = kind(name);
    // A bit mask of lanes: lane 2 becomes 0b00100, which leaves the enemy no other lane.
    record.produceRow = 1 << lane;
    // A new enemy is appended, so the old size is its index. If the single step does not spawn it,
    // at throws.
    const std::size_t before = race->allCars.size();
    race->spawnQueue.push_back(static_cast<int>(&record - commonData().stage.enemies.data()));
    host->step();
    auto& enemy = dynamic_cast<Sprite&>(*race->allCars.at(before));
    enemy.setPosition(place);
    return enemy;
}

bool StillRoad::hasBodyAt(const Node& node, Vec2 offset)
{
    bool found = false;
    race->world->queryPoint(node.position() + offset, [&](Node& hit) {
        // The search has to stop at the match, as a later hit would set found back to false.
        found = &hit == &node;
        return !found;
    });
    return found;
}

Sprite* StillRoad::showing(Node& root, std::string_view frame)
{
    const SpriteFrame* wanted = spriteFrames().find(frame);
    const std::vector<Node*> found = support::findNodes(root, [wanted](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        return wanted && sprite && sprite->frame() == wanted && support::isShown(node);
    });
    return found.empty() ? nullptr : static_cast<Sprite*>(found.front());
}

bool StillRoad::hasAchieved(std::string_view id)
{
    // Saved first, since the check reads the store and not the live data.
    commonData().saveAllAchieve();
    return store().getString(saved::achievements).find(id) != std::string::npos;
}

testing::AssertionResult isAt(Vec2 actual, Vec2 expected, float tolerance)
{
    return testing::AssertionResult((actual - expected).length() <= tolerance)
           << fmt::format("({}, {}) against ({}, {})", actual.x, actual.y, expected.x, expected.y);
}
