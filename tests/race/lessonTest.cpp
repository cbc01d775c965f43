/*
 * Plays the scripted driving lessons from the first dialog to the screen that follows, with
 * failures and retries. Lesson opens a host with set times and loads the lesson scene; its helpers
 * then alternate between tapping through dialogs and doing what a step asks: putting both magnets
 * on their circles, holding the car still or letting traffic by. A dialog that opens is the sign
 * that a step has ended, and currentStep and the retry count tell whether it was passed. The
 * script has to be heard before a step is tried.
 */
#include "openRoad.h"

#include "core/store.h"
#include "foundation/savedKeys.h"
#include "race/carsLesson.h"
#include "render/spriteFrameCache.h"
#include "screens/carMenu.h"
#include "screens/carSelect.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

class Lesson : public OpenRoad {
protected:
    static constexpr int firstCircles = 1;
    static constexpr int parking = 5;
    static constexpr int traffic = 7;

    void open(int number, std::vector<support::SettingChange> changes = {}, bool withPelko = false)
    {
        changes.insert(changes.begin(), {{"carLesson", "Magnet_Judge_Time", 1.0},
                                         {"carLesson", "Text_Run_Time", 0.5},
                                         {"carLesson", "Car_Pos_Keep_Time", 0.5}});
        host.emplace(support::GameOptions{.settings = changes});
        host->show();
        // Level 1 or 0 decides whether the player has Pelko. The lesson plans its steps by this
        // when it is created, so the level is stored once the host exists and before the scene
        // loads.
        store().setInt(saved::carLevel(CarsLesson::fairyDriver), withPelko ? 1 : 0);
        commonData().lessonNumber = number;
        commonData().lessonFromMenu = number == 1;
        CarsLesson::loadTextures([] { stage().replaceScene(CarsLesson::createScene()); });
        race = lesson = &host->await<CarsLesson>();
        host->run(0.05F);
    }

    bool isTalking() const { return lesson->dialog->isVisible(); }
    // Counts the log lines left by reading the retry text, so it depends on their exact wording.
    int retries() const { return host->log.count("get string Lesson_Retry : 1"); }

    /// Taps through one script.
    void listen()
    {
        ASSERT_TRUE(isTalking());
        while (isTalking()) {
            host->press({middle.x, 1000});
            host->release({middle.x, 1000});
        }
        host->run(0.05F);
    }

    void dragTo(const Node& magnet, Vec2 place)
    {
        host->press(magnet.position());
        host->drag(place);
        host->release(place);
        host->step();
    }

    void reachBothCircles()
    {
        dragTo(*lesson->magnet1, lesson->leftCircle->position());
        dragTo(*lesson->magnet2, lesson->rightCircle->position());
    }

    bool talksWithin(float seconds)
    {
        return host->runUntil([this] { return isTalking(); }, seconds);
    }

    void holdCarAt(Vec2 place, float seconds)
    {
        // The car is put back with no velocity each time the condition is tried, so that magnets
        // and physics cannot carry it off. The wait ends early once a script opens.
        host->runUntil(
            [=, this] {
                car().setPosition(place);
                car().body()->setVelocity({});
                return isTalking();
            },
            seconds);
    }

    /// Passes the first lesson's steps up to this one, and hears its script.
    void passStepsUpTo(int step)
    {
        // One script can follow another, so a dialog still open after listen goes back to it
        // through continue. Otherwise the step is carried out and its dialog awaited, then heard
        // in the loop's increment. At the end the wanted step is waiting for the player and no
        // dialog is open.
        for (listen(); lesson->currentStep < step || isTalking(); listen()) {
            if (isTalking())
                continue;
            if (lesson->currentStep == parking)
                holdCarAt(lesson->leftCircle->position(), 1);
            else
                reachBothCircles();
            ASSERT_TRUE(talksWithin(1));
            ASSERT_EQ(retries(), 0);
        }
    }

    /// Takes the traffic out of the way as it comes.
    void letTrafficBy()
    {
        ASSERT_TRUE(host->runUntil([this] {
            for (Node* enemy : enemies())
                enemy->setPosition({middle.x, -999});
            return isTalking();
        }));
    }

    /// The failure has led to one retry, after which the same step is tried with a whole car on a clear road.
    void expectRetry(int step)
    {
        const int before = retries();
        // Two more seconds must bring no second retry for the same failure. failures_ runs through
        // the whole test, so the comparison shows one new retry since the last call.
        host->run(2);
        EXPECT_EQ(retries(), before);
        EXPECT_EQ(before, ++failures_);
        EXPECT_THAT(enemies(), IsEmpty());
        EXPECT_THAT(race->allCars, SizeIs(1));
        EXPECT_EQ(explosions(), 0);
        // First the words about the failure, then the step's own script again.
        listen();
        listen();
        EXPECT_EQ(lesson->currentStep, step);
        EXPECT_EQ(damageTo(car()), 0);
        EXPECT_NE(car().body(), nullptr);
    }

    CarsLesson* lesson = nullptr;

private:
    int failures_ = 0;
};

TEST_F(Lesson, TheFirstLeadsThroughItsStepsToTheMenu)
{
    open(1);
    EXPECT_EQ(lesson->stepEnd, 9);
    passStepsUpTo(traffic);
    EXPECT_FALSE(lesson->leftCircle->isVisible());
    letTrafficBy();
    EXPECT_EQ(host->log.count("new car in"), 25);

    // The game comes back to the front in the frame that ends the lesson, after the race has looked for a
    // request, so that the request would open the next race paused.
    lesson->dialog->onClose = [this, close = lesson->dialog->onClose] {
        // close is a copy of the old handler, taken before the assignment replaces it, so the
        // lesson still ends as usual.
        close();
        lesson->scheduleOnce("backInFront", 0.01F, [] { commonData().pauseRequested = true; });
    };
    listen();
    host->await<CarMenuLayer>(0.1F);
    EXPECT_TRUE(store().getBool(saved::lessonCompleted(1)));
    EXPECT_FALSE(commonData().raceRunning);
    EXPECT_FALSE(commonData().pauseRequested);
    // The lesson's sheets go with it.
    EXPECT_EQ(spriteFrames().find("Bolvane_c.png"), nullptr);
}

TEST_F(Lesson, NothingMovesUntilBothMagnetsAreOnTheirCirclesInTime)
{
    open(1);
    passStepsUpTo(firstCircles);
    const Vec2 place = car().position();
    dragTo(*lesson->magnet1, lesson->leftCircle->position());
    // One magnet alone is in place. At 0.9 s the Magnet_Judge_Time of 1 has not run out, by 1.1 s
    // it has.
    EXPECT_FALSE(talksWithin(0.9F));
    EXPECT_EQ(car().position(), place);
    ASSERT_TRUE(talksWithin(0.2F));
    expectRetry(firstCircles);

    reachBothCircles();
    host->run(0.3F);
    EXPECT_LT(car().position().y, place.y);
    ASSERT_TRUE(talksWithin(0.3F));
    EXPECT_EQ(lesson->currentStep, firstCircles + 1);
}

TEST_F(Lesson, TheTestDriveFailsWithACrashOrAMagnetPulledAway)
{
    open(1, {{"carLesson", "Magnet_Judge_Dist", 40.0}, {"carLesson", "Magnet_Judge_Out_Dist", 100.0}});
    passStepsUpTo(firstCircles);
    reachBothCircles();
    race->setDamage(&car(), 1e6F, true);
    host->step();
    expectRetry(firstCircles);

    reachBothCircles();
    // A magnet is accepted within 40 of its circle but may then stray up to 100: 90 off is let
    // through, 110 off fails.
    dragTo(*lesson->magnet1, lesson->leftCircle->position() - Vec2{90, 0});
    EXPECT_FALSE(isTalking());
    dragTo(*lesson->magnet1, lesson->leftCircle->position() - Vec2{110, 0});
    expectRetry(firstCircles);
}

TEST_F(Lesson, StandsStillUnderThePauseSheetWhichOnlyItsButtonOpens)
{
    open(1);
    passStepsUpTo(firstCircles);
    reachBothCircles();
    commonData().pauseRequested = true;
    host->step();
    EXPECT_FALSE(race->isWaitingForTap());

    openPauseSheet();
    closePauseSheet();
    // The drive goes on where it stopped: no script right after the pause, then success within the
    // time that a drive takes.
    EXPECT_FALSE(isTalking());
    ASSERT_TRUE(talksWithin(0.6F));
    EXPECT_EQ(lesson->currentStep, firstCircles + 1);
}

TEST_F(Lesson, ParkingTakesAnUnbrokenStay)
{
    open(1);
    passStepsUpTo(parking);
    const Vec2 circle = lesson->leftCircle->position();
    // 0.4 + 0.4 s on the circle would pass 0.5 in sum, but the stay outside starts the count over.
    // 0.2 s more then makes an unbroken 0.6.
    holdCarAt(circle, 0.4F);
    holdCarAt(circle + Vec2{400, 0}, 0.2F);
    holdCarAt(circle, 0.4F);
    EXPECT_EQ(lesson->currentStep, parking);
    holdCarAt(circle, 0.2F);
    EXPECT_EQ(lesson->currentStep, parking + 1);
}

TEST_F(Lesson, ATrapOrACarOnTopOfThePlayerCostsOneRetry)
{
    open(1, {{"Scene_Data_Lesson", "Enimy_CNT", 4.0},
             {"Scene_Data_Lesson", "Enimy_4", "Gullet"},
             {"carLesson", "First_Truck_Row", 2.0}});
    passStepsUpTo(firstCircles);
    const std::size_t children = race->children().size();
    const auto failBy = [this](int type, Vec2 carPlace) {
        reachBothCircles();
        // The queue takes places in the stage's enemy list counted from 0: 3 is Enimy_4, the
        // Gullet.
        race->spawnQueue.push_back(type);
        car().setPosition(carPlace);
        host->step();
    };

    failBy(3, middle);
    enemies().at(0)->setPosition(middle);
    host->step();
    expectRetry(firstCircles);
    EXPECT_THAT(race->children(), SizeIs(children));

    failBy(2, {CarsRun::laneX(2), setting("Produce_Y") - 200});
    expectRetry(firstCircles);

    const Vec2 place = car().position();
    reachBothCircles();
    host->run(0.3F);
    EXPECT_NE(car().position(), place);
}

TEST_F(Lesson, TheLateRocksBelongToTheirOwnAttempt)
{
    open(1);
    passStepsUpTo(traffic);
    const auto standBy = [this](float seconds) {
        // With no speed, no magnet force and produceRow 0 for the enemies, what the queue gains is
        // the late rocks alone.
        commonData().car.speed = commonData().car.magnetForce = 0;
        for (CommonData::aiCarData& enemy : commonData().stage.enemies)
            enemy.produceRow = 0;
        const std::size_t before = race->spawnQueue.size();
        host->run(seconds);
        return race->spawnQueue.size() - before;
    };
    standBy(0.1F);
    race->setDamage(&car(), 1e6F, true);
    host->step();
    expectRetry(traffic);
    // A timer left over from the failed attempt would run ahead of the new one and add its rocks
    // within these 7.5 s. The new attempt's six come in the second after that.
    EXPECT_EQ(standBy(7.5F), 0U);
    EXPECT_EQ(standBy(1), 6U);
}

TEST_F(Lesson, TheSecondIsPassedByPurgingThreeFairiesAndLeadsToTheSelection)
{
    open(2,
         {{"Car_Data_Pelko_Lv1", "Special_Ability_CD", 0.5}, {"Car_Data_Pelko_Lv1", "Magnet_Force_Arg", 0.0}},
         true);
    EXPECT_EQ(commonData().car.name, CarsLesson::fairyDriver);
    listen();
    listen();
    ASSERT_TRUE(talksWithin(40));
    expectRetry(1);

    ASSERT_TRUE(host->runUntil([this] {
        // Waits until three fairies are above the bottom edge, enough for one purge to pass the
        // step.
        return std::ranges::count_if(enemies(), [](Node* fairy) { return fairy->position().y > 0; }) >= 3;
    }));
    host->tap(car().position());
    ASSERT_TRUE(talksWithin(2.7F));
    EXPECT_EQ(lesson->currentStep, 2);

    listen();
    host->await<CarSelectLayer>();
    EXPECT_TRUE(store().getBool(saved::lessonCompleted(2)));
    EXPECT_FALSE(store().getBool(saved::lessonCompleted(1)));
    // The selection's portraits are its own 16-bit sheet, not the lesson's.
    const SpriteFrame* portrait = spriteFrames().find("Bolvane_c.png");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->texture->format(), PixelFormat::Rgba4444);
}

TEST_F(Lesson, ItsEndKeepsThePauseButtonBehindTheVeilUntilTheSelectionIsThere)
{
    // The sheet would offer a second way to the selection, and its own load.
    open(2, {{"carLesson", "Lesson_2_Step_CNT", 1.0}});
    listen();
    // The lesson is stored as completed while its scene still runs, which is the gap in which the
    // button must open nothing.
    ASSERT_TRUE(store().getBool(saved::lessonCompleted(2)));
    ASSERT_EQ(support::findInScene<CarsLesson>(), lesson);
    tapPauseButton();
    host->step();
    EXPECT_FALSE(race->parts.isOptionOpen());
    host->await<CarSelectLayer>();
}

TEST_F(Lesson, TheFirstRunsOnIntoTheSecondWithPelkoAndKeepsToStepsThatExist)
{
    open(1, {{"carLesson", "Lesson_1_Step_CNT", 0.0}, {"carLesson", "Lesson_2_Step_CNT", 99.0}}, true);
    // 0 is raised to 1 and 99 lowered to 3. With Pelko at hand the second lesson's steps follow
    // those of the first, hence the sum.
    EXPECT_EQ(lesson->stepEnd, 1 + 3);
    EXPECT_NE(commonData().car.name, CarsLesson::fairyDriver);
    listen();
    EXPECT_EQ(commonData().car.name, CarsLesson::fairyDriver);
    // The change of driver replaces the car instead of adding one.
    EXPECT_THAT(race->allCars, SizeIs(1));
    EXPECT_THAT(host->log.problems(), SizeIs(2));
}

TEST_F(Lesson, TheSneezeIsReadyWhileTheFairiesAreStillThereWithTheSettingsAsTheyStand)
{
    // The car stays in its lane, between those of the fairies.
    open(2, {{"Car_Data_Pelko_Lv1", "Magnet_Force_Arg", 0.0}});
    listen();
    listen();
    // There is no wait for three fairies here: with the cooldown left as set, the ability must
    // become ready while enough of them can still be purged.
    ASSERT_TRUE(host->runUntil([this] { return race->skillReady; }, 20));
    host->tap(car().position());
    ASSERT_TRUE(talksWithin(2.7F));
    EXPECT_EQ(retries(), 0);
    EXPECT_EQ(lesson->currentStep, 2);
}
