/*
 * Reads the shipped settings with libxml2 and either lists their entries or returns their text
 * with some values replaced. The markup is a dictionary of sections that are dictionaries
 * themselves, with each key followed by its value, so the same pairing code serves both levels.
 * The file is parsed anew for each request, so changes touch neither the shipped file nor a later
 * result.
 */
#include "support/settingsMarkup.h"

#include "core/handle.h"

#include <fmt/core.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>

namespace support {
namespace {

using Document = engine::Handle<xmlDoc, xmlFreeDoc>;

const xmlChar* markup(std::string_view text)
{
    // The view's length is lost here and libxml2 reads up to a zero byte, so pass only literals
    // and whole strings.
    return reinterpret_cast<const xmlChar*>(text.data());
}

std::string textOf(const xmlNode* node)
{
    // The text of an element is its first child node. An empty element has none and gives an empty
    // string.
    const xmlNode* text = node->children;
    return text && text->content ? reinterpret_cast<const char*>(text->content) : "";
}

Document shippedDocument()
{
    std::ifstream file(std::filesystem::path(LODESTONE_ASSETS) / "settings/settings.plist", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    return Document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET));
}

/// The keys of a dictionary element with the elements that hold their values, in order.
std::vector<std::pair<xmlNode*, xmlNode*>> entriesOf(xmlNode* dictionary)
{
    std::vector<xmlNode*> elements;
    // The white space between elements is made of text nodes, which would upset the pairing if
    // they were kept. A null dictionary gives no entries.
    for (xmlNode* child = dictionary ? dictionary->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            elements.push_back(child);
    std::vector<std::pair<xmlNode*, xmlNode*>> entries;
    // A last key without a value is left out: five elements give two pairs.
    for (std::size_t at = 0; at + 1 < elements.size(); at += 2)
        entries.emplace_back(elements[at], elements[at + 1]);
    return entries;
}

xmlNode* rootDictionary(const Document& document)
{
    const xmlNode* list = xmlDocGetRootElement(document.get());
    // The dictionary is the first element inside the root. A document that could not be parsed has
    // no root and gives null.
    for (xmlNode* child = list ? list->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            return child;
    return nullptr;
}

/// The value element of a key, added with an empty dictionary if the key is missing.
xmlNode* entryOf(xmlNode* dictionary, const std::string& key)
{
    for (const auto& [name, value] : entriesOf(dictionary))
        if (textOf(name) == key)
            return value;
    // The key must go in before its value, because pairs are told by position alone.
    // xmlNewTextChild escapes characters such as & in the key.
    xmlNewTextChild(dictionary, nullptr, markup("key"), markup(key));
    return xmlNewChild(dictionary, nullptr, markup("dict"), nullptr);
}

} // namespace

std::vector<SettingEntry> shippedSettings()
{
    const Document document = shippedDocument();
    std::vector<SettingEntry> entries;
    for (const auto& [section, keys] : entriesOf(rootDictionary(document)))
        for (const auto& [key, value] : entriesOf(keys))
            entries.push_back({textOf(section), textOf(key), reinterpret_cast<const char*>(value->name)});
    return entries;
}

std::string changedSettings(const std::vector<SettingChange>& changes)
{
    const Document document = shippedDocument();
    for (const auto& [section, key, value] : changes) {
        // The inner call finds or adds the section and the outer one the key in it. For a new key
        // the empty dictionary only holds the place until it is replaced below.
        xmlNode* entry = entryOf(entryOf(rootDictionary(document), section), key);
        const auto* text = std::get_if<std::string>(&value);
        xmlNode* changed =
            xmlNewDocRawNode(document.get(), nullptr, markup(text ? "string" : "real"), nullptr);
        // Takes raw text, so an & in a value is escaped when the document is written out.
        xmlNodeAddContent(changed, markup(text ? *text : fmt::format("{}", std::get<double>(value))));
        // The replaced element no longer belongs to the document, which would not free it, so it
        // is freed here.
        xmlFreeNode(xmlReplaceNode(entry, changed));
    }
    xmlChar* bytes = nullptr;
    int length = 0;
    xmlDocDumpMemory(document.get(), &bytes, &length);
    // The buffer belongs to libxml2, so its bytes are copied before it is freed.
    std::string changed(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    xmlFree(bytes);
    return changed;
}

} // namespace support
