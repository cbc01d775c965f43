#pragma once

#include "scene/layer.h"
#include "scene/layout.h"

/// The pause sheet of a race or a lesson: return, restart, leave, and sound on or off.
class OptionSheet : public engine::Layer {
public:
    static OptionSheet* create();
    void init();

    /// Slides in. A sheet that is sliding back to the race comes in again.
    void showUp();
    bool isShown() const { return shown; }

    std::function<void()> onShow;

    /// Only when the sheet has closed back to the race.
    std::function<void()> onHide;

private:
    /// The buttons work only while the sheet is Open.
    enum class State { Closed, Opening, Open, Returning, Leaving };
    using Step = void (OptionSheet::*)();

    void wireButtons();
    void onPress(engine::Node& button, std::function<void()> action);
    void slideOut(State next, Step followUp);
    void returnToRace();
    void closeFor(Step wayOut);
    void hide();
    void restart();
    void leave();

    State state = State::Closed;
    bool shown = false;
    engine::Node* veil = nullptr;
    engine::Node* background_ = nullptr;
    engine::Layout* panel_ = nullptr;
};
