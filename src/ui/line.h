#pragma once

#include "ui/canvas.h"
#include "ui/colour.h"
#include "ui/geometry.h"

namespace ui {

// Draws a one-pixel line between both end points inclusive.
void drawLine(Canvas& canvas, Point a, Point b, Rgb colour);

}  // namespace ui
