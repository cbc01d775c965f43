#include "core/propertyList.h"

#include "core/handle.h"

#include <plist/plist.h>

#include <cstdlib>

namespace engine {
namespace {

/// The game's lists nest three deep at most. A list nested much deeper is damaged, and reading it, in the
/// parser or below, would recurse once a level until the stack ran out.
constexpr int deepestNesting = 32;

/// Counts the dictionaries and arrays open at each tag, before the parser sees the text.
bool nestsTooDeeply(std::string_view text)
{
    int depth = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view tag = text.substr(at + 1);
        if (tag.starts_with('!')) {
            // A comment, character data or the document type holds no tag.
            const std::string_view end = tag.starts_with("!--")        ? "-->"
                                         : tag.starts_with("![CDATA[") ? "]]>"
                                                                       : ">";
            at = text.find(end, at);
            if (at == std::string_view::npos)
                return false;
            continue;
        }
        const bool closing = tag.starts_with('/');
        const std::string_view name = tag.substr(closing ? 1 : 0);
        const std::size_t end = name.find_first_of(" \t\r\n/>");
        if (end == std::string_view::npos ||
            (name.substr(0, end) != "dict" && name.substr(0, end) != "array"))
            continue;
        if (closing)
            --depth;
        else if (name[end] != '/' && ++depth > deepestNesting)
            return true;
    }
    return false;
}

template <class T>
T scalarOf(plist_t node, void (*get)(plist_t, T*))
{
    T scalar{};
    get(node, &scalar);
    return scalar;
}

Dictionary dictionaryOf(plist_t node);

std::optional<Value> valueOf(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return Value(scalarOf(node, plist_get_bool_val));
    case PLIST_UINT: // Negative integers come in two's complement.
        return Value(static_cast<double>(static_cast<std::int64_t>(scalarOf(node, plist_get_uint_val))));
    case PLIST_REAL:
        return Value(scalarOf(node, plist_get_real_val));
    case PLIST_STRING:
        return Value(std::string(plist_get_string_ptr(node, nullptr)));
    case PLIST_DICT:
        return Value(dictionaryOf(node));
    default:
        return std::nullopt;
    }
}

Dictionary dictionaryOf(plist_t node)
{
    Dictionary dictionary;
    const Handle<void, std::free> iterator(scalarOf(node, plist_dict_new_iter));
    while (true) {
        char* key = nullptr;
        plist_t entry = nullptr;
        plist_dict_next_item(node, iterator.get(), &key, &entry);
        const Handle<char, std::free> ownedKey(key);
        if (!key || !entry)
            return dictionary;
        if (auto value = valueOf(entry))
            dictionary.emplace(key, std::move(*value));
    }
}

} // namespace

std::optional<Dictionary> parsePropertyList(std::string_view text)
{
    // The parser takes a list that was cut off between two entries for a whole one.
    if (text.rfind("</plist>") == std::string_view::npos || nestsTooDeeply(text))
        return std::nullopt;

    plist_t parsed = nullptr;
    plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &parsed);
    const Handle<void, plist_free> root(parsed);
    if (!root || plist_get_node_type(parsed) != PLIST_DICT)
        return std::nullopt;
    return dictionaryOf(parsed);
}

} // namespace engine
