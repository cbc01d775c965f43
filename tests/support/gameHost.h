#pragma once

#include "host/activity.h"
#include "support/headlessHost.h"
#include "support/ownProcess.h"
#include "support/settingsMarkup.h"

#include <cstdint>
#include <variant>

namespace support {

/// A stand-in for the baked content, made of links to it, in which single files can be replaced or removed.
class ContentCopy : public TemporaryFolder {
public:
    explicit ContentCopy(const std::vector<SettingChange>& changes = {});

    /// Keeps only the first part of a file: a share of it, and at most so many bytes. The shipped file stays
    /// whole.
    void cut(const std::string& name, double share, std::size_t most = SIZE_MAX) const;
};

struct GameOptions {
    /// Ignored if the host is given an asset folder of its own.
    std::vector<SettingChange> settings;
    HostOptions host;
};

/// The whole game, launched as a device would launch it and standing at its first screen. The game keeps its
/// state for the life of the process, so there can be only one of these in a process.
class GameHost : private ContentCopy, public HeadlessHost {
public:
    explicit GameHost(const GameOptions& options = {});

    /// Skips the menus: reads a car and a stage ("Belkarra", "Belkarra_Easy") and runs until the race is on.
    void startRace(std::string_view car, int level, std::string_view stage);

    /// Runs until the running scene holds a layer of this type. Throws if it never does.
    template <class T>
    T& await(float seconds = 10)
    {
        if (!runUntil([] { return findInScene<T>() != nullptr; }, seconds))
            throw std::runtime_error(std::string("never reached ") + typeid(T).name());
        return *findInScene<T>();
    }

    desktop::Activity activity;
};

} // namespace support
