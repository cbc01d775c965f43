#include "core/propertyList.h"

#include "core/handle.h"

#include <plist/plist.h>

#include <cstdlib>

namespace engine {
namespace {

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
    if (text.rfind("</plist>") == std::string_view::npos)
        return std::nullopt;

    plist_t parsed = nullptr;
    plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &parsed);
    const Handle<void, plist_free> root(parsed);
    if (!root || plist_get_node_type(parsed) != PLIST_DICT)
        return std::nullopt;
    return dictionaryOf(parsed);
}

} // namespace engine
