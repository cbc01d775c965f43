#pragma once

#include "scene/label.h"

/// Writes the point balance on its box, as the section in force describes it, and returns the label.
engine::Label* addPointCounter(engine::Node& box);

/// Brings such a label up to date.
void showBalance(engine::Label& counter);
