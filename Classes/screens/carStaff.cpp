/*
 * Shows the credits as one localised picture over a loaded layout, whose named nodes serve as
 * touch areas. Two of them open web pages and the third returns to the menu.
 */
#include "screens/carStaff.h"

#include "foundation/widgets.h"
#include "online/configuration.h"
#include "online/webController.h"
#include "scene/layout.h"
#include "screens/carMenu.h"

using namespace engine;

Scene* CarStaff::createScene()
{
    return sceneWith(create());
}

CarStaff* CarStaff::create()
{
    return createLayer<CarStaff>();
}

void CarStaff::init()
{
    Layout* layout = Layout::load("Staff.csb");
    layout->sprite("credits").setPicture(localised("backgrounds/credits%s.jpg"));
    addChild(layout);
    addTouchArea(layout->child("Vintrel"), [] { webController::openUrl(configuration::makerPage); });
    addTouchArea(layout->child("Sonavee"), [] { webController::openUrl(configuration::musicPage); });
    addTouchArea(layout->child("Back"), [this] { leaveFor(CarMenuLayer::createScene); });
}

// Hides the node, so that only the credits picture is seen where it takes its touches.
void CarStaff::addTouchArea(Node& area, std::function<void()> action)
{
    area.setVisible(false);
    onPress(area, std::move(action));
}
