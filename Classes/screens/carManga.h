#pragma once

#include "foundation/screenLayer.h"

#include <deque>

/// The opening comic. A new page slides in from below, a further panel is wiped in, and a tap skips the rest.
class CarManga : public ScreenLayer {
public:
    struct Picture {
        std::string file;
        bool startsPage = false;
    };

    /// Without a single picture, this is the title screen.
    static engine::Scene* createScene();

    /// Null without a single picture.
    static CarManga* create();
    void init(std::deque<Picture> pictures);

private:
    void changePage();
    void showNextPicture();

    /// Those not shown yet.
    std::deque<Picture> pictures_;
    engine::Node* currentPicture_ = nullptr;
};
