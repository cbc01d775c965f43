#pragma once

#include "foundation/characterFactory.h"
#include "foundation/messageLayer.h"
#include "foundation/screenLayer.h"
#include "race/levelCompleteData.h"
#include "scene/layout.h"

/// The result screen. It scores a race and saves the outcome at once, then reveals it row by row.
class CongratulationsLayer : public ScreenLayer {
public:
    /// What the retry button can start, by CommonData's retry creator index.
    static const std::array<SceneCreator, 100> funcsCarRun;

    static engine::Scene* createScene(const _LevelCompleteData& result);
    static CongratulationsLayer* create(const _LevelCompleteData& result);
    void init(const _LevelCompleteData& result);

    /// By the distance tiers of the section in force.
    static float getDistPoint(int metres);

private:
    enum class State { FadingIn, Revealing, FinalEffect, ButtonsLive };

    /// What a race has earned.
    struct Score {
        float distancePoints = 0;
        float crashPoints = 0;
        float itemPoints = 0;
        float factor = 1;
        float total = 0;
    };

    struct Honours {
        bool newRecord = false;
        bool cleared = false;
        /// Every stage has now been cleared in hard mode, and the game's ending is yet to be seen.
        bool gameCleared = false;
    };

    // congratulationsScoring.cpp
    static Score scoreRace(const _LevelCompleteData& result);
    static Honours saveProgress(float distance, int points);

    // congratulations.cpp
    void addBackground();
    void addButtons();
    engine::Sprite& addButtonPicture(std::string_view place, std::string_view pictureFormat);
    void onLivePress(engine::Node& button, std::function<void()> action);
    engine::Sprite& replaceWithPicture(std::string_view place, std::string_view picture);
    const engine::Node& takePlace(std::string_view name);
    void addDriver();
    void addPointDisplay();

    // congratulationsRows.cpp
    void addRows(const _LevelCompleteData& result, const Score& score, Honours honours);
    void addHonours(Honours honours);
    void queueForReveal(engine::Node* node);

    // congratulationsFlow.cpp
    void startReveal();
    void revealNext();
    void launchGalaxy(engine::Vec2 start);
    void explodeAtTotal();
    void showParticle(engine::Node* particle);
    void finishReveal();
    void showBalanceAndButtons();
    void checkShowStaffRoll();
    void playGameClear();
    void countResultForAds();
    void beginLeaving();
    void leaveForSelection();
    void retry();
    void share() const;

    State state_ = State::FadingIn;
    bool hardStageCleared_ = false;
    bool gameCleared_ = false;
    engine::Colour lineColour_;

    engine::Layout* layout_ = nullptr;
    engine::Label* totalLabel_ = nullptr;
    std::vector<engine::Node*> buttons_;
    engine::Node* veil_ = nullptr;
    MessageLayer* messageBox_ = nullptr;

    /// The values and badges that are still hidden, in the order they appear.
    std::vector<engine::Node*> revealQueue_;

    /// A handle, since the explosion removes itself.
    engine::Ref<engine::Node> particle_;
    CharacterFactory characterFactory_;
};
