/*
 * Builds the shared frame and headings from settings whose names are a style plus a suffix, so the
 * layout can change without code.
 */
#include "screens/framedScreen.h"

#include "foundation/backdrop.h"
#include "foundation/commonFuncs.h"
#include "foundation/widgets.h"

#include <fmt/core.h>

using namespace engine;

void FramedScreen::addBackdropAndReturn(std::function<void()> onReturn)
{
    addChild(makeFramedBackdrop());
    Sprite* button = makeReturnButton();
    addChild(button);
    onPress(*button, std::move(onReturn));
}

Label* FramedScreen::makeHeading(std::string_view text, std::string_view style, Colour outline)
{
    // The style "Title" reads "Title_Font_Size" here and "Title_Font_Outline" for the outline.
    const float fontSize = CommonFuncs::getSettingNumber(fmt::format("{}_Font_Size", style));
    Label* heading = makeLabel(text, fontSize, anchors::topLeft);
    heading->setOutline(outline, CommonFuncs::getSettingInt(fmt::format("{}_Font_Outline", style)));
    return heading;
}

void FramedScreen::addHeading(std::string_view text, std::string_view style)
{
    // Takes the default black outline; makeHeading() leaves the place to its caller.
    Label* heading = makeHeading(text, style);
    heading->setPosition(
        CommonFuncs::getSettingPoint(fmt::format("{}_X", style), fmt::format("{}_Y", style)));
    addChild(heading);
}
