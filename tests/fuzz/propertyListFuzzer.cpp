// Builds property lists from the fuzzer's bytes and reads them: well-formed lists, some nested far past the
// limit, dressed in what hides tags from a careless reader (quoted attributes, document types with entity
// values, instructions, comments, character data), with tags crowded by attributes and namespaces, integers
// written in every form, keys without values and more after the dictionary, and now and then damaged.
// Unless the damage leaves no promise, a list must be read exactly when the maker put nothing wrong in it,
// and otherwise be refused for the first thing wrong that it holds; a refused list is named in one warning.

#include "core/log.h"
#include "core/propertyList.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t deepestNesting = 32;
constexpr int mostAttributes = 16;
constexpr int mostDeclarations = 64;
constexpr std::string_view listName = "fuzzed.plist";

/// Runs of this many openings at once reach the limit, and the depths that ran the stack out.
constexpr std::array<int, 6> runs{31, 32, 40, 1'000, 50'000, 300'000};
constexpr std::size_t largestList = 16 << 20;

/// Now and then a tag is crowded, and only while the list is smaller than this, so that each input is made
/// and read quickly.
constexpr std::size_t crowdedList = 4 << 20;

/// How many attributes or namespaces a crowded tag gets: up to the limit, past it, and far past it.
constexpr std::array<int, 9> crowds{0, 1, 8, 15, 16, 17, 60, 1'000, 200'000};

/// Text that reads as itself in markup, or as one of these characters.
constexpr std::array<std::string_view, 16> words{
    "a",      "12.5",   " +3 ",   "-0x10", "1e300", "nan",  "磁石", "&amp;", "&lt;/dict&gt;",
    "&#x41;", "&#233;", "]]&gt;", "/&gt;", "\"'",   "\n\t", ""};

/// Markup that holds no tags whatever it says; all but the last are no text either.
constexpr std::array<std::string_view, 8> disguises{"<!-- </dict></array> -->", "<!-- <dict><array> -->",
                                                    "<?x </dict> ?>",           "<?x a=\"?>",
                                                    "<?x <dict a='/>' ?>",      "<!---->",
                                                    "<?x ]]> </array> ?>",      "\n  \t"};
constexpr std::string_view whitespace = disguises.back();

/// Attributes whose values hold what ends or empties a tag for a reader that ignores quotes, and their
/// count. None of their names is one that the maker numbers.
constexpr std::array<std::pair<std::string_view, int>, 6> attributes{{{R"( a="/>")", 1},
                                                                      {" a='/>'", 1},
                                                                      {R"( a=">" b='>')", 2},
                                                                      {R"( a="&lt;/dict&gt;")", 1},
                                                                      {R"( version="1.0")", 1},
                                                                      {" a='\"'", 1}}};

/// Document types whose internal subsets hold brackets, quotes and tags in their values, and whether a list
/// after one is read: the reader looks up no entity, so a parameter entity is damage to it. The fourth
/// gives every dictionary an attribute b.
constexpr std::array<std::pair<std::string_view, bool>, 6> documentTypes{{
    {R"(<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">)",
     true},
    {R"(<!DOCTYPE plist [<!ENTITY a "]><dict><dict>">]>)", true},
    {R"(<!DOCTYPE plist [<!ENTITY a "["><!-- ] -->]>)", true},
    {R"(<!DOCTYPE plist [<!ENTITY a '</dict>"'><!ATTLIST dict b CDATA "/>">]>)", true},
    {R"(<!DOCTYPE plist [<!ENTITY a "x"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;">]>)",
     true},
    {R"(<!DOCTYPE plist [<!ENTITY % a "<!ENTITY b '&#x3C;/dict>'>"> %a;]>)", false},
}};
constexpr std::size_t givesDictionariesB = 3;

/// The tags that a document type of the maker's own gives attributes to.
constexpr std::array<std::string_view, 4> givenTags{"dict", "array", "plist", "key"};

/// What damages a list, and leaves no promise about whether it is read.
constexpr std::array<std::string_view, 12> damage{"</dict>",  "<dict>",      "</array>", "<key>k</key>",
                                                  "&c;",      "&undefined;", "<",        "]]>",
                                                  "<string>", "\xff",        " a=''",    "<dict a='' a=''>"};

/// What may follow the dictionary, and why the list is then refused.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> afterTheDictionary{{
    {"<dict><key>k</key><true/></dict>", "<dict> after its dictionary"},
    {"<array/>", "<array> after its dictionary"},
    {"<x/>", "<x> after its dictionary"},
    {"junk", "text after its dictionary"},
    {"<![CDATA[x]]>", "text after its dictionary"},
    {"<!-- x --><?x y?>\n", ""},
}};

/// Integers at the edges of 64 bits and past them, and texts that are no integer at all.
constexpr std::array<std::string_view, 20> edgeIntegers{"9223372036854775807",
                                                        "9223372036854775808",
                                                        "-9223372036854775808",
                                                        "-9223372036854775809",
                                                        "18446744073709551615",
                                                        "18446744073709551616",
                                                        "0xFFFFFFFFFFFFFFFF",
                                                        "0x10000000000000000",
                                                        "-0x8000000000000000",
                                                        "1000000000000000000000000000000",
                                                        "0x00000000000000000001",
                                                        "",
                                                        " 5",
                                                        "+5",
                                                        "1e3",
                                                        "12abc",
                                                        "0x",
                                                        "-",
                                                        "1.0",
                                                        "\xd9\xa3"};
constexpr std::string_view integerCharacters = "0123456789abcdefABCDEFxX-+ .";

/// Why the reader must refuse an integer written so, worked out digit by digit; nothing if it must not.
std::optional<std::string_view> integerFault(std::string_view text)
{
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    text.remove_prefix(hexadecimal ? 2 : 0);
    if (text.empty())
        return "not a whole number";
    const unsigned base = hexadecimal ? 16 : 10;
    unsigned __int128 value = 0;
    for (const char digit : text) {
        unsigned number = base;
        if (digit >= '0' && digit <= '9')
            number = digit - '0';
        else if (hexadecimal && digit >= 'a' && digit <= 'f')
            number = digit - 'a' + 10;
        else if (hexadecimal && digit >= 'A' && digit <= 'F')
            number = digit - 'A' + 10;
        if (number >= base)
            return "not a whole number";
        // Held just past 64 bits, so as not to overflow.
        value = std::min<unsigned __int128>(value * base + number, static_cast<unsigned __int128>(1) << 65);
    }
    const unsigned __int128 most = negative ? static_cast<unsigned __int128>(1) << 63 : ~std::uint64_t{0};
    if (value > most)
        return "beyond 64 bits";
    return std::nullopt;
}

class ListMaker {
public:
    explicit ListMaker(FuzzedDataProvider& input) : input_(input) {}

    std::string make()
    {
        if (input_.ConsumeBool())
            text_ += R"(<?xml version="1.0" encoding="UTF-8"?>)";
        if (input_.ConsumeBool())
            documentType();
        text_ += "<plist" + tagAttributes("plist", true) + ">";
        open("dict");
        while (!open_.empty() && input_.remaining_bytes() > 0)
            step();
        while (!open_.empty())
            close();
        if (input_.ConsumeBool()) {
            const auto& [text, problem] = pick(afterTheDictionary);
            text_ += text;
            if (!problem.empty())
                expect(problem);
        }
        text_ += "</plist>";
        if (input_.ConsumeBool())
            text_ += pick(disguises);
        return std::move(text_);
    }

    /// False when damage leaves no promise about the list.
    bool sure() const { return sure_; }

    /// Why the list must be refused, if it must.
    const std::optional<std::string>& problem() const { return problem_; }

private:
    enum class Step { Entry, Open, Run, Close, Disguise, Damage, Cut, KeyAlone, count };

    template <class List>
    const typename List::value_type& pick(const List& list)
    {
        return list[input_.ConsumeIntegralInRange<std::size_t>(0, list.size() - 1)];
    }

    /// The first thing wrong in the list is what it is refused for.
    void expect(std::string_view problem)
    {
        if (!problem_)
            problem_ = std::string(problem);
    }

    void documentType()
    {
        if (input_.ConsumeBool()) {
            const std::size_t chosen =
                input_.ConsumeIntegralInRange<std::size_t>(0, documentTypes.size() - 1);
            text_ += documentTypes[chosen].first;
            sure_ = sure_ && documentTypes[chosen].second;
            if (chosen == givesDictionariesB)
                givesB_ = true;
            return;
        }
        // Attributes that every tag of one name is given, some of them with no value to give.
        const std::string_view tag = pick(givenTags);
        const int count = pick(crowds);
        const bool implied = input_.ConsumeBool();
        text_ += "<!DOCTYPE plist [<!ATTLIST " + std::string(tag);
        for (int number = 0; number < count; ++number)
            text_ += " d" + std::to_string(number) + (implied ? " CDATA #IMPLIED" : " CDATA 'x'");
        text_ += ">]>";
        if (count > mostDeclarations)
            expect(fmt::format("declares more than {} things", mostDeclarations));
        if (implied)
            return;
        givenTag_ = tag;
        given_ = count;
    }

    /// A tag's attributes, and the namespaces that it brings into scope; they are counted with what the
    /// document type gives it, and the namespaces come first.
    std::string tagAttributes(std::string_view tag, bool crowded)
    {
        std::string text;
        int count = tag == givenTag_ ? given_ : 0;
        crowded = crowded && text_.size() < crowdedList && input_.ConsumeIntegralInRange(0, 7) == 7;
        const int namespaces = crowded ? pick(crowds) : 0;
        for (int number = 0; number < namespaces; ++number)
            text += " xmlns:n" + std::to_string(number) + "='urn:x'";
        bool holdsB = false;
        if (input_.ConsumeBool()) {
            const auto& [chosen, chosenCount] = pick(attributes);
            text += chosen;
            count += chosenCount;
            holdsB = chosen.find(" b=") != std::string_view::npos;
        }
        count += tag == "dict" && givesB_ && !holdsB ? 1 : 0;
        const int numbered = crowded ? pick(crowds) : 0;
        for (int number = 0; number < numbered; ++number)
            text += " a" + std::to_string(number) + "=''";

        inScope_.push_back(namespaces);
        namespacesInScope_ += namespaces;
        if (namespacesInScope_ > mostAttributes)
            expect(fmt::format("more than {} namespaces in scope", mostAttributes));
        if (count + namespaces + numbered > mostAttributes)
            expect(fmt::format("more than {} attributes", mostAttributes));
        return text;
    }

    void step()
    {
        switch (static_cast<Step>(input_.ConsumeIntegralInRange(0, static_cast<int>(Step::count) - 1))) {
        case Step::Entry:
            return entry();
        case Step::Open:
            return open(input_.ConsumeBool() ? "dict" : "array");
        case Step::Run:
            return run();
        case Step::Close:
            return close();
        case Step::Disguise:
            text_ += pick(disguises);
            return;
        case Step::Damage:
            if (input_.ConsumeIntegralInRange(0, 7) == 0) {
                sure_ = false;
                text_ += pick(damage);
            }
            return;
        case Step::Cut:
            if (input_.ConsumeIntegralInRange(0, 15) == 0) {
                sure_ = false;
                text_.resize(input_.ConsumeIntegralInRange<std::size_t>(0, text_.size()));
            }
            return;
        case Step::KeyAlone:
            if (inDictionary() && input_.ConsumeIntegralInRange(0, 3) == 0) {
                key();
                expect("has no value");
                close();
            }
            return;
        case Step::count:
            return;
        }
    }

    bool inDictionary() const { return open_.back() == "dict"; }

    /// Keys hold no attributes of their own, but may be given some by the document type.
    void key()
    {
        if (inDictionary()) {
            text_ += "<key" + tagAttributes("key", false) + ">" + std::string(pick(words)) + "</key>";
            leaveScope();
        }
    }

    std::string integer()
    {
        switch (input_.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return std::to_string(input_.ConsumeIntegral<std::int64_t>());
        case 1:
            return std::to_string(input_.ConsumeIntegral<std::uint64_t>());
        case 2: {
            const std::string sign = input_.ConsumeBool() ? "-" : "";
            const auto number = input_.ConsumeIntegral<std::uint64_t>();
            return input_.ConsumeBool() ? fmt::format("{}0x{:x}", sign, number)
                                        : fmt::format("{}0X{:X}", sign, number);
        }
        case 3:
            return std::string(input_.ConsumeIntegralInRange(0, 30), '0') +
                   std::to_string(input_.ConsumeIntegral<std::uint32_t>());
        case 4: {
            std::string text;
            for (int length = input_.ConsumeIntegralInRange(0, 40); length > 0; --length)
                text += pick(integerCharacters);
            return text;
        }
        default:
            return std::string(pick(edgeIntegers));
        }
    }

    void entry()
    {
        key();
        constexpr std::array<std::string_view, 8> kinds{"string", "integer", "real", "true",
                                                        "false",  "data",    "date", "cdata"};
        const std::string kind(pick(kinds));
        if (kind == "true" || kind == "false") {
            text_ += "<" + kind + "/>";
        } else if (kind == "cdata") {
            text_ += "<string><![CDATA[</dict><dict a='/>'>]]>" + std::string(pick(words)) + "</string>";
        } else if (kind == "integer") {
            // The disguises are no text, but for the whitespace.
            const std::string written = integer();
            const std::string_view disguise = pick(disguises);
            text_ += "<integer>" + written + std::string(disguise) + "</integer>";
            if (const auto fault =
                    integerFault(written + std::string(disguise == whitespace ? disguise : "")))
                expect(*fault);
        } else {
            text_ += "<" + kind + ">" + std::string(pick(words)) + std::string(pick(disguises)) + "</" +
                     kind + ">";
        }
    }

    /// Opens a dictionary or an array, crowded with attributes unless it is one of a run.
    void open(std::string_view element, bool crowded = true)
    {
        if (!open_.empty())
            key();
        text_ += "<" + std::string(element) + tagAttributes(element, crowded) + ">";
        open_.emplace_back(element);
        if (open_.size() > deepestNesting)
            expect("nests deeper");
    }

    /// Many levels at once, each opened by the same piece of markup.
    void run()
    {
        if (text_.size() > largestList)
            return;
        const int levels = runs[input_.ConsumeIntegralInRange<std::size_t>(0, runs.size() - 1)];
        const std::string_view element = input_.ConsumeBool() ? "dict" : "array";
        const std::string disguise(input_.ConsumeBool() ? pick(disguises) : "");
        for (int level = 0; level < levels; ++level) {
            text_ += disguise;
            open(element, false);
        }
    }

    void close()
    {
        text_ += "</" + open_.back() + ">";
        open_.pop_back();
        leaveScope();
    }

    void leaveScope()
    {
        namespacesInScope_ -= inScope_.back();
        inScope_.pop_back();
    }

    FuzzedDataProvider& input_;
    std::string text_;
    std::vector<std::string> open_;
    /// The namespaces of each tag still open, the list's own first.
    std::vector<int> inScope_;
    int namespacesInScope_ = 0;
    std::string_view givenTag_;
    int given_ = 0;
    bool givesB_ = false;
    bool sure_ = true;
    std::optional<std::string> problem_;
};

/// How deep the dictionaries of a read list nest, counted without recursion.
std::size_t depthOf(const engine::Dictionary& root)
{
    std::size_t deepest = 0;
    std::vector<std::pair<const engine::Dictionary*, std::size_t>> pending{{&root, 1}};
    while (!pending.empty()) {
        const auto [dictionary, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (const auto& [key, value] : *dictionary)
            if (value.dictionary())
                pending.emplace_back(value.dictionary(), depth + 1);
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    ListMaker maker(input);
    const std::string text = maker.make();

    int warnings = 0;
    std::string warning;
    engine::log::setSink([&](engine::log::Level, std::string_view line) {
        ++warnings;
        warning = line;
    });
    const auto read = engine::parsePropertyList(text, listName);
    engine::log::setSink({});

    if (read ? warnings != 0 : warnings != 1 || warning.find(listName) == std::string::npos)
        std::abort();
    if (read && depthOf(*read) > deepestNesting)
        std::abort();
    if (maker.sure() && read.has_value() == maker.problem().has_value())
        std::abort();
    if (maker.sure() && !read && warning.find(*maker.problem()) == std::string::npos)
        std::abort();
    return 0;
}
