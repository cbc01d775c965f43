/*
 * Tells the player why the game will not start, in the log and, where the video driver shows
 * windows, in a message box. The refusal works through the functions of a Desktop, and an SDL
 * version of these is supplied here. Forked children are tied to this process, so that none
 * outlives it.
 */
#include "host/startRefusal.h"

#include "core/files.h"
#include "core/log.h"
#include "foundation/commonFuncs.h"
#include "foundation/textFormats.h"
#include "host/options.h"
#include "host/utf8Locale.h"
#include "render/view.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace desktop {

using namespace engine;

namespace {

pid_t parent = 0;

void endWithParent()
{
    // Ask for the signal before checking the parent. The other way round, a parent that ended
    // between the two steps would go unnoticed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended before it could be watched.
    if (getppid() != parent)
        _exit(EXIT_FAILURE);
}

} // namespace

void endForksWithThisProcess()
{
    // Stored before any fork, since the child compares its parent with this copy.
    parent = getpid();
    pthread_atfork(nullptr, nullptr, endWithParent);
}

Desktop sdlDesktop()
{
    return {
        .startVideo =
            [] { return View::startVideo() ? std::string(SDL_GetCurrentVideoDriver()) : std::string(); },
        .showBox =
            [](const std::string& title, const std::string& text) {
                // The handler covers only later forks, so it is set before SDL is asked for the
                // box.
                endForksWithThisProcess();
                withUtf8Locale([&] {
                    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(),
                                                 nullptr) != 0)
                        log::warning("Cannot show a message box: {}", SDL_GetError());
                });
            },
        .stopVideo = [] { SDL_QuitSubSystem(SDL_INIT_VIDEO); },
    };
}

void refuseToStart(const std::string& line, const Desktop& desktop)
{
    // Logged first, so the reason is given even when video cannot start.
    log::error("{}", line);
    const std::string driver = desktop.startVideo();
    // An empty name means that video did not start, so there is nothing to stop.
    if (driver.empty())
        return;
    if (View::showsWindows(driver))
        desktop.showBox(gameTitle, line);
    // Reached with or without a box, to match the successful start.
    desktop.stopVideo();
}

std::string anotherCopyLine(const HostSettings& host)
{
    // The same words, for content that lacks them.
    constexpr const char* english =
        "Another copy of the game is playing on the save folder %s; only one can at a time";
    const Files files(host.assetFolder);
    const std::string format = CommonFuncs::getStringBeforeStart(host.language, "Start_Up", "Another_Copy");
    // The save folder takes the place of %s in either wording.
    return fillFormat(format.empty() ? english : format, {host.saveFolder});
}

} // namespace desktop
