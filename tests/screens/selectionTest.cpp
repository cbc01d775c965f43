/*
 * Plays the car selection in a hosted game as a player would, then checks the texts in sight, the
 * store, the shared data and the log. A test first puts levels, points and settings in place,
 * enters the screen, and acts by tapping settings-based points or words that it can see. Places
 * and localised texts are looked up in the settings and string tables, so the checks follow a
 * changed layout or wording. Cards, effects and stage pictures change over several frames, so the
 * helpers let time run before the result is read. Checks that need another window shape or other
 * content start their game in a separate process.
 */
#include "boxes.h"
#include "foundation/designSpace.h"
#include "foundation/records.h"
#include "foundation/savedKeys.h"
#include "online/configuration.h"
#include "race/carsLesson.h"
#include "render/spriteFrameCache.h"
#include "render/textureCache.h"
#include "scene/clippingNode.h"
#include "screens/carMenu.h"
#include "screens/carSelect.h"
#include "screens/selectionHandOver.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace support;
using namespace testing;

// The order matches the cards and the level lists given to Selection: {1, 1, 0} owns Bolvane and
// Varno and leaves Quillet locked. A level list longer than this array would read past its end.
constexpr std::array drivers{"Bolvane", "Varno", "Quillet", "Pelko", "Taveri", "Vostrel", "Kestra"};

Vec2 placeOf(const std::string& prefix)
{
    return CommonFuncs::getSettingPoint(prefix + "_X", prefix + "_Y");
}

float setting(std::string_view key)
{
    return CommonFuncs::getSettingNumber(key);
}

std::string text(std::string_view key, int price = 0)
{
    return shownForm(fillFormat(CommonFuncs::getString("Select_Car", key, 256), {price}));
}

/// Those that are shown and lie on the screen, which the other cards' do not.
std::vector<Label*> labelsInSight()
{
    std::vector<Label*> labels;
    for (Node* node : findNodes(*stage().runningScene(), isShown)) {
        auto* label = dynamic_cast<Label*>(node);
        // The test is on the label's own origin, so a label that starts outside the screen and
        // reaches into it does not count.
        if (label && Rect{{}, designSize}.contains(label->toWorld({})))
            labels.push_back(label);
    }
    return labels;
}

std::vector<std::string> textsInSight()
{
    std::vector<std::string> texts;
    for (const Label* label : labelsInSight())
        texts.push_back(label->text());
    return texts;
}

/// The game with some cars owned and some points to spend, and the selection's buttons under the fingers.
struct Selection : GameHost {
    Selection(const std::vector<int>& levels, int points, const std::vector<SettingChange>& settings = {})
        : GameHost({.settings = settings})
    {
        // Cars beyond the end of the list get no entry: {1} saves a level for Bolvane alone.
        for (std::size_t car = 0; car < levels.size(); ++car)
            store().setInt(saved::carLevel(drivers[car]), levels[car]);
        commonData().setPoint(points);
    }

    void enter()
    {
        handOverToSelection(show());
        await<CarSelectLayer>();
    }

    // Negative counts tap the left arrow and positive ones the right, whose place is the left one
    // mirrored across the design width. The taps follow one another directly, and a single page
    // time is waited for after the last.
    void turnPage(int pages)
    {
        const Vec2 left = CommonFuncs::getSettingPoint("Arrow_Border_Dist", "Arrow_Y");
        for (int page = 0; page < std::abs(pages); ++page)
            tap(pages < 0 ? left : Vec2{designSize.width - left.x, left.y});
        run(setting("Turn_Page_Time") + 0.05F);
    }

    void tapText(const std::string& words)
    {
        const auto labels = labelsInSight();
        const auto found = std::ranges::find(labels, words, &Label::text);
        // The match is on the whole text, and the first label found wins. A failed assertion
        // leaves this helper but not the calling test, which goes on and reports its later checks
        // too.
        ASSERT_NE(found, labels.end()) << words << " is not in sight";
        tap(**found);
    }

    // The level is saved and the points are taken only when the conversation is over, so a test
    // that reads either must get past all three steps.
    void unlockAt(const std::string& price)
    {
        tapText(price);
        answerBox(*this);
        skipConversation(*this);
    }

    void openStages() { tap(placeOf("Start_Scene_Select") + Vec2{20, -20}); }
    // One setting gives the middle of the switch: hard lies to its left and easy to its right.
    void tapHard() { tap(placeOf("Hardness") - Vec2{20, 0}); }
    void tapEasy() { tap(placeOf("Hardness") + Vec2{20, 0}); }

    void stepStage(float step)
    {
        // The y axis points up, so a step of -1 taps the arrow above the stage picture and +1 the
        // one below it.
        tap({designCentre.x, setting("Scene_Y") - step * setting("Scene_Arrow_Dist")});
    }

    /// The badges that have faded in, wherever their stage's picture has slid to.
    std::size_t litBadges()
    {
        // Gives a fade time to end, as a badge counts only at the full opacity of 255. The
        // pictures are compared by texture identity, which relies on the cache handing out the
        // same texture for the same path.
        run(0.35F);
        const engine::Ref<Texture> badge = textures().load("backgrounds/cleared.png");
        const auto isLit = [&badge](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            return sprite && badge == sprite->texture() && sprite->opacity() == 255;
        };
        return findNodes(*stage().runningScene(), isLit).size();
    }
};

// Level 1 is the price of unlocking the driver, higher levels are prices of upgrades:
// price("Varno", 1, 3000) puts "3000P" on Varno's locked card.
SettingChange price(const std::string& driver, int level, int points)
{
    return {fmt::format("Car_Data_{}_Lv{}", driver, level), "Unlock_Point", static_cast<double>(points)};
}

TEST(Selection, AnUnlockIsRefusedOrCancelledForFreeAndPaidForAfterItsConversation)
{
    // One point short of the price, so that the first attempt is refused and setting exactly 3000
    // later is just enough.
    Selection game({1}, 2999, {price("Varno", 1, 3000), price("Varno", 2, 70)});
    game.enter();
    game.turnPage(1);
    // A locked card hides its name, title and figures behind question marks of different lengths,
    // so the counts show that each of them is covered.
    EXPECT_THAT(textsInSight(), AllOf(Contains("????").Times(3), Contains("?").Times(5), Contains("???")));

    game.openStages();
    EXPECT_EQ(answerBox(game), text("Locked_Car_Select"));
    game.tapText("3000P");
    EXPECT_EQ(answerBox(game), text("Unlock_Selected_Car_Failed", 3000));
    EXPECT_FALSE(isTalking());

    commonData().setPoint(3000);
    game.tapText("3000P");
    EXPECT_EQ(answerBox(game, "message_cancel"), text("Unlock_Selected_Car", 3000));
    EXPECT_FALSE(isTalking());

    game.tapText("3000P");
    answerBox(game);
    ASSERT_TRUE(isTalking());
    // While the conversation runs, nothing has been saved yet: neither the new level nor the
    // payment.
    EXPECT_EQ(store().getInt("Varno_Locker"), 0);
    EXPECT_EQ(store().getInt("MyPoint"), 3000);

    skipConversation(game);
    EXPECT_EQ(store().getInt("Varno_Locker"), 1);
    EXPECT_EQ(store().getInt("MyPoint"), 0);
    // Right after the conversation the card still hides the driver. The reveal needs up to two
    // effect times, after which no question marks may remain and the next price and the 0 points
    // left are in sight.
    EXPECT_THAT(textsInSight(), Contains("????"));
    game.run(2 * setting("Chara_Effect_Time") + 0.1F);
    EXPECT_THAT(textsInSight(), AllOf(IsSupersetOf({text("Varno_Kanji"), text("Varno_Title")}),
                                      IsSupersetOf({"70P", "0"}), Each(Not(StartsWith("?")))));

    game.tap(placeOf("Return"));
    game.await<CarMenuLayer>();
    game.step();
    EXPECT_TRUE(store().getBool("P002_New"));
    EXPECT_TRUE(store().getBool("hasNewHandbook"));
    EXPECT_THAT(game.log.problems(), IsEmpty());
}

TEST(Selection, UpgradesEndWithEachCarsLastLevelAndTheLastOfAllEarnsTheCollection)
{
    // Bolvane is two upgrades short of level 5. Pelko's level 1 is already his last, so it does
    // not hold back the collection.
    Selection game(
        {3, 5, 5, 1, 5, 5, 5}, 250,
        {price("Bolvane", 4, 100), price("Bolvane", 5, 200), {"Car_Data_Bolvane_Lv4", "HP", 777.0}});
    game.enter();
    game.tapText("100P");
    EXPECT_EQ(answerBox(game), text("Update_Selected_Car", 100));
    EXPECT_EQ(store().getInt("Bolvane_Locker"), 4);
    // The 777 is the HP set for level 4 and 150 is what remains of 250 points. "Lv.3" is in sight
    // because the level on show is not offered as a choice, so the card has moved on to level 4.
    EXPECT_THAT(textsInSight(), IsSupersetOf({"777", "150", "Lv.3"}));
    EXPECT_EQ(store().getString("Local_Achieve"), "");

    game.tapText("200P");
    EXPECT_EQ(answerBox(game), text("Update_Selected_Car_Failed", 200));
    EXPECT_EQ(store().getInt("Bolvane_Locker"), 4);

    // Five more than the price, so the 5 left over shows that the price was subtracted and not the
    // whole sum taken.
    commonData().setPoint(205);
    game.tapText("200P");
    answerBox(game);
    EXPECT_EQ(store().getInt("MyPoint"), 5);
    EXPECT_TRUE(gpg::localService().isUnlocked(configuration::achievements::carCollection));

    // With no level left to buy, a dash stands where the price was; tapping it on Pelko's card
    // below brings the message for a finished car.
    EXPECT_THAT(textsInSight(), Contains("-"));

    game.turnPage(3);
    game.tapText("-");
    EXPECT_EQ(answerBox(game), text("Updated_Car_Select"));
    EXPECT_EQ(store().getInt("Pelko_Locker"), 1);
}

TEST(Selection, TheArrowsWrapAtTheEndOfTheFirstGroupWithALockedDriver)
{
    Selection game(
        {1, 1, 0, 0, 1, 0, 1}, 10,
        {price("Quillet", 1, 10), {"Car_Select", "Car_Group_1", 3.0}, {"Car_Select", "Car_Group_2", 5.0}});
    game.enter();
    // Quillet is locked, so the cards wrap after the first group of three: Bolvane, Varno, Quillet
    // and back to Bolvane.
    game.turnPage(3);
    EXPECT_THAT(textsInSight(), Contains(text("Bolvane_Kanji")));

    game.turnPage(-1);
    game.unlockAt("10P");
    // Owning Quillet opens the second group, up to the fifth card. Two pages pass the locked Pelko
    // and reach Taveri, and one more wraps to Bolvane.
    game.turnPage(2);
    EXPECT_THAT(textsInSight(), Contains(text("Taveri_Kanji")));
    game.turnPage(1);
    EXPECT_THAT(textsInSight(), Contains(text("Bolvane_Kanji")));

    // With these two no driver is locked any more, and one page to the left of Bolvane is the last
    // of all seven, Kestra. The screen is entered anew after the store has changed.
    store().setInt("Pelko_Locker", 1);
    store().setInt("Vostrel_Locker", 1);
    game.enter();
    game.turnPage(-1);
    EXPECT_THAT(textsInSight(), Contains(text("Kestra_Kanji")));
}

TEST(Selection, HardModeIsLockedUntilTheEasyClearAndTheBadgeFollowsTheSwitch)
{
    Selection game({1}, 0);
    store().setInt("Ezzelby_Unlock_Hardness", 1);
    game.enter();
    game.openStages();
    // Easy is already chosen, so tapping it must not open a box.
    game.tapEasy();
    EXPECT_EQ(boxText(), "");
    game.tapHard();
    EXPECT_EQ(answerBox(game), text("Not_Unlocked_Hard"));
    EXPECT_THAT(textsInSight(), Contains(text("Ostrevant_Easy_Name")));
    EXPECT_EQ(game.litBadges(), 0);

    game.stepStage(-1);
    // Hard mode is unlocked for Ezzelby, so the stage comes up as hard although Ostrevant was
    // shown as easy. The badge belongs to the easy clear and lights up only after the switch.
    EXPECT_THAT(textsInSight(), IsSupersetOf({text("Ezzelby_Name"), text("Ezzelby_Hard_Name")}));
    EXPECT_EQ(game.litBadges(), 0);
    game.tapEasy();
    EXPECT_EQ(game.litBadges(), 1);

    // The panel hides the cards' arrows, and keeps its choice while it is closed.
    game.turnPage(1);
    // With the panel open, Return closes the panel and not the screen. Bolvane is still the card
    // in sight, which proves that the tap on the arrow's place turned no page.
    game.tap(placeOf("Return"));
    EXPECT_THAT(textsInSight(), AllOf(Contains(text("Bolvane_Kanji")), Not(Contains(text("Ezzelby_Name")))));
    game.openStages();
    EXPECT_THAT(textsInSight(), Contains(text("Ezzelby_Easy_Name")));

    game.tapHard();
    EXPECT_EQ(game.litBadges(), 0);
    game.stepStage(1);
    EXPECT_THAT(textsInSight(), Contains(text("Ostrevant_Easy_Name")));

    store().setInt("Ezzelby_Hard_Clear", 1);
    // Lands 5 units inside a corner of the small picture, whose lower edge is worked out as the
    // window's upper edge less the small height. It picks Ezzelby directly instead of stepping to
    // it.
    game.tap(Vec2{setting("Scene_Small_X") + 5,
                  setting("Scene_Y") + setting("Scene_Height") / 2 - setting("Scene_Small_Height_SAM") + 5});
    EXPECT_THAT(textsInSight(), Contains(text("Ezzelby_Hard_Name")));
    EXPECT_EQ(game.litBadges(), 1);
}

TEST(Selection, GoRacesOnceWithTheLevelOnShowAndTheChosenVariant)
{
    Selection game({4}, 0, {price("Bolvane", 5, 55)});
    store().setInt("Belkarra_Unlock_Hardness", 1);
    game.enter();
    const Vec2 go = placeOf("Go_Button");
    const Vec2 back = placeOf("Return");
    // The level on show can be lower than the owned one: choosing 2 of 4 takes "Lv.2" out of the
    // choices, and the price stays that of level 5.
    game.tapText("Lv.2");
    EXPECT_THAT(textsInSight(), AllOf(IsSupersetOf({"55P", "Lv.1", "Lv.4"}), Not(Contains("Lv.2"))));

    game.openStages();
    game.stepStage(1);
    commonData().addAchieve(configuration::achievements::trapped);
    commonData().lessonFromMenu = true;
    // Earlier taps may have played the same sound, so the log is emptied to count the sound of Go
    // alone.
    game.log.clear();
    // The second Go and both Returns come while the first Go is under way. They must neither start
    // a second race nor lead back to the menu.
    for (const Vec2 button : {go, go, back, back})
        game.tap(button);
    game.await<CarsRun>();

    const CommonData& data = commonData();
    EXPECT_EQ(game.log.count("se/ok_select.mp3"), 1);
    EXPECT_EQ(data.car.name.view(), "Bolvane");
    EXPECT_EQ(data.car.level, 2);
    EXPECT_EQ(data.stage.name.view(), "Belkarra");
    EXPECT_TRUE(data.stage.hardMode);
    EXPECT_FALSE(data.lessonFromMenu);
    EXPECT_GT(data.chosenFace->contentSize().width, 0);
    EXPECT_TRUE(gpg::localService().isUnlocked(configuration::achievements::trapped));
}

TEST(Selection, GoDuringARevealLeavesNoStepToRunBehindTheVeil)
{
    // With so short an effect, the reveal's remaining steps would fall due soon after Go is
    // tapped, and one that still ran would show up as a problem in the log.
    Selection game({1}, 10, {price("Varno", 1, 10), {"Car_Select", "Chara_Effect_Time", 0.1}});
    game.enter();
    game.turnPage(1);
    game.unlockAt("10P");
    game.openStages();
    game.tap(placeOf("Go_Button"));
    game.await<CarsRun>();

    EXPECT_EQ(commonData().car.name.view(), "Varno");
    // The easy variant is part of the stage's name, while a hard one, like Belkarra above, goes by
    // the plain name.
    EXPECT_EQ(commonData().stage.name.view(), "Ostrevant_Easy");
    EXPECT_FALSE(commonData().stage.hardMode);
    EXPECT_THAT(game.log.problems(), IsEmpty());
}

TEST(Selection, UnlockingPelkoLeadsToHisLesson)
{
    // The first three drivers are owned, so the arrows go past the first group and the third page
    // is Pelko.
    Selection game({1, 1, 1}, 25, {price("Pelko", 1, 10)});
    commonData().lessonFromMenu = true;
    game.enter();
    game.turnPage(3);
    game.unlockAt("10P");
    game.await<CarsLesson>();

    EXPECT_EQ(store().getInt("Pelko_Locker"), 1);
    EXPECT_EQ(store().getInt("MyPoint"), 15);
    EXPECT_EQ(commonData().lessonNumber, 2);
    EXPECT_FALSE(commonData().lessonFromMenu);
}

TEST(Selection, TheBannerComesWithEveryThirdVisitAndGoesWithTheScreen)
{
    Selection game({1}, 0, {{"Car_Select", "Ad_Apear_Time", 3.0}});
    store().setInt("selectCarTimes", 999);
    game.enter();
    // The default of -1 tells a saved 0 from a missing entry. The count of 999 is far past three
    // and still brings one banner and starts over, so the next visit saves 1 and shows none.
    EXPECT_EQ(store().getInt("selectCarTimes", -1), 0);
    EXPECT_EQ(game.log.count("ads: show banner"), 1);

    game.tap(placeOf("Return"));
    EXPECT_EQ(game.log.count("ads: hide banner"), 1);
    game.enter();
    EXPECT_EQ(store().getInt("selectCarTimes"), 1);
    EXPECT_EQ(game.log.count("ads: show"), 1);
}

TEST(Selection, OpensAndPagesWithMissingPicturesAndSenselessCounts)
{
    // Levels above and below the range meet counts of zero and a group of 1e9 cars. The screen
    // must still open, turn a page and name the missing picture, and a banner interval of 0 brings
    // no banner.
    Selection game({99, -4}, 0,
                   {{"Car_Select", "Select_Plist", "missing.plist"},
                    {"Car_Select", "Base_Corner", "missing.png"},
                    {"Car_Select", "Ad_Apear_Time", 0.0},
                    {"Car_Select", "Car_CNT", 2.0},
                    {"Car_Select", "Car_Group_1", 1e9},
                    {"Car_Select", "Car_Level_CNT", 0.0},
                    {"Car_Select", "Scene_CNT", 0.0},
                    {"Car_Select", "Dist_Rate", 0.0}});
    game.enter();
    game.turnPage(-1);
    EXPECT_THAT(textsInSight(), Contains("????"));
    EXPECT_THAT(game.log.problems(), Contains(HasSubstr("missing.png")));
    EXPECT_EQ(game.log.count("ads: show"), 0);
}

} // namespace

namespace {

/// The lowest and the highest point of a node's box in the design space.
std::pair<float, float> heightRange(const Node& node)
{
    // std::minmax returns references to the two temporaries here, so the result must become a pair
    // of values within this same statement; kept in an auto variable, it would dangle.
    return std::minmax(node.toWorld({}).y, node.toWorld({0, node.contentSize().height}).y);
}

std::vector<Sprite*> shownSprites(const std::function<bool(const Sprite&)>& test)
{
    std::vector<Sprite*> sprites;
    for (Node* node : findNodes(*stage().runningScene(), isShown)) {
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && test(*sprite))
            sprites.push_back(sprite);
    }
    return sprites;
}

void expectTheUpperArrowBelowTheHeading(int width, int height)
{
    GameHost game({.host = {.width = width, .height = height, .verbose = false}});
    handOverToSelection(game.show());
    game.await<CarSelectLayer>();
    game.tap(placeOf("Start_Scene_Select") + Vec2{20, -20});
    game.run(1);

    const SpriteFrame* headingFrame = spriteFrames().find(CommonFuncs::getSettingString("Stage_Name"));
    const auto headings =
        shownSprites([headingFrame](const Sprite& sprite) { return sprite.frame() == headingFrame; });
    const engine::Ref<Texture> arrowPicture = textures().load(CommonFuncs::getSettingString("Arrow_Name"));
    // Both arrows share one picture, and the upper one is told apart by being turned by 180
    // degrees.
    const auto upperArrows = shownSprites([&arrowPicture](const Sprite& sprite) {
        return sprite.texture() == arrowPicture && sprite.rotation() == 180;
    });
    ASSERT_EQ(headings.size(), 1U);
    ASSERT_EQ(upperArrows.size(), 1U);

    // The arrow pulses up to this scale.
    constexpr float widest = 1.04F;
    const Sprite& arrow = *upperArrows.front();
    // The position is the arrow's centre, so half of its largest height is added: a picture 100
    // high reaches 52 above it.
    const float arrowTop = arrow.position().y + arrow.contentSize().height * widest / 2;
    const auto [headingBottom, headingTop] = heightRange(*headings.front());
    EXPECT_GT(headingBottom, arrowTop);
    EXPECT_LE(headingTop, designSize.height);
}

} // namespace

TEST(Selection, TheStagePanelsUpperArrowStaysClearOfTheHeadingOnAScreenOfAnyShape)
{
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{2340, 1000}, {1280, 720}, {1024, 768}})
        EXPECT_TRUE(inOwnProcess([=] { expectTheUpperArrowBelowTheHeading(width, height); }))
            << width << " x " << height;
}

/// The stage pictures that hang in the panel's window, and how many of them have their picture, drawn the
/// window's width.
std::pair<std::size_t, std::size_t> picturedStages()
{
    const auto isWindow = [](Node& node) { return dynamic_cast<ClippingNode*>(&node) != nullptr; };
    const std::vector<Node*> windows = findNodes(*stage().runningScene(), isWindow);
    // Without exactly one window both counts are 0, which the callers' minimum of three stages
    // turns into a failure.
    if (windows.size() != 1)
        return {};
    const engine::Ref<Texture> badge = textures().load("backgrounds/cleared.png");
    std::pair<std::size_t, std::size_t> counted;
    for (const engine::Ref<Node>& list : windows[0]->children()) {
        for (const engine::Ref<Node>& child : list->children()) {
            const auto* picture = dynamic_cast<Sprite*>(child.get());
            if (!picture || picture->texture() == badge)
                continue;
            ++counted.first;
            const float width = picture->contentSize().width * picture->scaleX();
            // A sprite without a texture counts as a stage but not as pictured; with one, its
            // scaled width may differ from the window's by less than 1.
            counted.second += picture->texture() && std::abs(width - setting("Scene_Width")) < 1 ? 1 : 0;
        }
    }
    return counted;
}

TEST(Selection, TheStagePicturesComeOnlyOnceTheScreenBeforeHasGoneAndAreThereWhenThePanelOpens)
{
    Selection game({1}, 0);
    game.enter();
    // The screen before was let go at the end of the frame that brought the selection.
    const auto [stages, pictured] = picturedStages();
    // The minimum keeps the later comparison from passing on an empty list, where 0 pictured of 0
    // stages would look complete.
    EXPECT_GE(stages, 3U);
    EXPECT_EQ(pictured, 0U);
    game.openStages();
    EXPECT_EQ(picturedStages(), std::pair(stages, stages));
}

TEST(Selection, TheStagePicturesComeByThemselvesAfterTheScreenShows)
{
    Selection game({1}, 0);
    game.enter();
    game.run(1);
    const auto [stages, pictured] = picturedStages();
    EXPECT_GE(stages, 3U);
    EXPECT_EQ(pictured, stages);
}

// Every locked card greys its buttons with one program: one that cannot be made is tried and named once.
TEST(Selection, AGreyingProgramThatCannotBeMadeIsTriedAndNamedOnce)
{
    constexpr const char* shader = "shader/greyOut.fsh";
    const std::pair<std::optional<std::string>, std::string> sources[] = {
        {"void main() { oops }", "greyOut.fsh is faulty"},
        {std::nullopt, "greyOut.fsh\" is missing"},
    };
    for (const auto& [source, problem] : sources) {
        EXPECT_TRUE(inOwnProcess([&] {
            // Declared before the game, so the copied content is still there while the game is
            // being torn down.
            const ContentCopy content;
            if (source)
                content.write(shader, *source);
            else
                std::filesystem::remove(content.path() / shader);
            GameHost game({.host = {.assetFolder = content.path(), .verbose = false}});
            handOverToSelection(game.show());
            game.await<CarSelectLayer>();
            game.tap(CommonFuncs::getSettingPoint("Arrow_Border_Dist", "Arrow_Y"));
            game.run(setting("Turn_Page_Time") + 0.05F);
            EXPECT_EQ(game.log.count(problem), 1) << problem;
        })) << problem;
    }
}
