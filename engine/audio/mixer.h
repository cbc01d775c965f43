#pragma once

#include "core/handle.h"
#include "core/stringMap.h"

#include <SDL_mixer.h>

namespace engine {

/// The sound device and what is loaded into it, for one thread at a time. Audio owns it.
///
/// The device is opened for the first sound. Every call may block.
class Mixer {
public:
    ~Mixer();

    void playMusic(const std::string& path);
    void playEffect(const std::string& path, float gain);

    /// Null for a sound that cannot be played, which is named once.
    Mix_Chunk* loadEffect(const std::string& path);

    void setMusicPaused(bool paused);
    void setEffectsPaused(bool paused);
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

private:
    enum class Device { Untried, Open, Absent };

    bool open();
    void applyVolumes() const;

    Device device_ = Device::Untried;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    StringMap<Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
};

} // namespace engine
