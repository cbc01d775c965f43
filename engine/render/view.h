#pragma once

#include "core/geometry.h"
#include "render/image.h"

#include <memory>
#include <string_view>

struct SDL_Window;

namespace engine {

struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 8;
};

struct ViewSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    ContextAttributes context;
};

/// A window with its drawing context. The picture keeps the shape that the window had at first.
class View {
public:
    /// Null, with one logged error, when there is no display or no context.
    static std::unique_ptr<View> create(const ViewSettings& settings);

    /// Starts SDL's video as `create` does: on the driver that SDL_VIDEODRIVER names, or else on one whose
    /// windows can be seen. False, with nothing logged, where none starts. Each success needs an
    /// SDL_QuitSubSystem of its own, as a view makes when it goes.
    static bool startVideo();

    /// Whether anyone sees the windows of a video driver: not those of the offscreen or the dummy one.
    static bool showsWindows(std::string_view driver);
    ~View();

    /// The picture's size in pixels when the window opened.
    Size frameSize() const { return frameSize_; }

    /// Where the picture lies in the window now, in pixels from the bottom left.
    Rect viewport() const;

    /// Takes a point given as shares of the window from its top left to shares of the picture from its
    /// bottom left.
    Vec2 windowToPicture(Vec2 shares) const;

    /// What has been drawn and not yet presented.
    Image readPixels() const;
    void present();

    SDL_Window* window() const { return window_; }

private:
    View() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Size frameSize_;
};

} // namespace engine
