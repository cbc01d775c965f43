#include "core/propertyList.h"

#include "core/handle.h"
#include "core/log.h"

#include <libxml/xmlreader.h>

#include <array>
#include <cstdint>
#include <cstdlib>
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

/// A dictionary or an array still open. An array's entries are read for their form, and left out.
struct Open {
    Element element = Element::Dictionary;
    Dictionary entries;
    std::optional<std::string> key;
};

/// Reads one list, holding the open dictionaries and arrays on a stack of its own, so that the depth is
/// known at every tag whatever stands around it.
class Reader {
public:
    Reader(std::string_view text, std::string_view name) : name_(name)
    {
        // Sets up the library's tables once, before any thread reads a list.
        [[maybe_unused]] static const bool ready = (xmlInitParser(), true);
        reader_.reset(
            xmlReaderForMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", readerOptions));
        if (reader_)
            xmlTextReaderSetStructuredErrorHandler(reader_.get(), &Reader::noteError, this);
    }

    std::optional<Dictionary> read()
    {
        // What follows the root dictionary is read for its form only, as the format leaves it out.
        int step = 0;
        while (reader_ && problem_.empty() && (step = xmlTextReaderRead(reader_.get())) == 1)
            if (!root_)
                readNode();
        if (!reader_ || step < 0 || (!root_ && problem_.empty()))
            refuse(reader_ && step == 0 ? "it ends before its dictionary does" : "");
        if (!problem_.empty()) {
            log::warning("the property list \"{}\" is damaged: {}", name_, problem_);
            return std::nullopt;
        }
        return std::move(root_);
    }

private:
    void readNode()
    {
        switch (xmlTextReaderNodeType(reader_.get())) {
        case XML_READER_TYPE_ELEMENT:
            return openElement();
        case XML_READER_TYPE_END_ELEMENT:
            return closeElement();
        case XML_READER_TYPE_TEXT:
        case XML_READER_TYPE_CDATA:
        case XML_READER_TYPE_WHITESPACE:
        case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
            return addText(textOf(xmlTextReaderConstValue(reader_.get())));
        case XML_READER_TYPE_COMMENT:
        case XML_READER_TYPE_PROCESSING_INSTRUCTION:
        case XML_READER_TYPE_DOCUMENT_TYPE:
        case XML_READER_TYPE_XML_DECLARATION:
            return;
        default:
            return refuse("it uses an entity");
        }
    }

    void openElement()
    {
        const std::string_view name = textOf(xmlTextReaderConstName(reader_.get()));
        const auto element = elementNamed(name);
        if (!element || scalar_ || (*element == Element::List) == inList_)
            return refuse(fmt::format("it has a <{}> where none belongs", name));
        const bool empty = xmlTextReaderIsEmptyElement(reader_.get()) == 1;
        if (*element == Element::List) {
            inList_ = true;
            if (empty)
                refuse("it holds nothing");
        } else if (*element == Element::Dictionary || *element == Element::Array) {
            if (open_.size() == deepestNesting)
                return refuse(fmt::format("it nests deeper than {} levels", deepestNesting));
            open_.push_back(Open{.element = *element, .entries = {}, .key = {}});
            if (empty)
                closeElement();
        } else {
            scalar_ = *element;
            text_.clear();
            if (empty)
                closeElement();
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
        if (value)
            parent.entries.insert_or_assign(std::move(*parent.key), std::move(*value));
        parent.key.reset();
    }

    void refuse(std::string problem)
    {
        if (problem_.empty())
            problem_ = problem.empty() ? "it is not well formed" : std::move(problem);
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
    Handle<xmlTextReader, xmlFreeTextReader> reader_;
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
    // A list that was cut off between two entries would otherwise read as a whole one.
    if (text.rfind("</plist>") == std::string_view::npos) {
        log::warning("the property list \"{}\" is damaged: it is cut off", name);
        return std::nullopt;
    }
    return Reader(text, name).read();
}

} // namespace engine
