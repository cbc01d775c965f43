#pragma once

#include "foundation/fixedText.h"
#include "scene/sprite.h"

#include <span>

/// A driver's special ability. Any other value has no effect in a race.
enum class Ability { None = 0, Shield = 1, FairyPurge = 2, Overtake = 5, Drain = 6, Heal = 7, Ram = 8 };

/// What an enemy does without touching the player.
enum class EnemySpecial { None = 0, Trap = 1, DollPush = 2, Attraction = 3, SwordCut = 4, Closeness = 5 };

/// Chooses both an enemy's body and how its picture is built.
enum class EnemyShape {
    Round = 0,
    Box = 1,
    Flat = 2,
    Spinning = 3,
    Pulsing = 4,
    Digger = 5,
    Lantern = 6,
    Ghost = 7,
    Shy = 8,
    Swirling = 9,
};

/// The saved progress, and everything that one screen hands to the next.
class CommonData {
public:
    static constexpr int tableSize = 32;
    static constexpr int mostLights = 4;
    static constexpr int mostPoints = 9'999'999;
    static constexpr int mostPlayerEntries = 100;
    static constexpr int mostEnemyEntries = 156;

    /// An enemy's record index from here on names the summoned table.
    static constexpr int firstSummonedIndex = 1000;

    /// One of the player's cars at one level.
    struct myCarData {
        struct lightData {
            float length = 0;
            float minLength = 0;
            engine::Vec2 position;
            engine::Colour colour;
            float angle = 0;
            float direction = 0;
            int topCount = 0;
        };

        ShortText name;
        LongText spriteName;
        float weight = 0;
        float springStiffness = 0;
        float springDamping = 0;
        float speed = 0;
        int hp = 0;
        int level = 0;
        int toughness = 0;
        float pointFactor = 0;
        float magnetForce = 0;
        float abilityCooldown = 0;
        float itemWidth = 0;
        float itemRecovery = 0;
        float itemBonus = 0;
        float itemExtraBonus = 0;
        float itemExtraRecovery = 0;
        float itemRateFactor = 0;
        int itemExtraCount = 0;
        float judgeRadius = 0;
        float crashBonus = 0;
        LongText itemName;
        int lightCount = 0;
        std::array<lightData, mostLights> lights;
        int bodyLightRadius = 0;
        Ability ability = Ability::None;
    };

    /// One kind of enemy.
    struct aiCarData {
        LongText name;
        LongText spriteName;
        LongText spriteFormat;
        LongText animeOrder;
        float animTime = 0;
        float weight = 0;
        float width = 0;
        float judgeWidth = 0;
        float judgeHeight = 0;
        float springStiffness = 0;
        float springDamping = 0;
        float speed = 0;
        float hp = 0;
        int toughness = 0;
        int truckLevel = 0;
        int produceRate = 0;
        int produceRow = 0;
        int produceMinDist = 0;
        int produceMaxDist = 0;
        EnemyShape shape = EnemyShape::Round;
        int needWarning = 0;
        int unique = 0;
        int objectCount = 0;
        EnemySpecial special = EnemySpecial::None;
        int relativeSpeed = 0;
        int nextEnemy = 0;
        int crossReverseLine = 0;
        int namelessFairy = 0;
        int enemyNumber = 0;
        float penalty = 0;
        float resetTime = 0;
        std::array<LongText, tableSize> objects;
        float crossRoad = 0;
        float crossDistMin = 0;
        float crossDistMax = 0;
        LongText crossSpriteFormat;
        LongText crossOrder;
        int crossToughness = 0;

        bool isFairy() const { return namelessFairy == 1; }
    };

    /// The stage that is about to be raced, or being raced.
    struct StageData {
        struct BackItem {
            LongText name;
            ShortText count;
            int row = 0;
        };

        struct ItemLevel {
            int rate = 0;
            int distance = 0;
        };

        /// Ends in "_Easy" for an easy variant.
        LongText name;
        bool hardMode = false;

        LongText roadImageFormat;
        int roadImageCount = 0;
        LongText music;
        int needClip = 0;
        LongText frontSprite;
        int isNight = 0;

        float ombeDistance = 0;
        int tessivAppears = 0;
        float talvineDistance = 0;
        LongText blackoutColour;
        float wispelDistance = 0;
        int wispelIsBlack = 0;
        int noLunaMode = 0;

        // Each of the three lists holds at most tableSize entries.
        std::vector<aiCarData> enemies;
        int itemSpawnRow = 0;
        std::vector<ItemLevel> itemLevels;

        // Part of a stage's description that no screen shows.
        std::vector<BackItem> backItems;
        LongText treeShadowName;
        LongText backColour;
        LongText wallName;
        LongText backTexture;
        int backTextureOpacity = 0;

        bool hasOmbe() const { return ombeDistance > 0; }
        bool hasTessiv() const { return hasOmbe() && tessivAppears == 1; }
        bool hasTalvine() const { return talvineDistance > 0; }
        bool hasSummoner() const { return hardMode && noLunaMode == 0; }
        bool hasWhiteWispel() const { return wispelDistance > 0 && wispelIsBlack == 0; }
        bool hasBlackWispel() const { return wispelDistance > 0 && wispelIsBlack == 1; }
    };

    /// Created, with the saved progress, on first use, and never destroyed.
    static CommonData* getInstance();

    int getPoint() const { return point_; }
    void setPoint(int point);

    /// Indexes count from 0; those out of range are closed and stay so.
    bool isPlayerHandbookOpen(int index) const;
    bool isEnemyHandbookOpen(int index) const;
    void openPlayerHandbook(int index);
    void openEnemyHandbook(int index);
    void saveEnemyHandbook();

    /// Achievements wait in a queue until saveAllAchieve() sends and stores them.
    void addAchieve(std::string_view id);
    void saveAllAchieve();

    /// Stores what is queued under "Local_Achieve", from where the records screen sends it, but leaves it
    /// queued and unsent: what was earned is kept even if the queue is never flushed.
    void keepAchieve();

    static void setEnemyDataEmpty(aiCarData& record) { record = {}; }

    /// The record that a car's record index names, or null if its table has no such entry.
    const aiCarData* enemyRecord(int recordIndex) const;

    int retryCreatorIndex = 0;
    int lessonNumber = 0;
    bool lessonFromMenu = false;
    bool raceRunning = false;
    bool pauseRequested = false;

    myCarData car;
    StageData stage;
    std::vector<aiCarData> summonedEnemies;

    LongText musicPlaying;
    engine::Ref<engine::Sprite> raceScreenshot;
    engine::Ref<engine::Sprite> chosenFace;

private:
    /// A run of the handbook flags, with the letter that its entries are numbered under.
    struct HandbookChapter {
        char letter;
        int first;
        int count;
    };
    static constexpr HandbookChapter players{'P', 0, mostPlayerEntries};
    static constexpr HandbookChapter enemies{'E', mostPlayerEntries, mostEnemyEntries};

    CommonData();

    bool isOpen(const HandbookChapter& chapter, int index) const;
    void open(const HandbookChapter& chapter, int index);

    static inline CommonData* _instance = nullptr;

    int point_ = 0;
    bool handbookDirty_ = false;
    std::array<std::uint8_t, 256> handbook_{};
    std::vector<std::string> pendingAchievements_;
};

inline CommonData& commonData()
{
    return *CommonData::getInstance();
}
