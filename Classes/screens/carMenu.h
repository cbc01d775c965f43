#pragma once

#include "foundation/screenLayer.h"
#include "scene/layout.h"

/// The main menu, from which every other screen is reached.
class CarMenuLayer : public ScreenLayer {
public:
    static engine::Scene* createScene();
    static CarMenuLayer* create();
    void init();

private:
    void wireButtons(engine::Layout& layout);
    void open(const SceneCreator& createScreen);
    void openSelection();
    void openLesson();
    void waitBehindVeil();

    engine::Node* veil_ = nullptr;
};
