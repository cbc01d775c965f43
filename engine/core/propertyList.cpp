#include "core/propertyList.h"

#include "core/handle.h"
#include "core/log.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// The game's lists nest three deep at most. Past this a list is damaged, and it is refused as soon as the
/// reader gets there, before the rest of it is read.
constexpr std::size_t deepestNesting = 32;

/// No network, no external subset and no entity substitution: a list is read as it stands, and an entity
/// reference other than the five of the markup and a character's number is damage. The text is UTF-8,
/// whatever its declaration says.
constexpr int readerOptions =
    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC;

enum class Element { List, Dictionary, Array, Key, String, Integer, Real, True, False, Data, Date };

constexpr std::array<std::pair<std::string_view, Element>, 11> elements{{
    {"plist", Element::List},
    {"dict", Element::Dictionary},
    {"array", Element::Array},
    {"key", Element::Key},
    {"string", Element::String},
    {"integer", Element::Integer},
    {"real", Element::Real},
    {"true", Element::True},
    {"false", Element::False},
    {"data", Element::Data},
    {"date", Element::Date},
}};

std::optional<Element> elementNamed(std::string_view name)
{
    for (const auto& [known, element] : elements)
        if (name == known)
            return element;
    return std::nullopt;
}

std::string_view textOf(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Negative integers come in two's complement, as a 64-bit reader of the format leaves them; the base is
/// read from the prefix.
double integerOf(const std::string& text)
{
    const bool negative = text.starts_with('-');
    const std::uint64_t magnitude = std::strtoull(text.c_str() + (negative ? 1 : 0), nullptr, 0);
    return static_cast<double>(static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude));
}

/// What a scalar element holds, or nothing for the kinds that a Value cannot hold.
std::optional<Value> scalarOf(Element element, std::string text)
{
    switch (element) {
    case Element::String:
        return Value(std::move(text));
    case Element::Integer:
        return Value(integerOf(text));
    case Element::Real:
        return Value(std::strtod(text.c_str(), nullptr));
    case Element::True:
        return Value(1.0);
    case Element::False:
        return Value(0.0);
    default:
        return std::nullopt;
    }
}

/// The parser keeps a document of its own for the declarations of a document type, even with no tree built.
void freeParser(xmlParserCtxt* parser)
{
    xmlFreeDoc(parser->myDoc);
    xmlFreeParserCtxt(parser);
}

/// A dictionary or an array still open. An array's entries are read for their form, and left out.
struct Open {
    Element element = Element::Dictionary;
    Dictionary entries;
    std::optional<std::string> key;
};

/// Reads one list, holding the open dictionaries and arrays on a stack of its own, so that the depth is
/// known at every tag whatever stands around it. The library's parser reads the markup in one pass and calls
/// back for each tag and piece of text; this keeps no tree of it.
class Reader {
public:
    explicit Reader(std::string_view name) : name_(name) {}

    std::optional<Dictionary> read(std::string_view text)
    {
        // Sets up the library's tables once, before any thread reads a list.
        [[maybe_unused]] static const bool ready = (xmlInitParser(), true);
        const Handle<xmlParserCtxt, freeParser> parser(
            xmlCreateMemoryParserCtxt(text.data(), static_cast<int>(text.size())));
        if (parser) {
            parser_ = parser.get();
            *parser->sax = callbacks();
            parser->userData = this;
            xmlCtxtUseOptions(parser.get(), readerOptions);
            xmlParseDocument(parser.get());
        }
        if (!parser || !parser->wellFormed || !root_)
            refuse(parser && parser->wellFormed ? "its list holds no dictionary" : "");
        if (!problem_.empty()) {
            log::warning("the property list \"{}\" is damaged: {}", name_, problem_);
            return std::nullopt;
        }
        return std::move(root_);
    }

private:
    static Reader& of(void* self) { return *static_cast<Reader*>(self); }

    /// What follows the root dictionary is read for its form only, as the format leaves it out.
    bool reading() const { return !root_ && problem_.empty(); }

    static xmlSAXHandler callbacks()
    {
        xmlSAXHandler callbacks{};
        callbacks.initialized = XML_SAX2_MAGIC;
        callbacks.startElementNs = [](void* self, const xmlChar* name, const xmlChar* prefix, const xmlChar*,
                                      int, const xmlChar**, int, int, const xmlChar**) {
            if (of(self).reading())
                of(self).openElement(prefix ? fmt::format("{}:{}", textOf(prefix), textOf(name))
                                            : std::string(textOf(name)));
        };
        callbacks.endElementNs = [](void* self, const xmlChar*, const xmlChar*, const xmlChar*) {
            if (of(self).reading())
                of(self).closeElement();
        };
        callbacks.characters = [](void* self, const xmlChar* text, int length) {
            if (of(self).reading())
                of(self).addText({reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)});
        };
        callbacks.ignorableWhitespace = callbacks.characters;
        callbacks.cdataBlock = callbacks.characters;
        // With no way to look entities up, the parser expands and fetches none.
        callbacks.reference = [](void* self, const xmlChar* name) {
            of(self).refuse(fmt::format("it uses the entity &{};", textOf(name)));
        };
        callbacks.serror = &Reader::noteError;
        return callbacks;
    }

    void openElement(const std::string& name)
    {
        const auto element = elementNamed(name);
        if (!element || scalar_ || (*element == Element::List) == inList_)
            return refuse(fmt::format("it has a <{}> where none belongs", name));
        if (*element == Element::List) {
            inList_ = true;
        } else if (*element == Element::Dictionary || *element == Element::Array) {
            if (open_.size() == deepestNesting)
                return refuse(fmt::format("it nests deeper than {} levels", deepestNesting));
            open_.push_back(Open{.element = *element, .entries = {}, .key = {}});
        } else {
            scalar_ = *element;
            text_.clear();
        }
    }

    void closeElement()
    {
        if (scalar_) {
            const Element element = *std::exchange(scalar_, std::nullopt);
            if (element == Element::Key)
                return placeKey(std::move(text_));
            return place(scalarOf(element, std::move(text_)));
        }
        if (open_.empty())
            return refuse("its list holds no dictionary");
        Open closed = std::move(open_.back());
        open_.pop_back();
        if (closed.element == Element::Array)
            return place(std::nullopt);
        if (open_.empty())
            root_ = std::move(closed.entries);
        else
            place(Value(std::move(closed.entries)));
    }

    void addText(std::string_view text)
    {
        if (scalar_)
            text_ += text;
        else if (text.find_first_not_of(" \t\r\n") != std::string_view::npos)
            refuse("it has text between its entries");
    }

    void placeKey(std::string key)
    {
        if (open_.empty() || open_.back().element == Element::Array)
            return place(std::nullopt);
        if (open_.back().key)
            return refuse("a key follows a key");
        open_.back().key = std::move(key);
    }

    /// An entry, or a kind that the game leaves out.
    void place(std::optional<Value> value)
    {
        if (open_.empty())
            return refuse("its root is not a dictionary");
        Open& parent = open_.back();
        if (parent.element == Element::Array)
            return;
        if (!parent.key)
            return refuse("an entry has no key");
        // A later entry of the same key takes its place, also one that is left out.
        if (value)
            parent.entries.insert_or_assign(std::move(*parent.key), std::move(*value));
        else
            parent.entries.erase(*parent.key);
        parent.key.reset();
    }

    void refuse(std::string problem)
    {
        if (problem_.empty())
            problem_ = problem.empty() ? "it is not well formed" : std::move(problem);
        if (parser_)
            xmlStopParser(parser_);
    }

    static void noteError(void* self, xmlErrorPtr error)
    {
        auto& reader = *static_cast<Reader*>(self);
        if (error && error->level >= XML_ERR_ERROR && reader.problem_.empty()) {
            std::string_view message = textOf(reinterpret_cast<const xmlChar*>(error->message));
            message = message.substr(0, message.find_last_not_of(" \r\n") + 1);
            reader.problem_ = fmt::format("line {}: {}", error->line, message);
        }
    }

    std::string_view name_;
    xmlParserCtxt* parser_ = nullptr;
    bool inList_ = false;
    std::vector<Open> open_;
    std::optional<Element> scalar_;
    std::string text_;
    std::optional<Dictionary> root_;
    std::string problem_;
};

} // namespace

std::optional<Dictionary> parsePropertyList(std::string_view text, std::string_view name)
{
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        log::warning("the property list \"{}\" is damaged: it is too large", name);
        return std::nullopt;
    }
    return Reader(name).read(text);
}

} // namespace engine
