#pragma once

#include "scene/stage.h"

#include <functional>
#include <string>

namespace desktop {

/// What the host asks of the desktop to tell the player why the game will not start. A test hands in its own.
struct Desktop {
    /// Starts the video and names its driver; empty where none starts.
    std::function<std::string()> startVideo;

    /// Shows a message box and waits until the player closes it.
    std::function<void(const std::string& title, const std::string& text)> showBox;

    /// Lets go of the video that `startVideo` started.
    std::function<void()> stopVideo;
};

/// SDL's own.
Desktop sdlDesktop();

/// From now on a process forked from this one ends when this one does. SDL shows its message box from a
/// process of its own, which would otherwise keep the box on screen after a signal had ended the game.
void endForksWithThisProcess();

/// Logs the line as an error. Started from a desktop, the game has no terminal that anyone reads, so where
/// there is a display the line is shown in a message box as well; without one nothing waits.
void refuseToStart(const std::string& line, const Desktop& desktop = sdlDesktop());

/// Why a second copy of the game will not play on the same save folder, in the player's language. Call it
/// before the stage is made.
std::string anotherCopyLine(const engine::HostSettings& host);

} // namespace desktop
