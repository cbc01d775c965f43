#pragma once

#include "foundation/screenLayer.h"
#include "scene/label.h"

/// What the records and the handbook's pages have in common: a framed backdrop, a Return button, a heading.
class FramedScreen : public ScreenLayer {
protected:
    /// Both as the section in force describes them.
    void addBackdropAndReturn(std::function<void()> onReturn);

    /// Hung from its top left corner, with the "_Font_Size" and the "_Font_Outline" of a style like "Title".
    static engine::Label* makeHeading(std::string_view text, std::string_view style,
                                      engine::Colour outline = engine::colours::black);

    /// Adds such a heading at the style's "_X" and "_Y".
    void addHeading(std::string_view text, std::string_view style);
};
