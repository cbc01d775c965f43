// Unlocking and upgrading the car on show. The boxes are modal, so that card stays on show throughout.

#include "core/store.h"
#include "foundation/records.h"
#include "foundation/savedKeys.h"
#include "foundation/sounds.h"
#include "online/configuration.h"
#include "race/carsLesson.h"
#include "screens/carSelect.h"
#include "screens/pointCounter.h"

using namespace engine;

namespace {

/// One of the cars has a single level, so even a complete collection is this many short.
constexpr int levelsNotForSale = highestCarLevel - 1;

} // namespace

// Checks the price and the balance first, then asks. Points and levels change only after the box
// is confirmed.
void CarSelectLayer::offerNextLevel()
{
    const Card& card = cards[currentCar];
    // A negative price ends in a notice, so it never reaches the payment, where subtracting it
    // would add points.
    if (card.price < 0) {
        showNotice(text("Updated_Car_Select"));
        return;
    }

    const std::string offer = card.isLocked() ? "Unlock_Selected_Car" : "Update_Selected_Car";
    if (commonData().getPoint() < card.price) {
        showNotice(fillFormat(text(offer + "_Failed"), {card.price}));
        return;
    }

    messageBox->onOk = [this,
                        buy = card.isLocked() ? &CarSelectLayer::unlockCar : &CarSelectLayer::upgradeCar] {
        playOkSound();
        (this->*buy)();
    };
    messageBox->show(fillFormat(text(offer), {card.price}), MessageLayer::Type::OkCancel);
}

void CarSelectLayer::unlockCar()
{
    // Nothing is paid yet: the level and the points change when the conversation closes.
    dialog->onClose = [this] { completeUnlock(); };
    dialog->show(fmt::format("Conversation_{}_Unlock", cards[currentCar].driver));
}

void CarSelectLayer::completeUnlock()
{
    // The payment comes first, because launching the lesson leaves this screen.
    payForNextLevel();
    resetVisibleCar();
    if (cards[currentCar].driver == CarsLesson::fairyDriver)
        launchFairyLesson();
    else
        setCarInfo(currentCar, 1, true);
}

void CarSelectLayer::upgradeCar()
{
    payForNextLevel();
    setCarInfo(currentCar, cards[currentCar].savedLevel, true);
}

void CarSelectLayer::payForNextLevel()
{
    Card& bought = cards[currentCar];
    // The level is raised before it is written, so the store and the card hold the same new value.
    store().setInt(saved::carLevel(bought.driver), ++bought.savedLevel);
    commonData().setPoint(commonData().getPoint() - bought.price);
    showBalance(*pointLabel);
    showBalance(*panelPointLabel);

    // Counted after the raise, so the purchase that completes the collection earns the achievement
    // at once.
    int levelsMissing = 0;
    for (const Card& card : cards)
        levelsMissing += highestCarLevel - card.savedLevel;
    if (levelsMissing <= levelsNotForSale) {
        commonData().addAchieve(configuration::achievements::carCollection);
        commonData().saveAllAchieve();
    }
}
