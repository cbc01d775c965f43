#include "scene/layout.h"

#include "core/files.h"
#include "core/log.h"
#include "core/numbers.h"
#include "scene/colourLayer.h"
#include "scene/stage.h"

#include <rapidjson/document.h>

namespace engine {
namespace {

using Json = rapidjson::Value;

/// Reads the keys of one JSON object. A value of the wrong kind is logged and counts as absent.
class Fields {
public:
    Fields(const Json& object, std::string_view file) : object_(object), file_(file) {}

    template <class T>
    std::optional<T> get(const char* key) const
    {
        // FindMember() needs an object, which nodesOf() has made sure of for the document and each
        // of its nodes. An absent key is not logged, since it is a normal case.
        const auto member = object_.FindMember(key);
        if (member == object_.MemberEnd())
            return std::nullopt;
        T result{};
        if (read(member->value, result))
            return result;
        log::warning("The layout {} has a damaged \"{}\"", file_, key);
        return std::nullopt;
    }

private:
    static bool read(const Json& json, bool& result)
    {
        result = json.IsTrue();
        return json.IsBool();
    }

    static bool read(const Json& json, std::string& result)
    {
        result = json.IsString() ? json.GetString() : "";
        return json.IsString();
    }

    static bool read(const Json& json, float& result)
    {
        constexpr double largest = 1e6;
        // The range is checked on the double, because a number such as 1e300 has no float to turn
        // into.
        const bool sound = json.IsNumber() && std::abs(json.GetDouble()) <= largest;
        result = sound ? json.GetFloat() : 0;
        return sound;
    }

    static bool read(const Json& json, std::uint8_t& result)
    {
        result = json.IsNumber() ? toByte(json.GetDouble()) : 0;
        return json.IsNumber();
    }

    template <class... Parts>
    static bool readList(const Json& json, Parts&... parts)
    {
        rapidjson::SizeType next = 0;
        // The length is checked before any element is touched, and reading stops at the first bad
        // one. For a point, [10, 20] is read, while [10] and [10, "a"] are refused as a whole. A
        // colour needs all four channels.
        return json.IsArray() && json.Size() == sizeof...(parts) && (read(json[next++], parts) && ...);
    }

    static bool read(const Json& json, Vec2& point) { return readList(json, point.x, point.y); }
    static bool read(const Json& json, Size& size) { return readList(json, size.width, size.height); }
    static bool read(const Json& json, Colour& c) { return readList(json, c.r, c.g, c.b, c.a); }

    // Both members are borrowed, so the document and the file's name have to outlive this object.
    const Json& object_;
    std::string_view file_;
};

Node* makeNode(const Fields& fields)
{
    // A picture wins over a colour, and "size" is not read for it.
    if (const auto picture = fields.get<std::string>("picture")) {
        Sprite* sprite = Sprite::create();
        sprite->setPicture(*picture);
        return sprite;
    }
    const auto colour = fields.get<Colour>("colour");
    Node* node = colour ? ColourLayer::create(*colour) : Node::create();
    // A colour block is a Layer, which starts out placed by its corner. Here each node is placed
    // by its anchor.
    node->setIgnoresAnchor(false);
    // This also replaces the screen size a colour layer starts with, so a block without a "size"
    // does not fill the screen.
    node->setContentSize(fields.get<Size>("size").value_or(Size{}));
    return node;
}

void addNode(Layout& layout, const Fields& fields)
{
    Node* node = makeNode(fields);
    const Vec2 scale = fields.get<Vec2>("scale").value_or(Vec2{1, 1});
    node->setName(fields.get<std::string>("name").value_or(""));
    node->setPosition(fields.get<Vec2>("position").value_or(Vec2{}));
    node->setAnchor(fields.get<Vec2>("anchor").value_or(Vec2{0.5F, 0.5F}));
    node->setScale(scale.x, scale.y);
    node->setRotation(fields.get<float>("rotation").value_or(0));
    node->setVisible(fields.get<bool>("visible").value_or(true));
    // Nodes with an equal "z" are drawn in the order of the file, because Node sorts its children
    // stably.
    layout.addChild(node, toInt(fields.get<float>("z").value_or(0)));
}

/// Null unless the document lists nodes and nothing else.
const Json* nodesOf(const rapidjson::Document& document)
{
    if (document.HasParseError() || !document.IsObject())
        return nullptr;
    const auto nodes = document.FindMember("nodes");
    if (nodes == document.MemberEnd() || !nodes->value.IsArray())
        return nullptr;
    // One entry that is no object condemns the whole list, since Fields could not look for members
    // in it.
    const bool sound = std::all_of(nodes->value.Begin(), nodes->value.End(), std::mem_fn(&Json::IsObject));
    return sound ? &nodes->value : nullptr;
}

} // namespace

Layout* Layout::load(std::string_view file)
{
    auto* layout = make<Layout>();
    layout->file_ = file;
    // Set before anything can fail, as the early returns hand out the layout as it stands.
    layout->setContentSize(stage().visibleRect().size);
    const auto text = files().read(file);
    if (!text)
        return layout;

    rapidjson::Document document;
    // The iterative parser keeps its state on the heap. The default one recurses, and deep nesting
    // could exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text->c_str());
    const Json* nodes = nodesOf(document);
    if (!nodes) {
        log::warning("The layout {} is damaged", file);
        return layout;
    }
    layout->setContentSize(Fields(document, file).get<Size>("size").value_or(layout->contentSize()));
    for (const Json& node : nodes->GetArray())
        addNode(*layout, {node, file});
    return layout;
}

Node& Layout::child(std::string_view name)
{
    Node* found = childNamed(name);
    return found ? *found : addStandIn(name);
}

Sprite& Layout::sprite(std::string_view name)
{
    // Goes on past a node that has the name but is no sprite, whereas childNamed() stops at the
    // first match.
    for (const Ref<Node>& node : children()) {
        if (auto* found = node->name() == name ? dynamic_cast<Sprite*>(node.get()) : nullptr)
            return *found;
    }
    return addStandIn(name);
}

Sprite& Layout::addStandIn(std::string_view name)
{
    constexpr Vec2 offScreen{-10000, -10000};
    log::warning("The layout {} lacks its \"{}\"", file_, name);
    Sprite* standIn = Sprite::create();
    standIn->setName(name);
    // Not 0, so that a caller can divide by the size.
    standIn->setContentSize({1, 1});
    standIn->setPosition(offScreen);
    addChild(standIn);
    return *standIn;
}

} // namespace engine
