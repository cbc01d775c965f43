#pragma once

#include "core/log.h"
#include "scene/stage.h"

#include <filesystem>
#include <mutex>

namespace support {

/// A fresh folder that goes with its owner.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

    /// Makes the folders on the way, and replaces what is there.
    void write(const std::string& name, std::string_view content) const;
    void writePicture(const std::string& name, const engine::Image& image) const;

private:
    std::filesystem::path path_;
};

/// Keeps what the engine logs while it lives.
class LogRecorder {
public:
    /// Debug lines are recorded only if `verbose`.
    explicit LogRecorder(bool verbose = true);
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder();

    /// How many lines contain the text.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }

    /// The distinct warnings and errors.
    std::vector<std::string> problems() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<engine::log::Level, std::string>> lines_;
};

struct HostOptions {
    /// The baked content, unless another folder is named.
    std::string assetFolder = LODESTONE_ASSETS;

    /// A fresh folder, unless one is named.
    std::string saveFolder;
    engine::Language language = engine::Language::English;
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    bool verbose = true;
};

/// Runs the real engine without a display or a sound device, on a virtual clock.
class HeadlessHost {
public:
    static constexpr float frameTime = 1.0F / 60;

    explicit HeadlessHost(const HostOptions& options = {});

    /// Shows a new empty scene, or the one given, and returns it.
    engine::Scene& show(engine::Scene* scene = engine::Scene::create());

    /// Advances one frame without drawing. Background work is waited for, so a run is the same each time.
    void step(float seconds = frameTime);
    void run(float seconds);

    /// Returns false if the time ran out first.
    bool runUntil(const std::function<bool()>& condition, float seconds = 10);

    void press(engine::Vec2 point, int finger = 0) { stage_.touchBegan({finger, point}); }
    void drag(engine::Vec2 point, int finger = 0) { stage_.touchMoved({finger, point}); }
    void release(engine::Vec2 point, int finger = 0) { stage_.touchEnded({finger, point}); }

    /// Presses, steps one frame and releases.
    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(node.toWorld(node.contentSize().centre())); }

    /// These draw the running scene.
    engine::Image picture();
    engine::Colour pixel(engine::Vec2 designPoint);
    void savePicture(const std::string& path);

    LogRecorder log;

private:
    TemporaryFolder saveFolder_;
    engine::Stage stage_;
};

void savePng(const engine::Image& image, const std::string& path);

/// Whether red, green and blue each differ by no more than the tolerance.
bool isNear(engine::Colour a, engine::Colour b, int tolerance = 3);

/// Every node at or below `root` that passes the test, parents first.
std::vector<engine::Node*> findNodes(engine::Node& root, const std::function<bool(engine::Node&)>& test);

/// The first node of a type in the running scene, or null.
template <class T>
T* findInScene()
{
    const auto found = findNodes(*engine::stage().runningScene(),
                                 [](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; });
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

/// Whether the node and all its parents are visible.
bool isShown(const engine::Node& node);

/// The texts of the labels that are shown in the running scene.
std::vector<std::string> shownTexts();

} // namespace support
