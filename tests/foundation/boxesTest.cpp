/*
 * Checks the modal message box and the conversation dialog by tapping on them as a player would.
 * The fixture writes its own text table, starts a host on that content and counts the touches that
 * get past a box to the scene. A box has to keep that count at zero while it is open, and to run
 * its callback once when it closes. The last test measures a speaker's portrait on windows of
 * several shapes.
 */
#include "core/files.h"
#include "foundation/carDialog.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "foundation/messageLayer.h"
#include "foundation/screenLayer.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// The portraits, in the order in which they came.
std::vector<Node*> portraitsIn(Node& root)
{
    return support::findNodes(root, [](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        return sprite && sprite->frame() && node.zOrder() == -1;
    });
}

/// A scene that counts the touches that reach it, with a text table of one script.
struct Boxes : testing::Test {
    Boxes()
    {
        content.write("string/string_EN.plist", R"(<plist><dict><key>Talk</key><dict>
            <key>1</key><string>Varno;1;2;0;Right; first</string>
            <key>2</key><string>Morvo;2;1;1;Left#a note</string>
            <key>3</key><string>Morvo;x;3;0;Alone</string>
            <key>4</key><string>;0;0;0;Nobody</string>
            <key>5</key><string>no separator</string>
            <key>6</key><string>Varno;1;2;0;Never</string></dict></dict></plist>)");
        files().addSearchPath("res/");
        CommonFuncs::initCommonFucsParams();
        // The count is raised before it is compared, so the scene claims every touch that gets
        // this far.
        swallowTouches(scene, [this] { return ++touchesBelow > 0; });
    }

    Node& named(std::string_view name)
    {
        // `at` throws if no node has the name, which fails the test instead of reading past the
        // end.
        return *support::findNodes(scene, [name](Node& node) { return node.name() == name; }).at(0);
    }

    std::vector<Node*> portraits() { return portraitsIn(scene); }

    // Has to precede the host, which takes its asset folder from here; it is also destroyed after
    // the host.
    support::ContentCopy content;
    support::HeadlessHost host{{.assetFolder = content.path()}};
    Scene& scene = host.show();
    int touchesBelow = 0;
    int callbacks = 0;
};

constexpr Vec2 corner{5, 5};

} // namespace

TEST_F(Boxes, AMessageIsModalAndRunsItsCallbackOnceWhenItHasClosed)
{
    MessageLayer* box = MessageLayer::create();
    scene.addChild(box);
    box->onOk = [this] { ++callbacks; };
    // A raw string, so the box receives a backslash and an n and has to turn them into a line
    // break itself.
    box->show(R"(Buy\nit?)", MessageLayer::Type::OkCancel);
    // Gives the box time to finish opening before it is tapped.
    host.run(0.6F);
    EXPECT_THAT(support::shownTexts(), ElementsAre("Buy\nit?"));

    host.tap(corner);
    host.tap(named("message_ok"));
    // A second tap while the box is closing must not run the callback again.
    host.tap(named("message_ok"));
    EXPECT_EQ(callbacks, 0);
    host.run(1.5F);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(touchesBelow, 0);
    host.tap(corner);
    EXPECT_EQ(touchesBelow, 1);

    box->onOk = [this] { ++callbacks; };
    box->show("Cancelled", MessageLayer::Type::OkCancel);
    host.run(0.6F);
    host.tap(named("message_cancel"));
    host.run(0.6F);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(callbacks, 1);
    // Cancel drops the callback without running it, so it cannot go off with a later message.
    EXPECT_FALSE(box->onOk);
}

TEST_F(Boxes, ANoticeHasOneCentredButtonAndSqueezesALongText)
{
    MessageLayer* box = MessageLayer::create();
    scene.addChild(box);
    // Taken before `show`, which moves the OK button to this midpoint when it is the only one.
    const Vec2 between = (named("message_ok").position() + named("message_cancel").position()) / 2;
    box->show(std::string(30, '\n'), MessageLayer::Type::Ok);
    host.run(0.6F);

    EXPECT_EQ(named("message_ok").position(), between);
    EXPECT_LT(support::findInScene<Label>()->scaleY(), 0.5F);
    // The button is not offered in this type of message, so a tap where it stands must leave the
    // box open.
    host.tap(named("message_cancel"));
    host.run(0.6F);
    EXPECT_TRUE(box->isVisible());
}

TEST_F(Boxes, AConversationSeatsItsSpeakersLineByLine)
{
    CharacterFactory factory;
    CarDialog* dialog = CarDialog::create();
    scene.addChild(dialog);
    dialog->factory = &factory;
    dialog->onClose = [this] { ++callbacks; };
    dialog->show("Talk");
    // Only the first four semicolons separate fields; the rest belong to the text.
    EXPECT_THAT(support::shownTexts(), ElementsAre("Right; first"));

    host.tap(corner);
    EXPECT_THAT(support::shownTexts(), ElementsAre("Left"));
    ASSERT_EQ(portraits().size(), 2U);
    // The speaker of the line before stays on the screen but is greyed while the other one talks.
    EXPECT_EQ(portraits()[0]->children().at(0)->displayedColour(), colours::grey);
    // A negative scale mirrors the portrait on the left.
    EXPECT_LT(portraits()[1]->scaleX(), 0);
    EXPECT_TRUE(named("talkLeft").isVisible() && !named("talkRight").isVisible());

    host.tap(corner);
    EXPECT_EQ(portraits().size(), 1U);
    EXPECT_TRUE(named("next").isVisible());

    host.tap(corner);
    EXPECT_TRUE(portraits().empty());
    EXPECT_FALSE(named("next").isVisible() || named("talkLeft").isVisible());

    // Moves on to the line without separators, which closes the dialog.
    host.tap(corner);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Boxes, AConversationCanBeSkippedAndAMissingOneClosesOnTheFirstTap)
{
    CarDialog* dialog = CarDialog::create();
    scene.addChild(dialog);
    dialog->onClose = [this] { ++callbacks; };
    // No factory has been set here, and the conversation can be opened and skipped all the same.
    dialog->show("Talk");
    host.tap(named("skip"));
    EXPECT_EQ(callbacks, 1);

    dialog->show("Missing");
    EXPECT_THAT(support::shownTexts(), ElementsAre(""));
    host.tap(corner);
    EXPECT_FALSE(dialog->isVisible());
    // Still 1: the callback was used up by the first conversation and does not run for the second.
    EXPECT_EQ(callbacks, 1);
}

namespace {

/// Where a speaker's portrait reaches on a window of this size: its lowest and its highest point.
std::pair<float, float> portraitReach(int width, int height)
{
    support::ContentCopy content;
    content.write("string/string_EN.plist", R"(<plist><dict><key>Talk</key><dict>
        <key>1</key><string>Morvo;2;1;1;Left</string></dict></dict></plist>)");
    // Lives for this call alone, so that each window size gets a host of its own.
    support::HeadlessHost host{{.assetFolder = content.path(), .width = width, .height = height}};
    files().addSearchPath("res/");
    CommonFuncs::initCommonFucsParams();
    Scene& scene = host.show();
    CharacterFactory factory;
    CarDialog* dialog = CarDialog::create();
    scene.addChild(dialog);
    dialog->factory = &factory;
    dialog->show("Talk");
    const Node& portrait = *portraitsIn(scene).at(0);
    // `std::minmax` returns references to these two temporaries. The declared return type copies
    // them in time; a deduced one would leave them dangling.
    return std::minmax(portrait.toWorld({}).y, portrait.toWorld({0, portrait.contentSize().height}).y);
}

} // namespace

TEST(Conversation, KeepsItsSpeakerWhollyOnAScreenOfAnyShape)
{
    // From wide to nearly square, about 2.34, 1.78 and 1.33 to 1.
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{2340, 1000}, {1280, 720}, {1024, 768}}) {
        const auto [lowest, highest] = portraitReach(width, height);
        EXPECT_GE(lowest, 0) << width << " x " << height;
        EXPECT_LE(highest, designSize.height) << width << " x " << height;
    }
}
