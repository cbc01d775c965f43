/*
 * Keeps the player's progress in memory and in the store. Points are written at each change,
 * whereas handbook entries and achievements gather in memory until a save method is called. The
 * handbook is one array of flags, split into a chapter for players and one for enemies.
 */
#include "foundation/commonData.h"

#include "core/log.h"
#include "core/store.h"
#include "foundation/commonFuncs.h"
#include "foundation/savedKeys.h"
#include "online/gameCenterController.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::size_t mostPendingAchievements = 32;
constexpr std::size_t longestAchievementId = 31;
constexpr std::size_t longestAchievementList = 1023;

bool contains(const std::vector<std::string>& ids, std::string_view id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

CommonData* CommonData::getInstance()
{
    if (!_instance)
        _instance = new CommonData;
    return _instance;
}

CommonData::CommonData()
{
    // The default tells a balance that was never saved from a saved 0. A saved 12000000 becomes
    // 9999999 with a warning, and the store keeps the old number until the next setPoint.
    constexpr int noBalanceYet = -1;
    const int balance = store().getInt(saved::points, noBalanceYet);
    point_ = std::clamp(balance, 0, mostPoints);
    if (balance == noBalanceYet)
        setPoint(0);
    else if (balance != point_)
        log::warning("the saved \"{}\" is {}; using {}", saved::points, balance, point_);

    const std::vector<std::uint8_t> flags = store().getBlob(saved::handbook);
    // A shorter blob leaves the remaining entries closed, and a longer one is cut to the array.
    std::copy_n(flags.begin(), std::min(flags.size(), handbook_.size()), handbook_.begin());
}

void CommonData::setPoint(int point)
{
    point_ = std::min(point, mostPoints);
    store().setInt(saved::points, point_);
}

bool CommonData::isOpen(const HandbookChapter& chapter, int index) const
{
    // Enemy 3 is flag 103, after the 100 players. The range is checked first, so a bad index never
    // reads the array.
    return index >= 0 && index < chapter.count && handbook_[chapter.first + index] != 0;
}

void CommonData::open(const HandbookChapter& chapter, int index)
{
    if (index < 0 || index >= chapter.count || isOpen(chapter, index))
        return;
    // The saved numbers count from 1, so enemy 3 is marked as new under 'E' and 4. Entries that
    // are already open returned above and don't become new again.
    store().setBool(saved::entryIsNew(chapter.letter, index + 1), true);
    handbookDirty_ = true;
    handbook_[chapter.first + index] = 1;
}

bool CommonData::isPlayerHandbookOpen(int index) const
{
    return isOpen(players, index);
}

bool CommonData::isEnemyHandbookOpen(int index) const
{
    return isOpen(enemies, index);
}

void CommonData::openPlayerHandbook(int index)
{
    open(players, index);
}

void CommonData::openEnemyHandbook(int index)
{
    open(enemies, index);
}

void CommonData::saveEnemyHandbook()
{
    if (!handbookDirty_)
        return;
    // The array holds both chapters, so newly opened players are saved here as well.
    store().setBlob(saved::handbook, handbook_);
    handbookDirty_ = false;
    store().setBool(saved::hasNewHandbook, true);
}

void CommonData::addAchieve(std::string_view id)
{
    // Cut before the comparison, so that a long id is recognised as the one already queued. Beyond
    // 32 waiting ids, new ones are dropped.
    id = utf8::cut(id, longestAchievementId);
    if (pendingAchievements_.size() < mostPendingAchievements && !contains(pendingAchievements_, id))
        pendingAchievements_.emplace_back(id);
}

void CommonData::keepAchieve()
{
    if (pendingAchievements_.empty())
        return;
    std::string list(utf8::cut(store().getString(saved::achievements), longestAchievementList));
    // The split happens once, before anything is appended; that is enough because the queue holds
    // no id twice.
    const std::vector<std::string> stored = CommonFuncs::split(list, ";");
    for (const std::string& id : pendingAchievements_) {
        // The strict comparison leaves room for the semicolon: with 1000 characters stored, an id
        // of 22 still fits and makes 1023.
        if (!id.empty() && !contains(stored, id) && list.size() + id.size() < longestAchievementList)
            list += id + ';';
    }
    log::debug("Local_Achieve = {}", list);
    store().setString(saved::achievements, list);
}

void CommonData::saveAllAchieve()
{
    // Storing comes before the queue is emptied. Ids that an earlier keepAchieve stored are
    // skipped there but still sent below.
    keepAchieve();
    for (const std::string& id : std::exchange(pendingAchievements_, {})) {
        if (!id.empty())
            GameCenterController_CPP::setAchievement(id);
    }
}

const CommonData::aiCarData* CommonData::enemyRecord(int recordIndex) const
{
    // Index 5 is the stage's sixth enemy and 1002 the third summoned one. The pointer holds only
    // until its table is changed.
    const bool summoned = recordIndex >= firstSummonedIndex;
    const std::vector<aiCarData>& table = summoned ? summonedEnemies : stage.enemies;
    const int index = summoned ? recordIndex - firstSummonedIndex : recordIndex;
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}
