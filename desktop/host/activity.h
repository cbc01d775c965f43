#pragma once

#include "gameService/localService.h"

#include <functional>
#include <string>

namespace desktop {

/// Plays the part of a phone's activity: it offers what the Java side would, and takes the game through its
/// lifecycle. Make it after the stage, so that it goes first.
class Activity {
public:
    Activity() = default;
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    ~Activity();

    /// Makes the application object and the online services. The view need not exist yet.
    void create();

    /// Starts the first scene.
    void launch();

    /// These do nothing if the game is there already.
    void enterBackground();
    void enterForeground();

    /// What the game hands to the device. While these are empty it goes nowhere.
    std::function<void(const std::string& url)> onOpenUrl;
    std::function<void(const std::string& title, const std::string& text)> onShare;

private:
    void offerJavaMethods();
    void setInForeground(bool inForeground);

    std::optional<gpg::LocalService> gameService_;
    bool inForeground_ = false;
};

} // namespace desktop
