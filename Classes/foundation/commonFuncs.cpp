// The settings and the texts.

#include "foundation/commonFuncs.h"

#include "core/files.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/utf8.h"
#include "scene/stage.h"

using namespace engine;

namespace {

constexpr const char* settingsFile = "settings/settings.plist";

struct LanguageFiles {
    const char* textTable;
    const char* font;
    const char* pictureSuffix;
};

// The default argument is evaluated at each call, so a new language takes effect with the next
// lookup.
LanguageFiles languageFiles(Language language = stage().language())
{
    constexpr const char* japaneseFont = "fonts/A-OTF-ShinGoPr6N-Ultra.ttf";
    switch (language) {
    case Language::Chinese:
        return {"string/string_ZH.plist", "fonts/zhongwen-fangzheng.ttf", "_cn"};
    case Language::Japanese:
        return {"string/string_JP.plist", japaneseFont, "_jp"};
    default:
        return {"string/string_EN.plist", japaneseFont, "_en"};
    }
}

/// One dictionary out of a file of them; empty, and logged, if it isn't there.
Dictionary takeGroup(const Dictionary& groups, std::string_view name, std::string_view file)
{
    const auto found = groups.find(name);
    // An entry that isn't a dictionary counts as missing. The group is returned as a copy, so it
    // outlives the file's dictionary, which is often a temporary.
    if (found != groups.end() && found->second.dictionary())
        return *found->second.dictionary();
    log::warning("{} has no \"{}\"", file, name);
    return {};
}

// The result points into the group and is valid only until that group is replaced, for instance by
// the next setSceneName.
const Value* findKey(const Dictionary& group, std::string_view groupName, std::string_view key)
{
    const auto found = group.find(key);
    if (found != group.end())
        return &found->second;
    log::warning("\"{}\" has no key \"{}\"", groupName, key);
    return nullptr;
}

std::string textOf(const Value* value, std::size_t capacity)
{
    // The capacity counts a terminator, as for a C buffer: 1024 keeps at most 1023. It must be at
    // least 1, since 0 would wrap round to a huge limit.
    return value ? std::string(utf8::cut(value->toString(), capacity - 1)) : "";
}

} // namespace

void CommonFuncs::setSceneName(std::string_view section)
{
    log::debug("set scene {}", section);
    // The file is read once and then kept. After a failed read the map is still empty, so the next
    // call tries again.
    if (fileMap.empty())
        fileMap = files().readDictionary(settingsFile).value_or(Dictionary{});
    sceneName = std::string(section);
    // An unknown section leaves an empty group, and its keys then read as 0 or as empty text.
    settingFileMap = takeGroup(fileMap, *sceneName, settingsFile);
}

const Value* CommonFuncs::findSetting(std::string_view key)
{
    // Before the first setSceneName there is no section, and every setting is missing without a
    // warning.
    return sceneName ? findKey(settingFileMap, *sceneName, key) : nullptr;
}

float CommonFuncs::getSettingNumber(std::string_view key)
{
    const Value* value = findSetting(key);
    // A missing key and a saved 0 look the same to the caller; only the log tells them apart.
    return value ? value->toFloat() : 0;
}

std::string CommonFuncs::getSettingString(std::string_view key, std::size_t capacity)
{
    log::debug("get string {}", key);
    return textOf(findSetting(key), capacity);
}

int CommonFuncs::getSettingInt(std::string_view key)
{
    return toInt(getSettingNumber(key));
}

int CommonFuncs::getSettingInt(std::string_view key, int lowest, int highest)
{
    const int value = getSettingInt(key);
    // With limits of 1 and 10, a setting of 0 gives 1, and so does a missing key. The lowest must
    // not exceed the highest, which std::clamp requires.
    const int limited = std::clamp(value, lowest, highest);
    if (limited != value)
        log::warning("\"{}\" of \"{}\" is {}; using {}", key, sceneName.value_or(""), value, limited);
    return limited;
}

float CommonFuncs::getSettingDivisor(std::string_view key)
{
    // For settings that are divided by: a missing key reads as 0 and is replaced too.
    const float value = getSettingNumber(key);
    if (value != 0)
        return value;
    log::warning("\"{}\" of \"{}\" is 0; using 1", key, sceneName.value_or(""));
    return 1;
}

Vec2 CommonFuncs::getSettingPoint(std::string_view xKey, std::string_view yKey)
{
    return {getSettingNumber(xKey), getSettingNumber(yKey)};
}

Size CommonFuncs::getSettingSize(std::string_view widthKey, std::string_view heightKey)
{
    return {getSettingNumber(widthKey), getSettingNumber(heightKey)};
}

void CommonFuncs::loadTextClass(std::string_view className)
{
    // The name is kept even if the class isn't found, so further lookups in it use the empty map
    // instead of reading the file each time.
    stringClassName = className;
    const char* file = languageFiles().textTable;
    stringMap = takeGroup(files().readDictionary(file).value_or(Dictionary{}), className, file);
}

std::string CommonFuncs::getStringBeforeStart(Language language, std::string_view className,
                                              std::string_view key, std::size_t capacity)
{
    const char* file = languageFiles(language).textTable;
    // The table is read afresh for the given language, and the class held for getString stays
    // untouched.
    const Dictionary group = takeGroup(files().readDictionary(file).value_or(Dictionary{}), className, file);
    return textOf(findKey(group, className, key), capacity);
}

std::string CommonFuncs::getString(std::string_view className, std::string_view key, std::size_t capacity)
{
    log::debug("get string {} : {}", className, key);
    // Only a different class name causes a load, so runs of lookups in one class read the file
    // once. After a change of language, a class already held keeps its old texts until
    // loadTextClass is called.
    if (className != stringClassName)
        loadTextClass(className);
    return textOf(findKey(stringMap, className, key), capacity);
}

const char* CommonFuncs::getDefaultFont()
{
    return languageFiles().font;
}

const char* CommonFuncs::getLanguageSuffix()
{
    return languageFiles().pictureSuffix;
}

std::vector<std::string> CommonFuncs::split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it skips the loop and the text comes back
    // whole.
    for (std::size_t end = text.find(separator); !separator.empty() && end != std::string_view::npos;
         end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even if empty: "a;b;" gives "a", "b" and "", and an empty text gives one
    // empty piece.
    pieces.emplace_back(text);
    return pieces;
}

void CommonFuncs::string_replace(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends instead of
    // finding its own result again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void CommonFuncs::markToEnter(std::string& text)
{
    // The first argument is a backslash and an n, two characters as written in a text; the second
    // is a real line break.
    string_replace(text, "\\n", "\n");
}
