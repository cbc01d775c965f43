#pragma once

#include "scene/label.h"
#include "scene/layer.h"

/// The modal message box. A screen keeps one as a hidden child.
class MessageLayer : public engine::Layer {
public:
    enum class Type { Ok = 1, OkCancel = 2 };

    static MessageLayer* create();
    void init();

    void show(std::string text, Type type);

    /// Closes the box, then runs `after` and clears both callbacks.
    void hide(std::function<void()> after);

    /// Assigned before each show().
    std::function<void()> onOk;
    std::function<void()> onCancel;

private:
    enum class State { Hidden, Shown, Closing };

    State state_ = State::Hidden;
    Type type_ = Type::Ok;
    engine::Node* panel_ = nullptr;
    engine::Label* text_ = nullptr;
    float textHeight_ = 0;
    engine::Node* okButton_ = nullptr;
    engine::Node* cancelButton_ = nullptr;
    engine::Vec2 okPlace_;
    engine::Vec2 cancelPlace_;
};
