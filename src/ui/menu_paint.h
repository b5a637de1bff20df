#pragma once

#include "ui/paint.h"

namespace ui {

// Height of a menu bar: one line of the menu font with a margin.
inline constexpr int kMenuBarHeight = 19;

// The menu bar and the open pull-downs, in window coordinates.
void paintMenus(const FormDescription& form, const MenuState& state, const PaintContext& context,
                Canvas& canvas);

}  // namespace ui
