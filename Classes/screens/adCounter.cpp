/*
 * Keeps saved visit counters and tells from a count whether an ad is due.
 */
#include "screens/adCounter.h"

#include "core/store.h"
#include "foundation/commonFuncs.h"

using namespace engine;

int countVisit(std::string_view savedKey)
{
    constexpr int wrap = 1000;
    // A saved 999 gives 0, which is a multiple of every period.
    const int count = (store().getInt(savedKey) % wrap + 1) % wrap;
    store().setInt(savedKey, count);
    return count;
}

bool isAdDue(int count)
{
    const int period = CommonFuncs::getSettingInt("Ad_Apear_Time");
    // The first test also prevents a division by 0.
    return period >= 1 && count % period == 0;
}
