/*
 * Turns the game's sound calls into jobs for the audio thread, where the mixer carries them out in
 * the order they were made. File names are resolved first, on the caller's thread; a missing sound
 * is logged and queues nothing, so music that is playing goes on.
 */
#include "audio/audio.h"

#include "audio/mixer.h"
#include "core/files.h"
#include "core/log.h"

#include <algorithm>

namespace engine {
namespace {

std::optional<std::string> findSound(std::string_view file)
{
    auto path = files().fullPath(file);
    if (!path)
        log::warning("the sound \"{}\" is missing", file);
    return path;
}

} // namespace

Audio::Audio() : mixer_(std::make_unique<Mixer>()) {}

Audio::~Audio() = default;

void Audio::playMusic(std::string_view file)
{
    log::debug("play music {}", file);
    // The job holds its own copy of the path, since the text behind the view may be gone when it
    // runs.
    if (const auto path = findSound(file))
        thread_.add([this, path] { mixer_->playMusic(*path); });
}

void Audio::playEffect(std::string_view file, float gain)
{
    log::debug("play effect {} at gain {}", file, gain);
    if (const auto path = findSound(file))
        thread_.add([this, path, gain] { mixer_->playEffect(*path, gain); });
}

void Audio::preloadEffect(std::string_view file)
{
    if (const auto path = findSound(file))
        thread_.add([this, path] { mixer_->loadEffect(*path); });
}

void Audio::pauseMusic()
{
    thread_.add([this] { mixer_->setMusicPaused(true); });
}

void Audio::resumeMusic()
{
    thread_.add([this] { mixer_->setMusicPaused(false); });
}

void Audio::pauseEffects()
{
    thread_.add([this] { mixer_->setEffectsPaused(true); });
}

void Audio::resumeEffects()
{
    thread_.add([this] { mixer_->setEffectsPaused(false); });
}

float Audio::musicVolume() const
{
    return musicVolume_;
}

void Audio::setMusicVolume(float volume)
{
    // Kept on this side so that musicVolume need not ask the audio thread. The mixer clamps for
    // itself: 1.5 reads back as 1 and plays at full level.
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
    thread_.add([this, volume] { mixer_->setMusicVolume(volume); });
}

void Audio::setEffectsVolume(float volume)
{
    thread_.add([this, volume] { mixer_->setEffectsVolume(volume); });
}

} // namespace engine
