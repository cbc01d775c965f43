/*
 * Opens an SDL window with an OpenGL ES 2 context, and maps between the window's pixels and a
 * picture whose shape is fixed when the window opens. `create` works strictly in order: video,
 * context attributes, window, context, and last the picture's size. When a step after the video
 * fails, the half-built view is destroyed and its destructor undoes what had been reached. The
 * mappings ask for the window's size afresh on each call, so they follow a resize while
 * `frameSize_` stays as it was.
 */
#include "render/view.h"

#include "core/log.h"
#include "render/glObject.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

/// The drivers that can show a window. Left to itself, SDL would fall back on one whose windows nobody can
/// see, and it would try Wayland even where it cannot connect, whose library then prints a line of its own.
std::string visibleDrivers()
{
    // Only an absolute path counts. WAYLAND_DISPLAY is often a bare name such as wayland-0, which
    // means a socket inside XDG_RUNTIME_DIR and is of no use without that directory.
    const auto reachable = [](const char* variable) {
        const char* path = std::getenv(variable);
        return path && path[0] == '/';
    };
    const bool hasWayland = reachable("XDG_RUNTIME_DIR") || reachable("WAYLAND_DISPLAY");
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (View::showsWindows(driver) && (driver != "wayland" || hasWayland))
            drivers += fmt::format("{}{}", drivers.empty() ? "" : ",", driver);
    }
    return drivers;
}

// SDL reads these attributes while it creates the window and the context, so this has to run
// before `openWindow`.
void requestContext(const ContextAttributes& attributes)
{
    const std::pair<SDL_GLattr, int> requests[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.redBits},
        {SDL_GL_GREEN_SIZE, attributes.greenBits},
        {SDL_GL_BLUE_SIZE, attributes.blueBits},
        {SDL_GL_ALPHA_SIZE, attributes.alphaBits},
        {SDL_GL_DEPTH_SIZE, attributes.depthBits},
        {SDL_GL_STENCIL_SIZE, attributes.stencilBits},
    };
    for (const auto& [attribute, value] : requests)
        SDL_GL_SetAttribute(attribute, value);
}

SDL_Window* openWindow(const ViewSettings& settings)
{
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect bounds{0, 0, settings.width, settings.height};
    if (settings.fullscreen) {
        // The window manager resizes the window only later, when the picture has its shape already.
        SDL_GetDisplayBounds(0, &bounds);
        // Keeps the desktop's own video mode instead of switching the display to another.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, bounds.w,
                            bounds.h, flags);
}

// Counted in real pixels, which on a dense display are more than the units the window was asked
// for in. Neither side is ever below 1, since `viewport` divides by the size taken at the start.
Size pixelSize(SDL_Window* window)
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

bool View::showsWindows(std::string_view driver)
{
    return driver != "offscreen" && driver != "dummy";
}

bool View::startVideo()
{
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!wanted || !*wanted)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str());
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

std::unique_ptr<View> View::create(const ViewSettings& settings)
{
    // Read before `startVideo`, which may fill in the same hint: afterwards a driver chosen from
    // outside could not be told from the list made here.
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool isChosen = wanted && *wanted;
    if (!startVideo()) {
        if (isChosen)
            log::error("There is no display to open a window on: {}", SDL_GetError());
        else
            log::error("There is no display to open a window on");
        return nullptr;
    }
    // Made only once video has started, because the destructor gives back one start of the video
    // subsystem on every path from here on.
    std::unique_ptr<View> view(new View);

    requestContext(settings.context);
    view->window_ = openWindow(settings);
    if (view->window_)
        view->context_ = SDL_GL_CreateContext(view->window_);
    // Covers a failed window too, as the context is then still null.
    if (!view->context_) {
        log::error("The display gives no window with OpenGL ES 2: {}", SDL_GetError());
        return nullptr;
    }
    // Acts on the current context, which creating it has just made this one. Presenting then waits
    // for the display's refresh where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    view->frameSize_ = pixelSize(view->window_);
    return view;
}

View::~View()
{
    // Taken down in reverse order: context, window, video. The checks serve a view that `create`
    // gave up halfway.
    if (context_) {
        GlObject::forgetAll();
        SDL_GL_DeleteContext(context_);
    }
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect View::viewport() const
{
    const Size window = pixelSize(window_);
    // The smaller ratio lets the whole picture fit. A 1280x720 picture in a 1000x1000 window has
    // ratios of 0.78 and 1.39, so it becomes 1000x563 with its origin at (0, 218).
    const float scale = std::min(window.width / frameSize_.width, window.height / frameSize_.height);
    const Size picture{std::max(std::round(frameSize_.width * scale), 1.0F),
                       std::max(std::round(frameSize_.height * scale), 1.0F)};
    const Vec2 margin = window.centre() - picture.centre();
    return {{std::floor(margin.x), std::floor(margin.y)}, picture};
}

Vec2 View::windowToPicture(Vec2 shares) const
{
    const Size window = pixelSize(window_);
    const Rect picture = viewport();
    // The vertical share is turned over because it counts from the top and the picture from the
    // bottom. Points in the margins give shares below 0 or above 1.
    const Vec2 pixel = Vec2{shares.x * window.width, (1 - shares.y) * window.height} - picture.origin;
    return {pixel.x / picture.size.width, pixel.y / picture.size.height};
}

Image View::readPixels() const
{
    const Rect picture = viewport();
    Image image = Image::blank(static_cast<int>(picture.size.width), static_cast<int>(picture.size.height));
    // Has to come before `present`, after which the back buffer's contents are no longer defined.
    // OpenGL hands over the bottom row first, hence the turn afterwards.
    glReadPixels(static_cast<int>(picture.left()), static_cast<int>(picture.bottom()), image.width,
                 image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.turnUpsideDown();
    return image;
}

void View::present()
{
    SDL_GL_SwapWindow(window_);
}

} // namespace engine
