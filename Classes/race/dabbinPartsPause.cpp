// The pause button, and what its sheet does to the race.

#include "race/dabbinParts.h"

#include "foundation/commonFuncs.h"
#include "race/carsRun.h"
#include "race/optionSheet.h"

using namespace engine;

namespace {

constexpr int aboveTheRace = 20;

} // namespace

void DabbinParts::createOption(Node& pauseButton)
{
    // The sheet is made once and kept. A later call only sets the callbacks again and adds a
    // listener to the button it is given.
    if (!optionSheet) {
        optionSheet = OptionSheet::create();
        layer->addChild(optionSheet, aboveTheRace);
    }
    optionSheet->onShow = [this] { setPausedByOption(true); };
    optionSheet->onHide = [this] { setPausedByOption(false); };

    const auto press = [this, &pauseButton](const Touch& touch) {
        if (!CommonFuncs::touchWithinNode(touch, pauseButton))
            return false;
        pauseGameWithOption();
        return true;
    };
    // The touch is not swallowed, so the listener for the magnets can get the same one; that is
    // why firesAbility asks isOptionOpen.
    pauseButton.addTouchListener({.swallows = false, .began = press});
}

void DabbinParts::pauseGameWithOption()
{
    if (optionSheet)
        optionSheet->showUp();
}

bool DabbinParts::isOptionOpen() const
{
    return optionSheet && optionSheet->isShown();
}

void DabbinParts::setPausedByOption(bool pause)
{
    paused = pause;
    if (!run)
        return;
    // The children are paused one by one, leaving out the sheet, whose own slide and buttons have
    // to keep working while the race stands still.
    for (const Ref<Node>& child : run->children()) {
        if (child.get() != optionSheet)
            child->setPaused(pause);
    }
}
