/*
 * Plays music and effects through SDL_mixer. The first call that needs a sound opens the device,
 * and the outcome is remembered, so a machine without one is tried only once. Effects are decoded
 * once and kept by path until the mixer goes, while music is loaded anew each time. Volumes are
 * stored even while the device is closed, and applied when it opens.
 */
#include "audio/mixer.h"

#include "core/log.h"
#include "core/numbers.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
// About 23 ms of sound: 1024 / 44100 seconds.
constexpr int bufferSamples = 1024;
constexpr int effectChannels = 24;
constexpr int everyChannel = -1;
constexpr int forever = -1;

// Maps 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64 and 0.3 gives 38. Values outside are
// clamped, and NaN becomes silence.
int levelOf(float volume)
{
    return std::clamp(toInt(std::round(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

/// ALSA otherwise prints a screenful about a machine without a sound card.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

bool openDevice()
{
    snd_lib_error_set_handler(ignoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0)
            return true;
        // Undoes the successful initialisation, so that a failed open leaves nothing for the
        // destructor to release.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

void warnOfDamage(const std::string& path)
{
    log::warning("the sound {} cannot be played: {}", path, SDL_GetError());
}

} // namespace

Mixer::~Mixer()
{
    if (device_ != Device::Open)
        return;
    // Freed by hand while the device is still open; the members' own destructors would run only
    // after Mix_CloseAudio.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& path)
{
    if (!open())
        return;
    // The new file is loaded first, then the old music is freed, which stops it. A file that fails
    // to load therefore still ends what was playing.
    music_.reset(Mix_LoadMUS(path.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), forever) != 0)
        warnOfDamage(path);
}

void Mixer::playEffect(const std::string& path, float gain)
{
    Mix_Chunk* effect = loadEffect(path);
    if (!effect)
        return;

    // With every channel busy, the effect that has been heard longest gives way.
    int channel = Mix_GroupAvailable(everyChannel);
    if (channel < 0)
        channel = std::max(Mix_GroupOldest(everyChannel), 0);
    // A channel keeps its volume from one sound to the next, so it is set for each effect, and
    // before playing so that the first samples have it.
    Mix_Volume(channel, levelOf(gain));
    Mix_PlayChannel(channel, effect, 0);
}

Mix_Chunk* Mixer::loadEffect(const std::string& path)
{
    if (!open())
        return nullptr;
    // One that cannot be played stays null, so that it is neither decoded nor reported again.
    const auto [effect, isNew] = effects_.try_emplace(path);
    if (isNew) {
        effect->second.reset(Mix_LoadWAV(path.c_str()));
        if (!effect->second)
            warnOfDamage(path);
    }
    return effect->second.get();
}

void Mixer::setMusicPaused(bool paused)
{
    if (device_ == Device::Open)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setEffectsPaused(bool paused)
{
    if (device_ == Device::Open)
        paused ? Mix_Pause(everyChannel) : Mix_Resume(everyChannel);
}

void Mixer::setMusicVolume(float volume)
{
    musicVolume_ = volume;
    applyVolumes();
}

void Mixer::setEffectsVolume(float volume)
{
    effectsVolume_ = volume;
    applyVolumes();
}

bool Mixer::open()
{
    if (device_ != Device::Untried)
        return device_ == Device::Open;

    if (!openDevice()) {
        device_ = Device::Absent;
        log::warning("no sound device was found, so there is no sound");
        return false;
    }
    device_ = Device::Open;
    Mix_AllocateChannels(effectChannels);
    // Needs device_ to be Open already, as it does nothing otherwise. It brings in volumes that
    // were set before the first sound.
    applyVolumes();
    return true;
}

void Mixer::applyVolumes() const
{
    if (device_ != Device::Open)
        return;
    Mix_VolumeMusic(levelOf(musicVolume_));
    // Scales each channel's own gain and leaves the music alone: a gain of 0.5 at an effects
    // volume of 0.5 plays at about a quarter.
    Mix_MasterVolume(levelOf(effectsVolume_));
}

} // namespace engine
