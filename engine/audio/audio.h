#pragma once

#include "core/jobThread.h"
#include "core/service.h"

#include <memory>
#include <string_view>

namespace engine {

class Mixer;

/// Music and sound effects. Without a sound device it warns once and stays silent.
///
/// The device is opened and sounds are decoded on a thread of their own, so no call here holds up a frame.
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

    /// Blocks until the device has carried out every call so far.
    void waitUntilIdle() { thread_.waitUntilIdle(); }

private:
    std::unique_ptr<Mixer> mixer_;
    float musicVolume_ = 1;

    // Last, so that it has stopped before the mixer goes.
    JobThread thread_;
};

inline Audio& audio()
{
    return Audio::instance();
}

} // namespace engine
