/*
 * Loads layouts from JSON that each test writes: first a sound one, checked by pixels and lookups,
 * then damaged ones that must still give a usable layout and a log entry.
 */
#include "drawingTest.h"

#include "scene/layout.h"

using namespace engine;

namespace {

using Layouts = DrawingTest;

} // namespace

TEST_F(Layouts, PlacePicturesBlocksAndEmptyNodes)
{
    assets.writePicture("flag.png", halves(red, green));
    assets.write("screen.csb", R"({"size": [400, 200], "nodes": [
        {"name": "flag", "picture": "flag.png", "position": [50, 50], "rotation": 180, "scale": [2, 1], "z": 1},
        {"colour": [0, 0, 255, 255], "size": [100, 60], "position": [50, 50]},
        {"colour": [255, 255, 255, 255], "size": [400, 200], "position": [0, 0], "visible": false},
        {"name": "area", "size": [30, 40], "anchor": [0, 1], "position": [200, 100]}]})");
    Layout* layout = add(Layout::load("screen.csb"));

    // The flag comes first in the file but has z 1, so it covers the blue block, and half a turn
    // puts its green half on top. The area hangs from its top left corner at y 100, so its origin
    // is at 100 - 40 = 60.
    expectPixels({{{65, 55}, green}, {{65, 45}, red}, {{5, 25}, blue}, {{105, 50}, black}});
    EXPECT_EQ(layout->contentSize(), (Size{400, 200}));
    EXPECT_EQ(layout->child("area").toWorld({}), (Vec2{200, 60}));
    EXPECT_EQ(layout->sprite("flag").scaledSize(), (Size{40, 20}));
    EXPECT_THAT(host.log.problems(), testing::IsEmpty());

    Sprite& standIn = layout->sprite("area");
    EXPECT_EQ(&layout->sprite("area"), &standIn);
    EXPECT_FALSE(stage().visibleRect().contains(layout->child("absent").position()));
    EXPECT_TRUE(host.log.contains("absent"));
}

TEST_F(Layouts, DamageIsNamedAndSurvived)
{
    // Deep enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep(200000, '[');
    for (const std::string_view text :
         {"", "[]", R"({"nodes": 3})", R"({"nodes": [1]})", R"({"nodes": [{"na)", deep.c_str()}) {
        host.log.clear();
        assets.write("bad.csb", text);
        const Layout* layout = Layout::load("bad.csb");
        EXPECT_TRUE(layout->children().empty());
        EXPECT_EQ(layout->contentSize(), (Size{width, height}));
        EXPECT_TRUE(host.log.contains("bad.csb"));
    }

    assets.write("odd.csb", R"({"nodes": [{"name": "kept", "picture": "gone.png", "position": [1],
                                           "scale": ["a", 2], "z": 1e300, "visible": 0}]})");
    Layout* layout = Layout::load("odd.csb");
    // One bad number discards the whole pair, so the good 2 is not used either.
    EXPECT_EQ(layout->sprite("kept").scaleY(), 1);
    EXPECT_EQ(host.log.count("odd.csb"), 4);
    EXPECT_TRUE(host.log.contains("gone.png"));
}
