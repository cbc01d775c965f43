/*
 * Tests the local game service by itself with a small catalogue: what it saves in its folder, the
 * thread it calls back on, and the screens it draws over the game. The screen tests share a
 * fixture with a shown scene, and judge by the texts on show and by single pixels.
 */
#include "gameService/gameServices.h"
#include "gameService/localService.h"
#include "scene/colourLayer.h"
#include "scene/label.h"
#include "support/headlessHost.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace gpg;
using namespace support;
using namespace testing;

Catalogue smallCatalogue()
{
    return {"fonts/A-OTF-ShinGoPr6N-Ultra.ttf",
            "Tap",
            {"Feats", {{"first", "First", "Do it"}, {"second", "Second", "Do it again"}}},
            {"Boards", {{"far", "Far", "How far", "m"}, {"high", "High", "How high", "ft"}}}};
}

TEST(GameService, KeepsUnlocksAndOnlyTheBestScoreAcrossRestarts)
{
    // One more than a signed 64-bit number can hold, so a signed comparison would take it for
    // negative. Compared as text, the later 95 would beat it too, since 9223372036854775808 has a
    // 2 where 95 has a 5.
    constexpr std::uint64_t huge = 1ULL << 63;
    const TemporaryFolder folder;
    {
        // The block ends the first service before the second opens the same folder, which makes
        // this a restart.
        LocalService service(folder.path(), smallCatalogue);
        service.unlock("first");
        for (const std::uint64_t score : {std::uint64_t{9}, huge, std::uint64_t{95}})
            service.submitScore("far", score);
    }
    const LocalService service(folder.path(), smallCatalogue);
    EXPECT_TRUE(service.isUnlocked("first"));
    EXPECT_FALSE(service.isUnlocked("second"));
    EXPECT_EQ(service.bestScore("far"), huge);
    EXPECT_EQ(service.bestScore("high"), std::nullopt);
}

TEST(GameService, CallsBackOnItsOwnThreadAndMayBeOutlivedByTheGame)
{
    const TemporaryFolder folder;
    std::vector<std::thread::id> threads;
    GameServices::Builder builder;
    builder.SetOnAuthActionFinished([&threads](auto...) { threads.push_back(std::this_thread::get_id()); });
    // With no service alive there is nothing to connect to, so the builder returns null.
    EXPECT_EQ(builder.Create({}), nullptr);

    std::optional<LocalService> service(std::in_place, folder.path(), smallCatalogue);
    const std::unique_ptr<GameServices> game = builder.Create({});
    game->StartAuthorizationUI();
    EXPECT_TRUE(game->IsAuthorized());

    // The callback fills the vector from the service's thread without a lock, so the service is
    // ended before the vector is read. The game object stays behind, and its calls must then do
    // nothing.
    service.reset();
    EXPECT_THAT(threads, ElementsAre(Ne(std::this_thread::get_id())));
    game->StartAuthorizationUI();
    game->Achievements().Unlock("first");
    EXPECT_FALSE(game->IsAuthorized());
}

class ServiceScreen : public Test {
protected:
    /// Of the row just before its name begins.
    int brightnessBeside(std::string_view name)
    {
        // Taking element 0 with at throws when no label bears the name, so a missing row fails the
        // test instead of reading a stray pixel.
        const Node* label = findNodes(scene, [name](Node& node) {
                                const auto* text = dynamic_cast<Label*>(&node);
                                return text && text->text() == name;
                            }).at(0);
        return host.pixel(label->toWorld({-8, 0})).g;
    }

    HeadlessHost host;
    Scene& scene = host.show();
    LocalService service{store().folder(), smallCatalogue};
};

TEST_F(ServiceScreen, DimsTheGameLightsWhatIsEarnedAndTakesTheTapThatClosesIt)
{
    constexpr Vec2 corner{20, 20};
    int gameTouches = 0;
    Node* game = ColourLayer::create(colours::white);
    game->addTouchListener({.began = [&gameTouches](const Touch&) { return ++gameTouches > 0; }});
    // White, so that dimming shows, and high in the order, so that the service's screen must reach
    // above whatever the game puts on top.
    scene.addChild(game, 1000);

    service.unlock("second");
    service.showAchievements();
    // Asked for twice, the screen must still close with the single tap below, which leaves the
    // corner white again.
    service.showAchievements();
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Feats", "1 / 2", "Do it again", "Tap"}));
    EXPECT_LT(host.pixel(corner).g, 100);
    EXPECT_GT(brightnessBeside("Second"), brightnessBeside("First") + 100);

    host.tap(corner);
    EXPECT_TRUE(isNear(host.pixel(corner), colours::white));
    EXPECT_EQ(gameTouches, 0);
}

TEST_F(ServiceScreen, ListsEveryBoardOrTheOneAskedFor)
{
    service.submitScore("high", 1'002'030);
    service.showLeaderboards({});
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Far", "-", "High", "1,002,030 ft"}));
    service.showLeaderboards("far");
    EXPECT_THAT(shownTexts(), AllOf(Contains("Far"), Not(Contains("High"))));
}

} // namespace
