// The menus, boxes and conversations, answered as a player answers them: by looking, then tapping.

#include "support/autopilot.h"

#include "foundation/carDialog.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "foundation/messageLayer.h"
#include "race/carsRun.h"
#include "scene/label.h"
#include "scene/layout.h"
#include "screens/carManga.h"
#include "screens/carMenu.h"
#include "screens/carSelect.h"
#include "screens/carStaffRoll.h"
#include "screens/congratulations.h"
#include "screens/startGame.h"

namespace support {

using namespace engine;

namespace {

// Callers compare the result with label text for exact equality, so the marks are converted before
// it is returned.
std::string selectionText(std::string_view key)
{
    std::string text = CommonFuncs::getString("Select_Car", key, 256);
    CommonFuncs::markToEnter(text);
    return text;
}

/// The labels that are shown and lie on the screen, which those of the other cards do not.
Label* labelInSight(const std::function<bool(const std::string&)>& test)
{
    // Needs a running scene, since the pointer is dereferenced unchecked. The first match in
    // search order wins.
    for (Node* node : findNodes(*stage().runningScene(), isShown)) {
        auto* label = dynamic_cast<Label*>(node);
        // What counts is where the label's own origin falls, so a label that only reaches into the
        // screen with its edge is passed over.
        if (label && Rect{{}, designSize}.contains(label->toWorld({})) && test(label->text()))
            return label;
    }
    return nullptr;
}

// "120P" passes. A lone "P" fails on the size, and "1,200P" fails because the comma is no digit.
bool isPrice(const std::string& text)
{
    return text.size() > 1 && text.back() == 'P' &&
           std::all_of(text.begin(), text.end() - 1, [](char c) { return std::isdigit(c) != 0; });
}

// The scene is tested first, so this can be polled by waitFor even while no scene is running.
template <class T>
bool onScreen()
{
    return stage().runningScene() && findInScene<T>() != nullptr;
}

CarDialog* talkInSight()
{
    for (Node* node : findNodes(*stage().runningScene(), isShown)) {
        if (auto* dialog = dynamic_cast<CarDialog*>(node))
            return dialog;
    }
    return nullptr;
}

// "Go_Button" reads the settings "Go_Button_X" and "Go_Button_Y".
Vec2 selectionPoint(std::string_view prefix)
{
    return CommonFuncs::getSettingPoint(std::string(prefix) + "_X", std::string(prefix) + "_Y");
}

} // namespace

// The condition is tested before any frame runs, so one that already holds costs no time. Patience
// is counted in frames of game time, not by the clock on the wall.
void Autopilot::waitFor(const std::function<bool()>& condition, std::string_view what, float patience)
{
    for (float time = 0; !condition(); time += HeadlessHost::frameTime) {
        if (time > patience)
            throw std::runtime_error("never saw " + std::string(what));
        frame();
    }
}

void Autopilot::passOpening()
{
    waitFor(onScreen<CarManga>, "the comic");
    idle(1);
    tapPoint(designCentre);
    waitFor(onScreen<StartGameLayer>, "the title");
    idle(0.5F);
    tapPoint(designCentre);
}

void Autopilot::skipTalk()
{
    waitFor([] { return talkInSight() != nullptr; }, "a conversation");
    tapNamed("skip");
    waitFor([] { return talkInSight() == nullptr; }, "the end of the conversation");
}

// A message layer in the scene is not enough: it counts as open only while it shows a label with
// some text.
bool Autopilot::boxIsOpen() const
{
    const auto* box = stage().runningScene() ? findInScene<MessageLayer>() : nullptr;
    if (!box)
        return false;
    const auto shown = findNodes(*const_cast<MessageLayer*>(box), [](Node& node) {
        return dynamic_cast<Label*>(&node) && isShown(node) && !static_cast<Label&>(node).text().empty();
    });
    return !shown.empty();
}

std::string Autopilot::answerBox(std::string_view button)
{
    waitFor([this] { return boxIsOpen(); }, "a message box");
    const auto labels = findNodes(*findInScene<MessageLayer>(),
                                  [](Node& node) { return dynamic_cast<Label*>(&node) && isShown(node); });
    // The wait above guarantees a shown label, so front() is valid. The text is copied before the
    // tap because the box is gone by the time it is returned.
    std::string said = static_cast<Label*>(labels.front())->text();
    // The box grows into place before its buttons listen.
    idle(0.5F);
    tapNamed(button);
    waitFor([this] { return !boxIsOpen(); }, "the box closing");
    return said;
}

void Autopilot::showCard(std::string_view firstDriver, int pagesOn)
{
    waitFor(onScreen<CarSelectLayer>, "the selection");
    const std::string name = selectionText(std::string(firstDriver) + "_Kanji");
    const Vec2 rightArrow{designSize.width - CommonFuncs::getSettingNumber("Arrow_Border_Dist"),
                          CommonFuncs::getSettingNumber("Arrow_Y")};
    // The pause outlasts the page turn by a twentieth of a second, so the next look or tap does
    // not meet cards still moving.
    const auto turn = [this, rightArrow] {
        tapPoint(rightArrow);
        idle(CommonFuncs::getSettingNumber("Turn_Page_Time") + 0.05F);
    };
    // Looks before each turn, so a card already in sight needs none. After nine turns and a tenth
    // look without the name it gives up.
    for (int page = 0; !labelInSight([&name](const std::string& text) { return text == name; }); ++page) {
        if (page > 8)
            throw std::runtime_error("never saw the card of " + std::string(firstDriver));
        turn();
    }
    // These turns are counted and not checked by name, because a locked card has none to find.
    for (int page = 0; page < pagesOn; ++page)
        turn();
}

void Autopilot::buyShownCar()
{
    tap([] { return labelInSight(isPrice); }, "a price");
    answerBox();
    idle(0.5F);
    // Not every purchase need bring a conversation, so it is skipped only if one has appeared
    // within the half second.
    if (talkInSight())
        skipTalk();
    idle(1);
}

void Autopilot::launch(std::string_view stageName, bool hard)
{
    waitFor(onScreen<CarSelectLayer>, "the selection");
    tapPoint(selectionPoint("Start_Scene_Select") + Vec2{20, -20});
    const std::string name = selectionText(std::string(stageName) + (hard ? "_Hard_Name" : "_Easy_Name"));
    const std::string other = selectionText(std::string(stageName) + (hard ? "_Easy_Name" : "_Hard_Name"));
    // The returned test holds its own copy of the name, so it stays valid after this call ends.
    const auto nameIs = [](const std::string& wanted) {
        return
            [wanted] { return labelInSight([&wanted](const std::string& text) { return text == wanted; }); };
    };
    const Vec2 nextStage{designCentre.x, CommonFuncs::getSettingNumber("Scene_Y") -
                                             CommonFuncs::getSettingNumber("Scene_Arrow_Dist")};
    // The panel may show the stage under either variant's name, so both count as having found it.
    // Seven taps are allowed before it throws.
    for (int step = 0; !nameIs(name)() && !nameIs(other)(); ++step) {
        if (step > 6)
            throw std::runtime_error("never saw the stage " + std::string(stageName));
        tapPoint(nextStage);
        idle(0.4F);
    }
    // The stage is right by now but may be in the other variant. Hard is tapped 20 points left of
    // the setting's point, easy 20 points right.
    if (!nameIs(name)()) {
        tapPoint(selectionPoint("Hardness") + Vec2{hard ? -20.0F : 20.0F, 0});
        idle(0.3F);
    }
    // Checked again before the start button, so a tap that did not take stops here instead of
    // launching the wrong race.
    if (!nameIs(name)())
        throw std::runtime_error("the stage panel did not show " + name);
    tapPoint(selectionPoint("Go_Button"));
    waitFor([] { return runningRace() != nullptr; }, "the race", 30);
}

void Autopilot::leaveResult(bool retry)
{
    waitFor(onScreen<CongratulationsLayer>, "the result");
    idle(1);
    tapPoint(designCentre);
    // The button's place is read from the layout file, and the sprite on the screen is then
    // recognised by standing there.
    const Vec2 place = Layout::load("gameOver.csb")->child(retry ? "restart" : "toMenu").position();
    const auto buttonIsUp = [place] {
        // Full opacity is required, so a button still fading in does not count and is not tapped
        // early.
        const auto found = findNodes(*stage().runningScene(), [place](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            return sprite && isShown(node) && sprite->opacity() == 255 &&
                   (Autopilot::worldOf(node) - place).length() < 1;
        });
        return !found.empty();
    };
    waitFor([&] { return buttonIsUp() || talkInSight() || boxIsOpen(); }, "the result's buttons");
    // Several boxes may follow one another, and each is accepted. A conversation ends the method
    // at once, with neither button pressed and the talk left to the caller, whatever retry says.
    while (boxIsOpen() || talkInSight()) {
        if (talkInSight())
            return;
        answerBox();
    }
    waitFor(buttonIsUp, "the result's buttons");
    tapPoint(place);
}

void Autopilot::watchStaffRoll()
{
    waitFor(onScreen<CarStaffRoll>, "the staff roll", 30);
    idle(1);
    // Other fingers are raised first, so this one alone touches the screen. It stays down through
    // all the frames of the wait, which a tap would not do.
    liftAll();
    Finger& finger = fingers_.back();
    finger.at = designCentre;
    press(finger);
    waitFor(onScreen<CarMenuLayer>, "the main menu after the staff roll", 600);
    lift(finger);
}

} // namespace support
