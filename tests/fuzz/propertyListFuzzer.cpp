// Builds property lists from the fuzzer's bytes and reads them: well-formed lists, some nested far past the
// limit, dressed in what hides tags from a careless reader (quoted attributes, document types with entity
// values, instructions, comments, character data), and now and then damaged. A well-formed list must be read
// exactly when it nests no deeper than the limit, and a refused one is named in one warning.

#include "core/log.h"
#include "core/propertyList.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t deepestNesting = 32;
constexpr std::string_view listName = "fuzzed.plist";

/// Runs of this many openings at once reach the limit, and the depths that ran the stack out.
constexpr std::array<int, 6> runs{31, 32, 40, 1'000, 50'000, 300'000};
constexpr std::size_t largestList = 16 << 20;

/// Text that reads as itself in markup, or as one of these characters.
constexpr std::array<std::string_view, 16> words{
    "a",      "12.5",   " +3 ",   "-0x10", "1e300", "nan",  "磁石", "&amp;", "&lt;/dict&gt;",
    "&#x41;", "&#233;", "]]&gt;", "/&gt;", "\"'",   "\n\t", ""};

/// Markup that holds no tags whatever it says.
constexpr std::array<std::string_view, 8> disguises{"<!-- </dict></array> -->", "<!-- <dict><array> -->",
                                                    "<?x </dict> ?>",           "<?x a=\"?>",
                                                    "<?x <dict a='/>' ?>",      "<!---->",
                                                    "<?x ]]> </array> ?>",      "\n  \t"};

/// Attributes whose values hold what ends or empties a tag for a reader that ignores quotes.
constexpr std::array<std::string_view, 6> attributes{
    R"( a="/>")", " a='/>'", R"( a=">" b='>')", R"( a="&lt;/dict&gt;")", R"( version="1.0")", " a='\"'"};

/// Document types whose internal subsets hold brackets, quotes and tags in their values, and whether a list
/// after one is read: the reader looks up no entity, so a parameter entity is damage to it.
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

/// What damages a list, and leaves no promise about whether it is read.
constexpr std::array<std::string_view, 10> damage{
    "</dict>", "<dict>", "</array>", "<key>k</key>", "&c;", "&undefined;", "<", "]]>", "<string>", "\xff"};

class ListMaker {
public:
    explicit ListMaker(FuzzedDataProvider& input) : input_(input) {}

    std::string make()
    {
        if (input_.ConsumeBool())
            text_ += R"(<?xml version="1.0" encoding="UTF-8"?>)";
        if (input_.ConsumeBool()) {
            const auto& [type, readable] = pick(documentTypes);
            text_ += type;
            readable_ = readable_ && readable;
        }
        text_ += "<plist" + std::string(input_.ConsumeBool() ? pick(attributes) : "") + ">";
        open("dict");
        while (!open_.empty() && input_.remaining_bytes() > 0)
            step();
        while (!open_.empty())
            close();
        text_ += "</plist>";
        if (input_.ConsumeBool())
            text_ += pick(disguises);
        return std::move(text_);
    }

    bool readable() const { return readable_; }
    std::size_t deepest() const { return deepest_; }

private:
    enum class Step { Entry, Open, Run, Close, Disguise, Damage, Cut, count };

    template <class List>
    const typename List::value_type& pick(const List& list)
    {
        return list[input_.ConsumeIntegralInRange<std::size_t>(0, list.size() - 1)];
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
                readable_ = false;
                text_ += pick(damage);
            }
            return;
        case Step::Cut:
            if (input_.ConsumeIntegralInRange(0, 15) == 0) {
                readable_ = false;
                text_.resize(input_.ConsumeIntegralInRange<std::size_t>(0, text_.size()));
            }
            return;
        case Step::count:
            return;
        }
    }

    bool inDictionary() const { return open_.back() == "dict"; }

    void key()
    {
        if (inDictionary())
            text_ += "<key>" + std::string(pick(words)) + "</key>";
    }

    void entry()
    {
        key();
        constexpr std::array<std::string_view, 8> kinds{"string", "integer", "real", "true",
                                                        "false",  "data",    "date", "cdata"};
        const std::string kind(pick(kinds));
        if (kind == "true" || kind == "false")
            text_ += "<" + kind + "/>";
        else if (kind == "cdata")
            text_ += "<string><![CDATA[</dict><dict a='/>'>]]>" + std::string(pick(words)) + "</string>";
        else
            text_ += "<" + kind + ">" + std::string(pick(words)) + std::string(pick(disguises)) + "</" +
                     kind + ">";
    }

    void open(std::string_view element)
    {
        if (!open_.empty())
            key();
        text_ += "<" + std::string(element) + std::string(input_.ConsumeBool() ? pick(attributes) : "") + ">";
        open_.emplace_back(element);
        deepest_ = std::max(deepest_, open_.size());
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
            open(element);
        }
    }

    void close()
    {
        text_ += "</" + open_.back() + ">";
        open_.pop_back();
    }

    FuzzedDataProvider& input_;
    std::string text_;
    std::vector<std::string> open_;
    std::size_t deepest_ = 0;
    bool readable_ = true;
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
    bool named = true;
    engine::log::setSink([&](engine::log::Level, std::string_view line) {
        ++warnings;
        named = named && line.find(listName) != std::string_view::npos;
    });
    const auto read = engine::parsePropertyList(text, listName);
    engine::log::setSink({});

    if (read ? warnings != 0 : warnings != 1 || !named)
        std::abort();
    if (read && depthOf(*read) > deepestNesting)
        std::abort();
    if (maker.readable() && read.has_value() != (maker.deepest() <= deepestNesting))
        std::abort();
    return 0;
}
