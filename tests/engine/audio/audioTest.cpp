/*
 * Plays sounds through Audio on SDL's dummy driver and asks SDL_mixer directly what is playing,
 * what is paused and how loud it is. The tests call waitUntilIdle before they ask, so that the
 * requests made so far have been dealt with. Failures are read from the recorded log.
 */
#include "audio/audio.h"

#include "core/files.h"
#include "support/headlessHost.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int everyChannel = -1;

/// A minute of 8-bit mono at 8 kHz, which outlasts any test.
std::string longWave()
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes of the header, at which a plain C string would end. The
    // samples are 60 seconds times 8,000, at the silent middle of unsigned 8-bit sound.
    return "RIFF\x24\x53\x07\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\x53\x07\0"s +
           std::string(480'000, '\x80');
}

class Sound : public testing::Test {
protected:
    Sound()
    {
        // Audio is a member and already constructed here, so the driver's name counts only if the
        // device is opened later. The last test relies on the same.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder.write("long.wav", longWave());
    }

    void playBoth(std::string_view file)
    {
        sound.playMusic(file);
        sound.playEffect(file, 0.25F);
        sound.waitUntilIdle();
    }

    support::LogRecorder log;
    support::TemporaryFolder folder;
    Files assets{folder.path()};
    Audio sound;
};

TEST_F(Sound, PlaysPausesAndResumesAtVolumesSetBeforeTheDeviceOpened)
{
    sound.setMusicVolume(0);
    sound.setEffectsVolume(0.5F);
    playBoth("long.wav");
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(everyChannel), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    // The effect's own 0.25 is on its channel and the 0.5 for effects on the master volume, so the
    // channel shows a quarter, not an eighth.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);

    sound.pauseMusic();
    sound.pauseEffects();
    sound.waitUntilIdle();
    EXPECT_TRUE(Mix_PausedMusic() && Mix_Paused(0));

    sound.resumeMusic();
    sound.resumeEffects();
    sound.waitUntilIdle();
    EXPECT_FALSE(Mix_PausedMusic() || Mix_Paused(0));
    EXPECT_THAT(log.problems(), IsEmpty());
}

TEST_F(Sound, AMissingOrDamagedSoundIsNamedAndTheNextOnePlays)
{
    folder.write("empty.mp3", "");
    folder.write("noise.mp3", "ID3 and then nothing that a decoder knows");
    // Thirty bytes end inside the header, before any sample.
    folder.write("cut.wav", longWave().substr(0, 30));
    for (const char* file : {"missing.mp3", "empty.mp3", "noise.mp3", "cut.wav"}) {
        // Cleared for each file, so that a message about the file before cannot fail the check.
        log.clear();
        playBoth(file);
        EXPECT_THAT(log.problems(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(HasSubstr(file))));
    }

    // An effect that is played again and again is decoded, and named, only the first time.
    for (const char* file : {"empty.mp3", "noise.mp3", "cut.wav"}) {
        log.clear();
        sound.playEffect(file, 1);
        sound.preloadEffect(file);
        sound.waitUntilIdle();
        EXPECT_THAT(log.problems(), IsEmpty()) << file;
    }

    playBoth("long.wav");
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(everyChannel), 1);
}

TEST_F(Sound, WithoutADeviceThereIsOneWarningAndSilence)
{
    SDL_setenv("SDL_AUDIODRIVER", "no such driver", 1);
    playBoth("long.wav");
    sound.pauseMusic();
    sound.setMusicVolume(0);
    playBoth("long.wav");

    EXPECT_EQ(sound.musicVolume(), 0);
    EXPECT_EQ(log.count("no sound device"), 1);
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("no sound device")));
}

} // namespace
