/*
 * Makes a label for the point balance and fills it through the same function that later refreshes
 * it.
 */
#include "screens/pointCounter.h"

#include "foundation/commonData.h"
#include "foundation/commonFuncs.h"
#include "foundation/widgets.h"

using namespace engine;

Label* addPointCounter(Node& box)
{
    const Vec2 gap = CommonFuncs::getSettingPoint("Point_Gap_X", "Point_Gap_Y");
    // Anchored on its right, so a longer balance grows leftwards, into the box.
    Label* counter = makeLabel("", CommonFuncs::getSettingNumber("Point_Font_Size"), anchors::topRight,
                               {box.contentSize().width - gap.x, gap.y});
    showBalance(*counter);
    box.addChild(counter);
    return counter;
}

void showBalance(Label& counter)
{
    counter.setText(std::to_string(commonData().getPoint()));
}
