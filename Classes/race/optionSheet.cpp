/*
 * Drives the pause sheet through its states. showUp slides it in, and the buttons answer once the
 * background has finished fading in. Each way out goes through slideOut, which changes the state
 * at once and calls its follow-up step when the panel has left the screen. The shown flag covers
 * the slides as well, while onShow and onHide tell the owner when to stop and resume.
 */
#include "race/optionSheet.h"

#include "audio/audio.h"
#include "core/files.h"
#include "foundation/screenLayer.h"
#include "foundation/sounds.h"
#include "foundation/widgets.h"
#include "online/adController.h"
#include "race/dabbinParts.h"
#include "scene/stage.h"
#include "screens/carMenu.h"
#include "screens/selectionHandOver.h"

using namespace engine;

namespace {

constexpr float slideSeconds = 1;
constexpr int backgroundOpacity = 155;

constexpr int panelTag = 1;
constexpr int backgroundTag = 2;
// The veil lies over the background but under the panel, which has slid away by the time leave
// shows the veil.
constexpr int veilZOrder = 3;
constexpr int panelZOrder = 10;

/// An enemy's torch is drawn after the rest of the scene, to shine through the night. The sheet covers that
/// too.
void drawLast(Node& node)
{
    constexpr float afterTorches = 10;
    // A global z-order is not passed down to children, so every node has to be given its own.
    node.setGlobalZOrder(afterTorches);
    for (const Ref<Node>& child : node.children())
        drawLast(*child);
}

bool isMuted()
{
    // The music alone decides, which is enough because switchSound sets both volumes to the same
    // value.
    return audio().musicVolume() == 0;
}

/// The pictures are named after what pressing the button does.
void showSoundChoice(Sprite& button)
{
    button.setPicture(isMuted() ? "imgs/pause_sound_on.png" : "imgs/pause_sound_off.png");
}

void switchSound(Sprite& button)
{
    const float volume = isMuted() ? 1 : 0;
    audio().setEffectsVolume(volume);
    audio().setMusicVolume(volume);
    showSoundChoice(button);
}

} // namespace

OptionSheet* OptionSheet::create()
{
    return createLayer<OptionSheet>();
}

void OptionSheet::init()
{
    background_ = DabbinParts().getCommonBackground(DabbinParts::BKType::DriverColour);
    background_->setTag(backgroundTag);
    addChild(background_);
    // Touches are held back for as long as the sheet is shown, including both slides, so that they
    // do not reach the race underneath.
    swallowTouches(*background_, [this] { return shown; });

    files().addSearchPath("res/");
    panel_ = Layout::load("CarOptionLayer.csb");
    panel_->setTag(panelTag);
    addChild(panel_, panelZOrder);
    wireButtons();

    veil = makeLoadingVeil(veilZOrder);
    addChild(veil);
    // This reaches only the nodes that exist now, so it has to come after the panel and the veil
    // have been added.
    drawLast(*this);
    setVisible(false);
}

void OptionSheet::wireButtons()
{
    const auto worded = [this](std::string_view name, std::string_view pictureFormat) -> Node& {
        Sprite& button = panel_->sprite(name);
        button.setPicture(localised(pictureFormat));
        return button;
    };
    const char* wayOut = commonData().lessonFromMenu ? "imgs/lesson_exit%s.png" : "imgs/pause_menu%s.png";
    onPress(worded("pause_return_cn", "imgs/pause_return%s.png"), [this] { returnToRace(); });
    onPress(worded("pause_restart_cn", "imgs/pause_restart%s.png"),
            [this] { closeFor(&OptionSheet::restart); });
    onPress(worded("pause_menu_cn", wayOut), [this] { closeFor(&OptionSheet::leave); });

    Sprite& sound = panel_->sprite("pause_sound_off");
    // The layout's own picture stands for sound that is on, so it is changed only when the game is
    // already muted.
    if (isMuted())
        showSoundChoice(sound);
    onPress(sound, [&sound] { switchSound(sound); });
}

void OptionSheet::onPress(Node& button, std::function<void()> action)
{
    addButton(
        button, [this] { return state == State::Open; }, std::move(action));
}

void OptionSheet::showUp()
{
    // A second call while the sheet is opening or open does nothing, and one that is leaving
    // cannot be called back.
    if (state != State::Closed && state != State::Returning)
        return;
    state = State::Opening;
    shown = true;
    commonData().raceRunning = false;

    background_->stopAllActions();
    background_->setOpacity(0);
    background_->run(act::sequence(act::fadeTo(slideSeconds, backgroundOpacity),
                                   act::call([this] { state = State::Open; })));
    // If the sheet was on its way back to the race, this drops the pending call to hide, which
    // would otherwise close the sheet just opened and fire onHide.
    panel_->stopAllActions();
    panel_->setPosition({-designSize.width, 0});
    panel_->run(act::moveTo(slideSeconds, {}));
    setVisible(true);

    if (onShow)
        onShow();
    AdController_CPP::showBannerAd();
}

void OptionSheet::slideOut(State next, Step followUp)
{
    // The state changes before the slide starts, so a second press during that second is ignored.
    state = next;
    background_->run(act::fadeOut(slideSeconds));
    panel_->run(act::sequence(act::moveTo(slideSeconds, {designSize.width, 0}),
                              act::call([this, followUp] { (this->*followUp)(); })));
}

void OptionSheet::returnToRace()
{
    commonData().raceRunning = true;
    AdController_CPP::hideBannerAd();
    slideOut(State::Returning, &OptionSheet::hide);
}

// Neither restart nor leave calls onHide, so the race stays paused until its scene is replaced.
void OptionSheet::closeFor(Step wayOut)
{
    playOkSound();
    slideOut(State::Leaving, wayOut);
}

void OptionSheet::hide()
{
    state = State::Closed;
    shown = false;
    setVisible(false);
    if (onHide)
        onHide();
}

void OptionSheet::restart()
{
    setVisible(false);
    AdController_CPP::hideBannerAd();
    // The scene carries the function that made it, and so the same screen can be built afresh.
    if (const auto* scene = dynamic_cast<SceneWithCreater*>(stage().runningScene()))
        stage().replaceScene(scene->creator());
}

void OptionSheet::leave()
{
    dropAllPictures();
    commonData().chosenFace = nullptr;
    AdController_CPP::hideBannerAd();
    if (commonData().lessonFromMenu) {
        stage().replaceScene(CarMenuLayer::createScene());
    } else {
        veil->setVisible(true);
        handOverToSelection(*this);
    }
}
