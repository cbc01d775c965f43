#pragma once

#include "foundation/carDialog.h"
#include "foundation/commonData.h"
#include "foundation/messageLayer.h"
#include "foundation/textFormats.h"
#include "render/image.h"
#include "scene/scene.h"

/// The selection screen: a row of driver cards, on which cars are unlocked and upgraded, and the stage panel
/// that starts a race. Screens get here through handOverToSelection().
class CarSelectLayer : public engine::Layer {
public:
    /// Both return at once, with a layer that is still empty, and call back when it has been built.
    static engine::Scene* createScene(std::function<void(engine::Scene*)> onReady);
    static CarSelectLayer* create(std::function<void()> done);

    ~CarSelectLayer() override;

    /// To be run once, right before the scene is shown.
    std::function<void()> readyHook;

    /// What a launch does before the next screen loads: the screen stops taking touches, shows its veil and
    /// lets go of the pictures that the veil hides.
    void beginLaunch();

    static constexpr const char* section = "Car_Select";

    /// The drivers in the order of their cards, read from the settings while `section` is in force.
    static std::vector<std::string> readDrivers();

private:
    static constexpr const char* carAreaPicture = "backgrounds/charactor_background.png";
    static constexpr const char* propertyBoxPicture = "backgrounds/text_background.png";
    static constexpr int noPrice = -1;

    enum class State { Leaving = -1, Cards = 0, StagePanel = 1 };

    /// One driver's page. The nodes belong to `node`.
    struct Card {
        std::string driver;

        /// 0 while the driver is locked.
        int savedLevel = 0;
        int price = noPrice;

        /// Of the level on show, which is the level that races.
        CommonData::myCarData record;

        /// Whether the card was last filled by an unlock's reveal, whose steps may still be to come.
        bool revealing = false;

        /// A snapshot of the portrait, for the result screen.
        engine::Ref<engine::Sprite> face;

        engine::Node* node = nullptr;
        engine::Node* portrait = nullptr;
        engine::Node* carPreview = nullptr;
        engine::Node* levelRow = nullptr;
        engine::Sprite* upgradeButton = nullptr;
        engine::Sprite* stageButton = nullptr;
        engine::Label* nameLabel = nullptr;
        engine::Label* yomiLabel = nullptr;
        engine::Label* titleLabel = nullptr;
        engine::Label* abilityLabel = nullptr;

        /// Hit points, toughness, weight and speed.
        std::array<engine::Label*, 4> propertyLabels{};

        bool isLocked() const { return savedLevel == 0; }
    };

    // carSelect.cpp
    void loadTextures(std::function<void()> done);
    void init();
    void placePortraits();
    void onPress(engine::Node& button, State liveIn, std::function<void()> action);
    bool isLive(State liveIn) const { return state == liveIn && !launching; }
    engine::Label* addTopRow(engine::Node& view, std::string_view headingKey, State liveIn,
                             std::function<void()> onReturn);
    static engine::Node& addArrow(engine::Node& view, engine::Vec2 position, float rotation);
    void addCarArrows();
    void turnToCar(int car);
    void resetVisibleCar();
    void returnToMenu();

    // carSelectCardLayout.cpp
    void addCards();
    void layOutCard(Card& card);
    void addPortraitAndBuyButton(Card& card);
    static void addCarArea(Card& card);
    static void addPropertyBox(Card& card);
    static void addLevelRow(Card& card, engine::Colour outline);
    void addStageButton(Card& card);

    // carSelectCardContent.cpp
    void setCarInfo(int car, int level, bool animate);
    engine::Sprite* makePortrait(const Card& card);
    void showPortrait(Card& card);
    static void showBuyButton(Card& card);
    static void showNames(Card& card);
    static void showProperties(Card& card);
    static void showCar(Card& card, bool animate);
    void showLevelMarkers(int car, int shownLevel);

    // carSelectPurchase.cpp
    void offerNextLevel();
    void unlockCar();
    void completeUnlock();
    void upgradeCar();
    void payForNextLevel();

    // carSelectStages.cpp
    void addStagePanel();
    void addStageWindow(int stageCount);
    void addStageCaptions();
    void addHardnessSwitch();
    void addGoButton();
    void addStageBars(int stageCount);
    void addStageArrow(int step);
    void loadStagePicture(int stage);
    void showStagePicture(int stage, std::optional<engine::Image>&& image);
    void openStagePanel();
    void closeStagePanel();
    void flipSwitch(bool toHard);
    void turnToScene(int stage, bool silent);
    void slideToStage(int stage);
    static std::string stageName(int stage);

    // carSelectLaunch.cpp
    void dropStagesOutOfSight();
    void launchRace();
    void launchFairyLesson();

    static std::string text(std::string_view key);
    void showNotice(std::string notice) { messageBox->show(std::move(notice), MessageLayer::Type::Ok); }

    engine::Node* cardRow = nullptr;
    engine::Label* pointLabel = nullptr;

    /// Filled once, before any action or listener refers to a card.
    std::vector<Card> cards;
    int currentCar = 0;
    int visibleCarCount = 0;

    engine::Node* stagePanel = nullptr;
    engine::Node* stageList = nullptr;
    engine::Sprite* goButton = nullptr;
    engine::Label* stageNameLabel = nullptr;
    engine::Label* difficultyLabel = nullptr;
    engine::Label* panelPointLabel = nullptr;
    engine::Sprite* hardnessSwitch = nullptr;
    engine::Sprite* hardnessLock = nullptr;
    std::vector<engine::Node*> stageBars;
    std::vector<engine::Node*> clearBadges;
    std::vector<engine::Sprite*> stagePictures;
    /// What each stage picture is stretched to, read with the screen's own settings.
    engine::Size stagePictureSize;
    /// How many of the stage pictures, from the first, have come in.
    int picturedStages = 0;
    /// Expires with the screen or at a launch, so that a picture decoded after that is let go.
    std::shared_ptr<bool> stagePicturesWanted = std::make_shared<bool>(true);
    float sceneHeight = 0;

    /// -1 while no stage is selected.
    int currentStage = -1;

    /// As saved for the selected stage: 1 is open and 0 is locked.
    int hardUnlocked = 0;
    bool hardSelected = false;

    State state = State::Cards;

    /// A race or a lesson is loading. There is no way back.
    bool launching = false;
    engine::Node* launchVeil = nullptr;
    MessageLayer* messageBox = nullptr;
    CarDialog* dialog = nullptr;
    CharacterFactory characterFactory;
};
