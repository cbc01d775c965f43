#pragma once

#include "core/service.h"

#include <memory>
#include <string_view>

namespace engine {

/// Music and sound effects. Without a sound device it warns once and stays silent.
class Audio : public Service<Audio> {
public:
    Audio();
    ~Audio();

    /// Replaces the music that is playing, and loops.
    void playMusic(std::string_view file);

    /// Plays an effect once.
    void playEffect(std::string_view file, float gain = 1);

    /// Decodes an effect ahead of its first use.
    void preloadEffect(std::string_view file);

    void pauseMusic();
    void resumeMusic();
    void pauseEffects();
    void resumeEffects();

    /// Volumes run from 0 to 1.
    float musicVolume() const;
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

inline Audio& audio()
{
    return Audio::instance();
}

} // namespace engine
