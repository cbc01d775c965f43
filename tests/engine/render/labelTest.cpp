/*
 * Checks labels from line breaking up to finished pixels. The first test calls the layout function
 * directly and counts the letters in each line; the others put labels on the stage, change them
 * and measure what was drawn. The expected numbers rest on ideographs being square at the font
 * size, so the fixture links its font into place before a label is made.
 */
#include "drawingTest.h"

#include "render/renderer.h"
#include "scene/label.h"

using namespace engine;

namespace {

class Labels : public DrawingTest {
protected:
    /// The font that the game's own are cut from: its ideographs are exactly as wide as the font size.
    Labels()
    {
        std::filesystem::create_symlink("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                                        assets.path() / "font.ttf");
    }

    Label* addLabel(std::string_view text, float size = 40)
    {
        return add(Label::create(text, "font.ttf", size), {200, 150});
    }
};

} // namespace

TEST_F(Labels, WrapWhereTheirLanguageAllows)
{
    struct Case {
        const char* text;
        float width;
        std::vector<int> lettersInLines;
    };
    // At size 20 a width of 65 holds three ideographs. A full stop may not begin a line, so で
    // moves down with it and the split is 2 and 3; an opening quotation mark may not end one.
    // Width 0 means no wrapping, and width 1 still takes one letter a line.
    const Case cases[] = {
        {"go on   going", 60, {4, 5}}, {"one\n\ntwo", 0, {3, 3}},
        {"WWWWW", 45, {2, 2, 1}},      {"磁石で車を引く", 65, {3, 3, 1}},
        {"磁石で。車", 65, {2, 3}},    {"拖动，“磁铁”", 85, {3, 4}},
        {"車車", 1, {1, 1}},
    };
    for (const auto& [text, lineWidth, expected] : cases) {
        const TextLayout layout =
            layOutText(text, *stage().renderer().font("font.ttf"), {20, 24, {lineWidth, 0}});
        // Larger y is higher up, hence the descending order. A blank line has no letters and so no
        // entry here.
        std::map<float, int, std::greater<>> lines;
        for (const auto& letter : layout.letters)
            ++lines[letter.pen.y];
        std::vector<int> counts;
        counts.reserve(lines.size());
        for (const auto& line : lines)
            counts.push_back(line.second);
        EXPECT_EQ(counts, expected) << text;
    }
}

TEST_F(Labels, FollowEveryChangeInSizeAndPlace)
{
    Label* label = addLabel("国国\n国");
    EXPECT_EQ(label->contentSize(), (Size{80, 96}));
    label->setLineHeight(60);
    EXPECT_EQ(label->contentSize(), (Size{80, 120}));
    label->setText("国");
    EXPECT_NEAR((ink().centre() - Vec2{200, 150}).length(), 0, 2);

    // The box spans x 80 to 320, so a letter 40 wide centres at 100, 200 or 300. At a height of
    // 200 it spans y 50 to 250, and a line of 60 at the top centres at 250 - 30 = 220.
    label->setLineWidth(240);
    for (const auto& [alignment, x] :
         {std::pair{Alignment::Left, 100}, {Alignment::Centre, 200}, {Alignment::Right, 300}}) {
        label->setAlignment(alignment);
        EXPECT_NEAR(ink().centre().x, x, 2);
    }
    for (const auto& [alignment, y] :
         {std::pair{VerticalAlignment::Top, 220}, {VerticalAlignment::Centre, 150}}) {
        label->setBoxHeight(200, alignment);
        EXPECT_NEAR(ink().centre().y, y, 2);
    }
    EXPECT_EQ(label->contentSize(), (Size{240, 200}));
}

TEST_F(Labels, OutlinesSurroundTheLettersAndNeverCoverANeighbour)
{
    Label* label = addLabel("■■", 100);
    label->setTextColour(red);
    const Rect bare = ink();
    label->setOutline(blue, 40);
    EXPECT_NEAR(ink().size.height, bare.size.height + 80, 2);
    // Each outline is wide enough to reach into the other square, so red at 185 and 215 shows that
    // neither lies over a letter.
    expectPixels({{{bare.left() - 30, 150}, blue}, {{185, 150}, red}, {{215, 150}, red}, {{200, 150}, blue}});

    label->setColour({128, 128, 128});
    expectPixels({{{150, 150}, {128, 0, 0}}, {{200, 150}, {0, 0, 128}}});
    EXPECT_EQ(stage().renderer().drawCalls(), 1);
}

TEST_F(Labels, StayCrispWhenEnlarged)
{
    addLabel("■", 10)->setScale(20);
    const Rect square = ink();
    expectPixels({{{square.left() + 2, 150}, white}, {{200, square.top() - 3}, white}});
}

TEST_F(Labels, SurviveTheAtlasFillingUp)
{
    addLabel("Lodestone");
    const Image before = host.picture();
    const int generation = stage().renderer().glyphs().generation();

    // More than even an empty atlas holds at this size.
    Label* giant = addLabel("一二三四五六七八九十百千万億円年月日火水木金土曜磁石車道走止国園遊星雲", 500);
    EXPECT_GT(ink().size.height, 200);
    EXPECT_GT(stage().renderer().glyphs().generation(), generation);
    giant->removeFromParent();

    // The atlas has moved to a new generation, so the small label must fetch its glyphs afresh to
    // look as before.
    EXPECT_TRUE(std::ranges::equal(host.picture().pixels, before.pixels,
                                   [](Colour a, Colour b) { return support::isNear(a, b); }));
}

TEST_F(Labels, WithDamagedFontsOrAbsurdSizesStayEmpty)
{
    assets.write("damaged.ttf", "OTTO and nothing else");
    for (const char* file : {"missing.ttf", "damaged.ttf"}) {
        add(Label::create("text", file, 40), {200, 150})->setText("other");
        EXPECT_TRUE(host.log.contains(file));
    }
    for (const float size : {0.0F, -20.0F, 1e9F, NAN})
        addLabel("text", size)->setOutline(red, 3);
    EXPECT_EQ(ink(), Rect{});

    // The byte 0xFF cannot occur in UTF-8, yet the square before it must still be drawn.
    Label* label = addLabel("■\xFF", 4000);
    label->setOutline(red, 1 << 30);
    label->setLineWidth(NAN);
    label->setLineHeight(-1);
    label->setBoxHeight(INFINITY, VerticalAlignment::Centre);
    EXPECT_NE(ink(), Rect{});
    for (const float scale : {0.0F, 1e30F}) {
        label->setScale(scale);
        host.picture();
    }
}
