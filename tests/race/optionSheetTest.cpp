/*
 * Follows the pause sheet from sliding in to each of its ways out: back to the race, a restart,
 * the selection screen or the menu. Tests tap the real buttons and run the host through the
 * slides, since the sheet ignores taps while it moves and the race stays frozen until it is gone.
 * The advertising banner, which goes up with the sheet, is followed through the log.
 */
#include "stillRoad.h"

#include "audio/audio.h"
#include "race/optionSheet.h"
#include "render/textureCache.h"
#include "screens/carMenu.h"
#include "screens/carSelect.h"

using namespace engine;

namespace {

class PauseSheet : public StillRoad {
protected:
    // A little longer than the slide itself, so the buttons react once it has passed.
    static constexpr float slide = 1.05F;

    void pause() { host->tap(*race->childNamed("pause")); }
    void open()
    {
        pause();
        host->run(slide);
    }

    static OptionSheet& sheet() { return *support::findInScene<OptionSheet>(); }
    static Sprite& button(std::string_view name)
    {
        return static_cast<Layout*>(sheet().childTagged(1))->sprite(name);
    }
    static bool shows(const Sprite& sprite, std::string_view file)
    {
        // Relies on the cache giving the same texture again for the same file, so that comparing
        // textures compares pictures.
        return textures().load(file) == sprite.texture();
    }
    bool isBannerUp() const
    {
        // Shows and hides pair up over the whole log, so the banner is up while there has been one
        // more show than hides.
        return host->log.count("ads: show banner") > host->log.count("ads: hide banner");
    }

    void restart()
    {
        // Keeps the old race alive past its scene. Otherwise the new one could be created at the
        // same address, and the comparison below would fail for no reason.
        const Ref<CarsRun> old = race;
        host->tap(button("pause_restart_cn"));
        host->run(slide + 0.1F);
        race = support::findInScene<CarsRun>();
        ASSERT_NE(race, old.get());
    }
};

TEST_F(PauseSheet, FreezesTheRaceUntilItHasSlidAway)
{
    start();
    car().body()->setVelocity({0, 100});
    pause();
    const Vec2 place = car().position();
    const Vec2 magnet = race->magnet1->position();
    const float time = race->result.time;
    EXPECT_FALSE(commonData().raceRunning);
    EXPECT_TRUE(isBannerUp());

    // Too early: the sheet is still sliding in.
    host->run(0.9F);
    host->tap(button("pause_return_cn"));
    host->run(2);
    // Had the early tap closed the sheet, the race would be running by now and the magnet would
    // follow the finger.
    host->press(magnet);
    host->drag(magnet + Vec2{50, 0});
    host->release(magnet);
    EXPECT_TRUE(isAt(race->magnet1->position(), magnet));

    // The flag and the banner change with the tap, but the car and the clock stand still until the
    // sheet has slid out.
    host->tap(button("pause_return_cn"));
    EXPECT_TRUE(commonData().raceRunning);
    EXPECT_FALSE(isBannerUp());
    // A second button tapped during the closing slide must do nothing, which is why the same race
    // is expected further down.
    host->tap(button("pause_restart_cn"));
    host->run(0.9F);
    EXPECT_TRUE(isAt(car().position(), place));
    EXPECT_EQ(race->result.time, time);

    host->run(0.5F);
    ASSERT_EQ(support::findInScene<CarsRun>(), race);
    EXPECT_FALSE(sheet().isVisible());
    // The car kept its velocity of 100 through the pause. Of the 1.4 s since the tap about 0.4 s
    // remain after the slide, enough for more than 30.
    EXPECT_GT(car().position().y, place.y + 30);

    pause();
    EXPECT_TRUE(race->parts.paused);
}

TEST_F(PauseSheet, ComesBackWhenTheGameIsLeftDuringItsClosingSlide)
{
    start();
    open();
    const Vec2 place = button("pause_return_cn").toWorld({});
    host->tap(button("pause_return_cn"));
    host->run(0.5F);
    // Leaving in mid-slide must cancel the closing: the sheet returns to the very place noted
    // while it was open, and can be closed again as usual.
    host->activity.enterBackground();
    host->activity.enterForeground();
    host->run(2);
    EXPECT_TRUE(race->parts.paused);
    EXPECT_TRUE(support::isShown(sheet()));
    EXPECT_TRUE(isAt(button("pause_return_cn").toWorld({}), place));

    host->tap(button("pause_return_cn"));
    host->run(slide);
    EXPECT_FALSE(race->parts.paused);
    EXPECT_FALSE(isBannerUp());
}

TEST_F(PauseSheet, CoversAnEnemysTorch)
{
    start();
    car().setPosition({700, 200});
    Sprite& enemy = put("Cinder", middle);
    host->run(0.5F);
    open();
    const Vec2 torch = enemy.children().front()->toWorld({});
    const Colour withTorch = host->pixel(torch);
    // If the torch were drawn over the sheet, hiding its enemy would change this pixel.
    enemy.setVisible(false);
    EXPECT_EQ(host->pixel(torch), withTorch);
}

TEST_F(PauseSheet, RestartsTheRaceAfresh)
{
    start();
    // Some damage first, as the 0 after the restart would otherwise prove nothing.
    race->setDamage(&car(), 10, true);
    open();
    restart();
    EXPECT_EQ(damageTo(car()), 0);
    EXPECT_FALSE(race->parts.paused);
    EXPECT_TRUE(commonData().raceRunning);
    EXPECT_FALSE(isBannerUp());
}

TEST_F(PauseSheet, LeavesARaceForTheSelectionScreen)
{
    start();
    open();
    host->tap(button("pause_menu_cn"));
    host->run(0.5F);
    // The banner outlasts the tap and is taken down only on the way to the selection screen.
    EXPECT_TRUE(isBannerUp());
    host->await<CarSelectLayer>();
    EXPECT_TRUE(host->log.contains("ads: hide banner"));
    EXPECT_FALSE(commonData().raceRunning);
}

TEST_F(PauseSheet, LeavesForTheMenuWhatWasStartedThere)
{
    start();
    // The flag has to survive a restart, since it decides both the picture on the exit button and
    // the screen that it leads to.
    commonData().lessonFromMenu = true;
    open();
    restart();
    open();
    EXPECT_TRUE(shows(button("pause_menu_cn"), "imgs/lesson_exit_en.png"));
    // A stand for the player's choice, which must be released on leaving for the menu.
    commonData().chosenFace = Sprite::create();
    host->tap(button("pause_menu_cn"));
    host->await<CarMenuLayer>();
    EXPECT_FALSE(commonData().chosenFace);
    EXPECT_FALSE(isBannerUp());
}

TEST_F(PauseSheet, SwitchesTheSoundForLaterRacesToo)
{
    start();
    open();
    host->tap(button("pause_sound_off"));
    EXPECT_EQ(audio().musicVolume(), 0);

    restart();
    open();
    // The button keeps its name whatever the sound does; only its picture tells the state. The
    // sheet of the new race must start with the picture for silence.
    EXPECT_TRUE(shows(button("pause_sound_off"), "imgs/pause_sound_on.png"));
    host->tap(button("pause_sound_off"));
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_TRUE(shows(button("pause_sound_off"), "imgs/pause_sound_off.png"));
}

} // namespace
