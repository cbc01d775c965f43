// From the reveal of the result to the ways out of its screen.

#include "core/store.h"
#include "foundation/carDialog.h"
#include "foundation/commonData.h"
#include "foundation/commonFuncs.h"
#include "foundation/savedKeys.h"
#include "foundation/sounds.h"
#include "online/adController.h"
#include "online/configuration.h"
#include "online/mySocial.h"
#include "render/textureCache.h"
#include "scene/particleSystem.h"
#include "scene/stage.h"
#include "screens/adCounter.h"
#include "screens/carStaffRoll.h"
#include "screens/congratulations.h"
#include "screens/pointCounter.h"
#include "screens/selectionHandOver.h"

using namespace engine;

namespace {

constexpr const char* revealTimer = "showAllLabels";
constexpr const char* staffRollTimer = "checkShowStaffRoll";
constexpr float buttonFadeTime = 0.2F;

Vec2 worldCentre(const Node& node)
{
    // Particles are children of the layer, while labels lie deeper in the tree, so places are
    // compared in world coordinates.
    return node.toWorld(node.contentSize().centre());
}

float effectTime()
{
    // One setting times the galaxy's flight, the explosion's life and the wait before
    // checkShowStaffRoll, which keeps the three in step.
    return CommonFuncs::getSettingNumber("Show_Action_Time");
}

} // namespace

void CongratulationsLayer::startReveal()
{
    state_ = State::Revealing;
    // Each tick shows one entry of the queue, in the order addRows filled it.
    schedule(revealTimer, CommonFuncs::getSettingNumber("Label_Show_Time"), [this] { revealNext(); });
}

void CongratulationsLayer::revealNext()
{
    if (revealQueue_.empty()) {
        unschedule(revealTimer);
        state_ = State::ButtonsLive;
        return;
    }
    Node* next = revealQueue_.front();
    revealQueue_.erase(revealQueue_.begin());
    next->setVisible(true);
    // The last entry is the total, because addRows queues it last, so the galaxy starts from
    // there. A result without badges has ten entries, and one with both badges has twelve.
    if (revealQueue_.empty()) {
        unschedule(revealTimer);
        state_ = State::FinalEffect;
        launchGalaxy(worldCentre(*next));
    }
}

/// The score flies to the balance.
void CongratulationsLayer::launchGalaxy(Vec2 start)
{
    // Particle colours run from 0 to 1 and not from 0 to 255: a channel of 51 becomes 0.2.
    const auto share = [](int channel) { return static_cast<float>(channel) / 255; };
    ParticleSystem* galaxy = ParticleSystem::create(ParticlePreset::Galaxy);
    galaxy->settings.texture = textures().load("imgs/bullet.png");
    galaxy->settings.blend = blends::straight;
    galaxy->settings.startColour = {share(lineColour_.r), share(lineColour_.g), share(lineColour_.b), 0.7F};
    galaxy->settings.speed = 200;
    galaxy->setScale(CommonFuncs::getSettingNumber("Galaxy_Scale"));
    galaxy->setPosition(start);
    // The sequence runs on the galaxy itself, which finishReveal removes when the player skips.
    galaxy->run(act::sequence(act::moveTo(effectTime(), worldCentre(*totalLabel_)),
                              act::call([this] { explodeAtTotal(); })));
    showParticle(galaxy);
}

/// It lands in a shower of the driver's own treats.
void CongratulationsLayer::explodeAtTotal()
{
    ParticleSystem* explosion = ParticleSystem::create(ParticlePreset::Explosion);
    explosion->settings.texture = textures().load(commonData().car.itemName);
    explosion->settings.life = effectTime();
    explosion->settings.removeWhenFinished = true;
    explosion->settings.totalParticles = 350;
    explosion->settings.speed = 420;
    explosion->settings.speedVariance = 320;
    explosion->settings.startColour = {1, 1, 1, 1};
    explosion->setScale(CommonFuncs::getSettingNumber("Exp_Scale"));
    explosion->setPosition(worldCentre(*totalLabel_));
    showParticle(explosion);

    // The buttons begin to fade in here but ignore presses until checkShowStaffRoll sets the
    // state. Until then a press on the panel still skips the rest.
    showBalanceAndButtons();
    scheduleOnce(staffRollTimer, effectTime(), [this] { checkShowStaffRoll(); });
}

/// Takes the place of the one before. Null shows none.
void CongratulationsLayer::showParticle(Node* particle)
{
    if (particle_)
        particle_->removeFromParent();
    particle_ = particle;
    addChild(particle);
}

/// Skips whatever is left of the reveal.
void CongratulationsLayer::finishReveal()
{
    // The skip can come while rows are appearing or during the final effect, so both timers are
    // stopped. If the second one were left pending, checkShowStaffRoll would run twice and could
    // count the result twice or open a second dialog.
    unschedule(revealTimer);
    unschedule(staffRollTimer);
    showParticle(nullptr);
    for (Node* node : std::exchange(revealQueue_, {}))
        node->setVisible(true);
    showBalanceAndButtons();
    checkShowStaffRoll();
}

void CongratulationsLayer::showBalanceAndButtons()
{
    // This can run twice for one result, when the player skips during the explosion.
    showBalance(*totalLabel_);
    for (Node* button : buttons_)
        button->run(act::fadeIn(buttonFadeTime));
}

void CongratulationsLayer::checkShowStaffRoll()
{
    commonData().saveAllAchieve();
    // Three cases: a result without a hard clear, or any result once the roll has been seen,
    // counts towards ads. The hard clear that completes the game plays the ending. An earlier hard
    // clear does neither.
    if (!hardStageCleared_ || store().getBool(saved::staffRollSeen))
        countResultForAds();
    else if (gameCleared_)
        playGameClear();
    state_ = State::ButtonsLive;
}

void CongratulationsLayer::playGameClear()
{
    // Its achievement was kept with the clear and has been sent with the others.
    commonData().chosenFace = nullptr;

    CarDialog* dialog = CarDialog::create();
    // The dialog gets a pointer to a member of this layer, which is also its parent.
    dialog->factory = &characterFactory_;
    dialog->onClose = [this] {
        // The flag is stored when the dialog closes, not when it opens. If the game is closed
        // during the conversation, the next hard clear brings the ending again.
        store().setBool(saved::staffRollSeen, true);
        beginLeaving();
        // This must follow beginLeaving, which clears the texture cache; the other order would
        // drop the pages just loaded.
        CarStaffRoll::loadTextures([] { stage().replaceScene(CarStaffRoll::createScene()); });
    };
    addChild(dialog);
    dialog->show("Conversation_Game_Clear");
}

/// The first ad is announced, and ads stop after a number of results.
void CongratulationsLayer::countResultForAds()
{
    const int count = countVisit(saved::resultCount);
    const double sinceAsked = static_cast<double>(count) - store().getInt(saved::reAskCommentTimes);
    // With RQ_Apear_Time at 30 and a stored value of 100, count 129 can still bring an ad, but 130
    // cannot. The subtraction is done in double, so it cannot overflow an int.
    if (sinceAsked >= CommonFuncs::getSettingNumber("RQ_Apear_Time") || !isAdDue(count))
        return;

    // Only the result whose count equals the setting gets the message, and its ad waits for the OK
    // press.
    if (count == CommonFuncs::getSettingInt("Ad_Apear_Time")) {
        messageBox_->onOk = AdController_CPP::showFullScreenAd;
        messageBox_->show(CommonFuncs::getString("Congratulations_Layer", "Ad_First", 256),
                          MessageLayer::Type::Ok);
    } else {
        AdController_CPP::showFullScreenAd();
    }
}

void CongratulationsLayer::beginLeaving()
{
    // Set first, since onLivePress tests it and refuses further presses from here on.
    leaving = true;
    veil_->setVisible(true);
    textures().clear();
}

void CongratulationsLayer::leaveForSelection()
{
    commonData().chosenFace = nullptr;
    beginLeaving();
    playOkSound();
    handOverToSelection(*this);
}

/// The car, the stage and the face stay as they are for the next race.
void CongratulationsLayer::retry()
{
    // Unlike beginLeaving, this leaves the texture cache alone and shows no veil.
    leaving = true;
    playOkSound();
    stage().replaceScene(funcsCarRun.at(commonData().retryCreatorIndex)());
}

void CongratulationsLayer::share() const
{
    // A local copy, because markToEnter changes the text in place.
    std::string message = CommonFuncs::getString("Share", "Content");
    CommonFuncs::markToEnter(message);
    // The state and the leaving flag are untouched, so the other buttons still work afterwards.
    MySocial::share(layout_, message, "");
}
