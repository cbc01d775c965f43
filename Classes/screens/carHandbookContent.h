#pragma once

#include "screens/framedScreen.h"

/// The page of one driver or enemy, which is pushed over the handbook's list.
class CarHandbookContent : public FramedScreen {
public:
    /// Numbers count from 1.
    static engine::Scene* createScene(bool isPlayer, int number);
    static CarHandbookContent* create(bool isPlayer, int number);
    virtual void init(bool isPlayer, int number);

private:
    /// Adds the heading in the place of a node of the layout, and no wider than it.
    void replaceWithHeading(engine::Node& place, engine::Label& heading);
};
