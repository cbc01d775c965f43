/*
 * Checks the background nodes that DabbinParts builds by BKType: the road strip, the title picture
 * and the plain covers. A test first sets the inputs in shared data, such as the stage and car
 * records, the scene name or the real screen width, and then inspects the node's textures,
 * positions or a rendered pixel. These inputs have to be in place before getCommonBackground is
 * called.
 */
#include "stillRoad.h"

#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "render/textureCache.h"

using namespace engine;
using BKType = DabbinParts::BKType;

namespace {

const Texture* textureOf(const Node& node)
{
    // The cast to a reference throws for a node that is no Sprite, so a wrong kind of child fails
    // the test.
    return dynamic_cast<const Sprite&>(node).texture();
}

TEST(Backgrounds, TheRoadIsTwoCopiesWithTheFirstPictureAtTheTop)
{
    support::GameHost host({.host = {.width = 1024, .height = 768}});
    commonData().stage.roadImageFormat = "backgrounds/road_ostrevant_%d.jpg";
    commonData().stage.roadImageCount = 2;
    DabbinParts parts;
    const Node* road = parts.getCommonBackground(BKType::Road);

    ASSERT_EQ(road->children().size(), 4U);
    float height = 0;
    int number = 2;
    // Children run from the bottom up, and 3 - number swaps 2 and 1: the pictures are 2, 1, 2, 1,
    // so picture 1 ends at the top. Half the total height is one copy.
    for (const Ref<Node>& stretch : road->children()) {
        const Ref<Texture> expected =
            textures().load(fmt::format("backgrounds/road_ostrevant_{}.jpg", number));
        EXPECT_EQ(textureOf(*stretch), expected.get());
        EXPECT_FLOAT_EQ(stretch->position().y, height);
        height += expected->size().height * 0.75F;
        number = 3 - number;
    }
    EXPECT_FLOAT_EQ(parts.halfRoadHeight, height / 2);
}

TEST(Backgrounds, TheTitlePictureSuitsTheScreenAndFillsIt)
{
    support::GameHost host;
    const std::map<float, const char*> variants{
        {4.0F / 3, "pad"}, {1.5F, "4s"}, {1.6F, "4s"}, {16.0F / 9, "6s"}};
    for (const auto& [aspect, variant] : variants) {
        CommonFuncs::realScreenWidth = aspect * CommonFuncs::realScreenHeight;
        const Node* picture = DabbinParts().getCommonBackground(BKType::Title);
        EXPECT_EQ(textureOf(*picture),
                  textures().load(fmt::format("backgrounds/start_menu_{}.jpg", variant)).get());
        EXPECT_TRUE(isAt(picture->scaledSize().centre(), designCentre));
    }
}

TEST(Backgrounds, ThePlainOnesCoverTheScreen)
{
    support::GameHost host({.settings = {{"carsRun", "Pelko_Line_Color", "(255,128,0)"}}});
    CommonFuncs::setSceneName("carsRun");
    commonData().car.name = "Pelko";
    const auto cornerOf = [&host](BKType type) {
        host.show().addChild(DabbinParts().getCommonBackground(type));
        return host.pixel({2200, 1235});
    };
    // The line colour comes out darkened to about 0.61: 255 gives 155 and 128 gives 78.
    EXPECT_TRUE(support::isNear(cornerOf(BKType::DriverColour), {155, 78, 0}));
    EXPECT_TRUE(support::isNear(cornerOf(BKType::Grey), {102, 102, 102}));
    EXPECT_FALSE(support::isNear(cornerOf(BKType::Starry), colours::black));
}

} // namespace
