#pragma once

#include "core/value.h"
#include "scene/node.h"

#include <optional>

namespace engine {
enum class Language;
}

/// The settings, the texts and the screen geometry that every screen uses.
///
/// Nothing here is locked: while a loader reads settings in the background, the main thread must not.
class CommonFuncs {
public:
    CommonFuncs() = delete;

    // Settings. A missing key is logged and reads as 0 or as an empty text.

    /// Selects the section that the getters read, until anyone selects another.
    static void setSceneName(std::string_view section);

    /// Empty until a section is selected.
    static const std::optional<std::string>& selectedSection() { return sceneName; }

    static float getSettingNumber(std::string_view key);

    /// Cut, like every text, to what a buffer of `capacity` bytes would hold.
    static std::string getSettingString(std::string_view key, std::size_t capacity = 128);

    /// Truncated towards zero.
    static int getSettingInt(std::string_view key);

    /// A value outside the limits is logged by name and brought within them.
    static int getSettingInt(std::string_view key, int lowest, int highest);

    /// For a value that is divided by: 0 is logged by name and reads as 1.
    static float getSettingDivisor(std::string_view key);

    static engine::Vec2 getSettingPoint(std::string_view xKey, std::string_view yKey);
    static engine::Size getSettingSize(std::string_view widthKey, std::string_view heightKey);

    // Texts in the device's language. One class is held at a time, so read a class's keys together.

    static std::string getString(std::string_view className, std::string_view key,
                                 std::size_t capacity = 128);
    static const char* getDefaultFont();

    /// One text, read where the host has not made the stage yet: only the assets' files need be there. It
    /// holds nothing, and logs only what is missing.
    static std::string getStringBeforeStart(engine::Language language, std::string_view className,
                                            std::string_view key, std::size_t capacity = 128);

    /// "_cn", "_jp" or "_en", for pictures that carry text.
    static const char* getLanguageSuffix();

    /// Every piece between the separators, empty ones too.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    static void string_replace(std::string& text, std::string_view from, std::string_view to);

    /// Turns each backslash that is followed by an n into a line break.
    static void markToEnter(std::string& text);

    // Geometry

    /// Whether a world point lies inside the node and inside every ancestor that has a size.
    static bool touchWithinNode(engine::Vec2 point, const engine::Node& node);
    static bool touchWithinNode(const engine::Touch& touch, const engine::Node& node);

    /// From the node's corner (0, 0) to its opposite corner, in world coordinates.
    static engine::Rect getNodeRect(const engine::Node& node);

    struct GeometryFuncs {
        static float distanceBetweenPoints(engine::Vec2 a, engine::Vec2 b) { return (a - b).length(); }
    };

    // The device's screen

    static void initCommonFucsParams();
    static inline float realScreenWidth = 0;
    static inline float realScreenHeight = 0;

    /// What art multiplies its vertical scale by to keep its shape on a screen that is not 16:9.
    static float getHeightFactor();

    static float getRealXScale(float x);
    static float getRealYScale(float y);

    /// Mode 1 leaves out the lift above the banner.
    static engine::Vec2 getRealPoint(engine::Vec2 point, int mode);
    static void setNodeToRealCoordinate(engine::Node& node, int mode);

    // The "LOADING" overlay. A null parent means the running scene.

    static void showLoadingLayer(engine::Node* parent);
    static void hideLoadingLayer(engine::Node* parent);

private:
    static const engine::Value* findSetting(std::string_view key);
    static void loadTextClass(std::string_view className);

    static inline std::optional<std::string> sceneName;
    static inline engine::Dictionary fileMap;
    static inline engine::Dictionary settingFileMap;
    static inline engine::Dictionary stringMap;
    static inline std::string stringClassName;
    static inline float bannerReserve = 0;
};
