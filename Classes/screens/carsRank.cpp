/*
 * Builds the records screen from a saved layout, with a heading, a scrolling list of statistics
 * and two buttons that open the online lists. createScene wraps the layer that create makes, and
 * init fills it from top to bottom. The statistics are resubmitted before their lines are read and
 * passed to makeList.
 */
#include "screens/carsRank.h"

#include "foundation/commonFuncs.h"
#include "foundation/widgets.h"
#include "online/gameCenterController.h"
#include "scene/layout.h"
#include "screens/carMenu.h"
#include "screens/scrollingList.h"
#include "screens/statistics.h"

using namespace engine;

namespace {

constexpr int windowOpacity = 155;

} // namespace

Scene* CarsRank::createScene()
{
    return sceneWith(create());
}

CarsRank* CarsRank::create()
{
    return createLayer<CarsRank>();
}

void CarsRank::init()
{
    CommonFuncs::setSceneName("Car_Rank");
    Layout* layout = Layout::load("Ranking.csb");
    addBackdropAndReturn([this] { leaveFor(CarMenuLayer::createScene); });
    addHeading(CommonFuncs::getString("Car_Rank", "Title"), "Title");

    const Statistics statistics;
    statistics.resubmit();

    Node& window = layout->child("TextArea");
    window.setColour(colours::black);
    window.setOpacity(windowOpacity);
    // The list is a sibling of the window and not its child, so makeList places lines from the
    // window's own edges.
    layout->addChild(makeList(CommonFuncs::getNodeRect(window), statistics.lines()));

    onPress(layout->child("achievement"), GameCenterController_CPP::showAchieve);
    onPress(layout->child("rank"), GameCenterController_CPP::showLeaderBoard);
    addChild(layout);
}

Node* CarsRank::makeList(const Rect& window, const std::vector<std::string>& lines)
{
    const float margin = CommonFuncs::getSettingNumber("Content_Gap");
    const float lineHeight = CommonFuncs::getSettingNumber("Content_Line_Height");
    const float fontSize = CommonFuncs::getSettingNumber("Content_Font_Size");

    ScrollingList* list = ScrollingList::create(window, {}, [this] { return !leaving; });
    // Length is the distance from the window's top to the next line. With a margin of 10 and a
    // line height of 30, two lines start 10 and 40 down, and the list's length becomes 80.
    float length = margin;
    for (const std::string& line : lines) {
        Label* label =
            makeLabel(line, fontSize, anchors::topLeft, {window.left() + margin, window.top() - length});
        squeezeToWidth(*label, window.size.width - 2 * margin);
        list->content().addChild(label);
        length += lineHeight;
    }
    list->setLength(length + margin);
    return list;
}
