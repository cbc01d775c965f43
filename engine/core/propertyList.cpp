#include "core/propertyList.h"

#include "core/handle.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

/// The game's lists nest three deep at most. A list nested much deeper is damaged, and reading it, in the
/// parser or below, would recurse once a level until the stack ran out.
constexpr int deepestNesting = 32;

/// Where the markup that begins at `at` ends, as the parser finds it. What it skips, a comment, character
/// data, a processing instruction or the document type, holds no tag, whatever it says; a tag ends at its
/// first '>'.
std::size_t endOfMarkup(std::string_view text, std::size_t at)
{
    const std::string_view markup = text.substr(at);
    for (const auto& [begin, end] :
         {std::pair<std::string_view, std::string_view>{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}}) {
        if (markup.starts_with(begin)) {
            const std::size_t found = text.find(end, at + begin.size());
            return found == std::string_view::npos ? found : found + end.size() - 1;
        }
    }
    // The document type may have declarations of its own between brackets.
    int brackets = 0;
    for (std::size_t end = at; end < text.size(); ++end) {
        if (text[end] == '[')
            ++brackets;
        else if (text[end] == ']')
            brackets = std::max(brackets - 1, 0);
        else if (text[end] == '>' && (brackets == 0 || !markup.starts_with("<!")))
            return end;
    }
    return std::string_view::npos;
}

/// Counts the dictionaries and arrays open at each tag, before the parser sees the text.
bool nestsTooDeeply(std::string_view text)
{
    int depth = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::size_t end = endOfMarkup(text, at);
        if (end == std::string_view::npos)
            return true; // Markup that never ends: the list is damaged anyway.
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        at = end;
        const bool closing = tag.starts_with('/');
        const std::string_view body = tag.substr(closing ? 1 : 0);
        const std::string_view name = body.substr(0, body.find_first_of(" \t\r\n/"));
        if (name != "dict" && name != "array")
            continue;
        // A closing tag without its opening one is refused by the parser, and buys no depth here.
        if (closing)
            depth = std::max(depth - 1, 0);
        else if (!tag.ends_with('/') && ++depth > deepestNesting)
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
