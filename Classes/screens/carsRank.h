#pragma once

#include "screens/framedScreen.h"

/// The records screen: the player's statistics, and the way to the online service's two lists.
class CarsRank : public FramedScreen {
public:
    static engine::Scene* createScene();
    static CarsRank* create();
    void init();

private:
    engine::Node* makeList(const engine::Rect& window, const std::vector<std::string>& lines);
};
