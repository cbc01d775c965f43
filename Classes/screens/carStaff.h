#pragma once

#include "foundation/screenLayer.h"

/// The credits, with their two links.
class CarStaff : public ScreenLayer {
public:
    static engine::Scene* createScene();
    static CarStaff* create();
    void init();

private:
    void addTouchArea(engine::Node& area, std::function<void()> action);
};
