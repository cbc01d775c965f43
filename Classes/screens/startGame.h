#pragma once

#include "foundation/screenLayer.h"
#include "race/dabbinParts.h"

/// The title screen. A tap leads to the first lesson on the very first launch, and to the menu after that.
class StartGameLayer : public ScreenLayer {
public:
    static engine::Scene* createScene();
    static StartGameLayer* create();
    void init();

private:
    void addStartPicture();
    void addLink(std::string_view picture, engine::Vec2 position, const char* address);
    void addCreditLine(int number);
    void start();

    DabbinParts playField_;
    engine::Node* veil_ = nullptr;
};
