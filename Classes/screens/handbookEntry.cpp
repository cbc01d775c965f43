/*
 * Lists the handbook's entries by kind and number, and looks up from these two whether one is
 * open.
 */
#include "screens/handbookEntry.h"

#include "foundation/commonData.h"
#include "foundation/commonFuncs.h"

#include <fmt/core.h>

std::vector<HandbookEntry> HandbookEntry::all()
{
    const int players = CommonFuncs::getSettingInt("Chara_CNT", 0, CommonData::mostPlayerEntries);
    const int enemies = CommonFuncs::getSettingInt("Enemy_CNT", 0, CommonData::mostEnemyEntries);

    std::vector<HandbookEntry> entries;
    for (int number = 1; number <= players; ++number)
        entries.push_back({true, number});
    for (int number = 1; number <= enemies; ++number)
        entries.push_back({false, number});
    return entries;
}

std::string HandbookEntry::code() const
{
    // Pads to three digits, so driver 7 gives "P007".
    return fmt::format("{}{:03}", letter(), number);
}

bool HandbookEntry::isOpen() const
{
    // Entries count from 1 but the flags from 0, so driver 1 asks for flag 0.
    const int index = number - 1;
    return isPlayer ? commonData().isPlayerHandbookOpen(index) : commonData().isEnemyHandbookOpen(index);
}
