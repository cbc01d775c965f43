/*
 * Drives the engine for tests, with an offscreen view, a dummy sound driver and time that the
 * caller moves on. A step waits for the background worker and then advances the stage, and the
 * longer runs and taps are made of such steps. The log recorder is built before the stage, so it
 * also hears the engine start. Pictures are drawn on request and read back from the view, while
 * the free functions search the node tree of the running scene.
 */
#include "support/headlessHost.h"

#include "core/numbers.h"
#include "core/worker.h"
#include "scene/label.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

namespace support {

using namespace engine;

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "lodestone-XXXXXX";
    // mkdtemp puts the real name over the six X's in the string's own buffer, so `name` is the
    // finished path afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::write(const std::string& name, std::string_view content) const
{
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    // A link is removed here itself. Opening it for writing would overwrite the file it points to.
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << content;
}

void TemporaryFolder::writePicture(const std::string& name, const Image& image) const
{
    // The empty write makes the folders and clears away an old file or link, since savePng only
    // opens the path.
    write(name, "");
    savePng(image, path_ / name);
}

LogRecorder::LogRecorder(bool verbose)
{
    log::setVerbose(verbose);
    // The sink holds a bare pointer to this recorder, so the recorder cannot be copied and its
    // destructor takes the sink away. The lock lets lines arrive from other threads while a test
    // reads.
    log::setSink([this](log::Level level, std::string_view line) {
        const std::scoped_lock lock(mutex_);
        lines_.emplace_back(level, line);
    });
}

LogRecorder::~LogRecorder()
{
    log::setSink({});
    log::setVerbose(false);
}

int LogRecorder::count(std::string_view text) const
{
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [text](const auto& line) {
        return line.second.find(text) != std::string::npos;
    }));
}

std::vector<std::string> LogRecorder::problems() const
{
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> found;
    for (const auto& [level, line] : lines_) {
        if (level != log::Level::Debug && std::find(found.begin(), found.end(), line) == found.end())
            found.push_back(line);
    }
    return found;
}

void LogRecorder::clear()
{
    const std::scoped_lock lock(mutex_);
    lines_.clear();
}

namespace {

HostSettings headlessSettings(const HostOptions& options, const TemporaryFolder& freshFolder)
{
    // The 1 replaces a value already in the environment. Both must be set before SDL starts video
    // and sound, so this runs while the stage's settings are being made.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    return {options.assetFolder,
            options.saveFolder.empty() ? freshFolder.path().string() : options.saveFolder, options.language,
            [seed = options.seed] { return seed; }};
}

} // namespace

// Members are built in the order of their declaration, so the save folder exists when the stage's
// settings ask for its path.
HeadlessHost::HeadlessHost(const HostOptions& options)
    : log(options.verbose), stage_(headlessSettings(options, saveFolder_))
{
    std::unique_ptr<View> view = View::create({"Headless", options.width, options.height});
    if (!view)
        throw std::runtime_error("no drawing context: " + log.problems().back());
    stage_.setView(std::move(view));
    stage_.setDesignSize({2208, 1242});
}

Scene& HeadlessHost::show(Scene* scene)
{
    // The reference keeps the scene alive during the step, even if that step replaces it.
    const Ref<Scene> shown = scene;
    stage_.replaceScene(scene);
    step(0);
    return *shown;
}

void HeadlessHost::step(float seconds)
{
    worker().waitUntilIdle();
    // A frame in which the stage is not animating still counts in runUntil, so a run ends in any
    // case.
    if (stage_.isAnimating())
        stage_.advance(seconds);
}

void HeadlessHost::run(float seconds)
{
    runUntil([] { return false; }, seconds);
}

bool HeadlessHost::runUntil(const std::function<bool()>& condition, float seconds)
{
    // Ten seconds make 600 frames, and rounding keeps 0.05 s at three despite float error. The
    // condition is tested before each step and once more at the end, so it may be called again
    // after it has held and should have no side effects.
    for (int frames = toInt(std::round(seconds / frameTime)); frames > 0 && !condition(); --frames)
        step();
    return condition();
}

void HeadlessHost::tap(Vec2 point)
{
    // A finger of its own, so that a tap leaves the held ones alone.
    constexpr int tappingFinger = 99;
    press(point, tappingFinger);
    // The finger stays down for one frame, so code that looks at touches once a frame sees it.
    step();
    release(point, tappingFinger);
}

Image HeadlessHost::picture()
{
    stage_.draw();
    return stage_.view()->readPixels();
}

Colour HeadlessHost::pixel(Vec2 designPoint)
{
    const Image image = picture();
    const Size design = stage_.visibleRect().size;
    // Scales design units to pixels: in a visible area 2208 wide and a picture 1280 wide, x = 1104
    // gives column 640.
    const int x = toInt(designPoint.x / design.width * static_cast<float>(image.width));
    // Design y grows upwards and picture rows grow downwards. At y = 0 the row equals the height,
    // one past the last, which is why the result is clamped.
    const int y = toInt((1 - designPoint.y / design.height) * static_cast<float>(image.height));
    return image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
}

void HeadlessHost::savePicture(const std::string& path)
{
    Image image = picture();
    // Alpha left in the frame would make parts of the saved picture see-through.
    for (Colour& pixel : image.pixels)
        pixel.a = 255;
    savePng(image, path);
}

void savePng(const Image& image, const std::string& path)
{
    // The surface borrows these pixels and does not copy them. The vector is declared first so
    // that it outlives the surface.
    std::vector<Colour> pixels = image.pixels;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32, image.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

bool isNear(Colour a, Colour b, int tolerance)
{
    // The largest of the three differences decides, and alpha is not compared.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

std::vector<Node*> findNodes(Node& root, const std::function<bool(Node&)>& test)
{
    std::vector<Node*> found;
    // Testing the root before its children puts parents first, and findInScene relies on that when
    // it takes the front one.
    if (test(root))
        found.push_back(&root);
    for (const Ref<Node>& child : root.children()) {
        const std::vector<Node*> below = findNodes(*child, test);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

bool isShown(const Node& node)
{
    return node.isVisible() && (!node.parent() || isShown(*node.parent()));
}

std::vector<std::string> shownTexts()
{
    std::vector<std::string> texts;
    // The search goes into hidden branches too, but isShown climbs to the top from each node and
    // so rejects what lies under a hidden parent.
    for (Node* node : findNodes(*stage().runningScene(), isShown)) {
        if (const auto* label = dynamic_cast<Label*>(node))
            texts.push_back(label->text());
    }
    return texts;
}

} // namespace support
