#include "core/propertyList.h"

#include "core/handle.h"
#include "core/log.h"
#include "core/utf8.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// The game's lists nest three deep at most. Past this a list is damaged, and it is refused as soon as the
/// reader gets there, before the rest of it is read.
constexpr std::size_t deepestNesting = 32;

/// The game's tags carry one attribute at most, a list's version. The parser reads all the attributes of a
/// tag, with those that its document type gives it, before it calls back, and then compares each with every
/// other, in time that grows with their square. Past this many, on one tag or in scope, a list is damaged.
constexpr int mostAttributes = 16;

/// The game's lists declare nothing in a document type. The parser keeps what one declares in tables that
/// take time with the square of a great many declarations, and gives tags the attributes that it declares:
/// past this many declarations a list is damaged.
constexpr int mostDeclarations = 64;

/// The parser is handed the text this much at a time; before each piece, what it holds of the tag it is
/// reading is seen in its tables.
constexpr std::size_t pieceSize = 4096;

/// The parser's table for a tag's attributes holds five entries for each, and at most doubles as it fills:
/// room for this many means that it holds more than twice the most allowed.
constexpr int attributeRoomPastTheLimit = 5 * 4 * mostAttributes;

/// How much of a text from the list a warning shows.
constexpr std::size_t longestShown = 40;

/// No network, no external subset and no entity substitution: a list is read as it stands, and an entity
/// reference other than the five of the markup and a character's number is damage, which the parser
/// reports, as it has no way to look one up. The text is UTF-8, whatever its declaration says.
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

/// A text of the list for a warning: cut short, on one line.
std::string shown(std::string_view text)
{
    std::string cut(utf8::cut(text, longestShown));
    std::replace_if(
        cut.begin(), cut.end(), [](char byte) { return static_cast<unsigned char>(byte) < ' '; }, ' ');
    return cut.size() < text.size() ? cut + "..." : cut;
}

/// An integer's value, or what is wrong with how it is written.
struct Integer {
    double value = 0;
    const char* fault = nullptr;
};

/// An integer as the format writes it: decimal digits, or hexadecimal ones after 0x, with a minus in front
/// if it is negative. Its value fits in 64 bits, signed or not: from -2^63 to 2^64 - 1.
Integer integerOf(std::string_view text)
{
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(hexadecimal ? 2 : 0);
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, hexadecimal ? 16 : 10);
    if (text.empty() || end != text.data() + text.size())
        return {.fault = "not a whole number"};
    constexpr std::uint64_t mostNegative = std::uint64_t{1} << 63;
    if (error != std::errc{} || (negative && magnitude > mostNegative))
        return {.fault = "beyond 64 bits"};
    const auto value = static_cast<double>(magnitude);
    return {.value = negative && magnitude != 0 ? -value : value};
}

/// What a scalar element other than an integer holds, or nothing for the kinds that a Value cannot hold.
std::optional<Value> scalarOf(Element element, std::string text)
{
    switch (element) {
    case Element::String:
        return Value(std::move(text));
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
        unread_ = text;
        const Handle<xmlParserCtxt, freeParser> parser(xmlCreateIOParserCtxt(
            nullptr, nullptr, &Reader::handPiece, nullptr, this, XML_CHAR_ENCODING_NONE));
        if (parser) {
            parser_ = parser.get();
            *parser->sax = callbacks();
            parser->userData = this;
            xmlCtxtUseOptions(parser.get(), readerOptions);
            xmlParseDocument(parser.get());
        }
        if (!parser || !parser->wellFormed || !root_)
            note(parser && parser->wellFormed ? "its list holds no dictionary" : "");
        if (!problem_.empty()) {
            log::warning("the property list \"{}\" is damaged: {}", name_, problem_);
            return std::nullopt;
        }
        return std::move(root_);
    }

private:
    static Reader& of(void* self) { return *static_cast<Reader*>(self); }

    bool reading() const { return problem_.empty(); }

    static xmlSAXHandler callbacks()
    {
        xmlSAXHandler callbacks{};
        callbacks.initialized = XML_SAX2_MAGIC;
        callbacks.startElementNs = [](void* self, const xmlChar* name, const xmlChar* prefix, const xmlChar*,
                                      int namespaces, const xmlChar**, int attributes, int, const xmlChar**) {
            if (of(self).reading())
                of(self).openElement(prefix ? fmt::format("{}:{}", textOf(prefix), textOf(name))
                                            : std::string(textOf(name)),
                                     namespaces + attributes);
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
        callbacks.entityDecl = [](void* self, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
            of(self).declare();
        };
        callbacks.attributeDecl = [](void* self, const xmlChar*, const xmlChar*, int, int, const xmlChar*,
                                     xmlEnumeration* values) {
            xmlFreeEnumeration(values);
            of(self).declare();
        };
        callbacks.elementDecl = [](void* self, const xmlChar*, int, xmlElementContent*) {
            of(self).declare();
        };
        callbacks.notationDecl = [](void* self, const xmlChar*, const xmlChar*, const xmlChar*) {
            of(self).declare();
        };
        callbacks.serror = &Reader::noteError;
        return callbacks;
    }

    /// Gives the parser the next piece of the text, unless the tag that it is reading is already too crowded;
    /// its attributes are then seen in the room that the parser has made for them. The parser is not stopped
    /// from here, in the middle of a read: it finds the text at an end.
    static int handPiece(void* self, char* piece, int room)
    {
        Reader& reader = of(self);
        if (reader.parser_ && reader.reading())
            if (auto problem = reader.crowding(reader.parser_->maxatts > attributeRoomPastTheLimit))
                reader.noteAtLine(*problem);
        if (!reader.reading())
            return 0;
        const std::size_t length =
            std::min({static_cast<std::size_t>(room), pieceSize, reader.unread_.size()});
        std::memcpy(piece, reader.unread_.data(), length);
        reader.unread_.remove_prefix(length);
        return static_cast<int>(length);
    }

    /// What is wrong when the tag being read has too many attributes or brings too many namespaces into
    /// scope.
    std::optional<std::string> crowding(bool tooManyAttributes) const
    {
        if (parser_->nsNr / 2 > mostAttributes)
            return fmt::format("it has more than {} namespaces in scope", mostAttributes);
        if (tooManyAttributes)
            return fmt::format("a tag has more than {} attributes", mostAttributes);
        return std::nullopt;
    }

    void declare()
    {
        if (reading() && ++declarations_ > mostDeclarations)
            refuse(fmt::format("its document type declares more than {} things", mostDeclarations));
    }

    void openElement(const std::string& name, int attributes)
    {
        if (auto problem = crowding(attributes > mostAttributes))
            return refuse(std::move(*problem));
        if (root_)
            return refuse(fmt::format("it has a <{}> after its dictionary", shown(name)));
        const auto element = elementNamed(name);
        if (!element || scalar_ || (*element == Element::List) == inList_)
            return refuse(fmt::format("it has a <{}> where none belongs", shown(name)));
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
            if (element == Element::Integer)
                return placeInteger();
            return place(scalarOf(element, std::move(text_)));
        }
        // The end of the list itself.
        if (open_.empty()) {
            if (!root_)
                refuse("its list holds no dictionary");
            return;
        }
        Open closed = std::move(open_.back());
        open_.pop_back();
        if (closed.key)
            return refuse(fmt::format("its key \"{}\" has no value", shown(*closed.key)));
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
            refuse(root_ ? "it has text after its dictionary" : "it has text between its entries");
    }

    void placeInteger()
    {
        const Integer integer = integerOf(text_);
        if (integer.fault)
            return refuse(fmt::format("its integer \"{}\" is {}", shown(text_), integer.fault));
        place(Value(integer.value));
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

    /// The first problem found is the one that the warning names.
    void note(std::string problem)
    {
        if (problem_.empty())
            problem_ = problem.empty() ? "it is not well formed" : std::move(problem);
    }

    void noteAtLine(std::string_view problem)
    {
        if (problem_.empty())
            note(fmt::format("line {}: {}", xmlSAX2GetLineNumber(parser_), problem));
    }

    /// From the parser's callbacks, which may also stop it.
    void refuse(std::string_view problem)
    {
        noteAtLine(problem);
        xmlStopParser(parser_);
    }

    static void noteError(void* self, xmlErrorPtr error)
    {
        auto& reader = *static_cast<Reader*>(self);
        if (error && error->level >= XML_ERR_ERROR && reader.problem_.empty()) {
            // Its first line: a message may go on with a piece of the list.
            std::string_view message = textOf(reinterpret_cast<const xmlChar*>(error->message));
            message = message.substr(0, message.find('\n'));
            message = message.substr(0, message.find_last_not_of(" \r") + 1);
            reader.problem_ = fmt::format("line {}: {}", error->line, message);
        }
    }

    std::string_view name_;
    std::string_view unread_;
    xmlParserCtxt* parser_ = nullptr;
    int declarations_ = 0;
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
