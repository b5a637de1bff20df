#pragma once

#include "ui/canvas.h"
#include "ui/description.h"
#include "ui/font.h"
#include "ui/geometry.h"
#include "ui/picture.h"
#include "ui/scheme.h"
#include "ui/window_state.h"

namespace ui {

struct PaintContext {
  const Scheme& scheme;
  const Font& font;
  const PictureSource& pictures;
};

// Size of the canvas of a whole window: its client area plus its menu bar.
Size windowCanvasSize(const FormDescription& form);

// Paints the window: menu bar (if any) at the top, client area below it, open
// pull-down menus over it. A pure function of its arguments: every pixel of a
// canvas of windowCanvasSize(form) is painted, whatever it held before.
void paint(const FormDescription& form, const WindowState& state, const PaintContext& context,
           Canvas& canvas);

// A window as it is shown: the focus on its first focus-taking control,
// nothing pressed, no menu open.
WindowState shownState(const FormDescription& form);

// The window painted into a canvas of its own size. A window just shown is
// paintWindow(form, shownState(form), context).
Canvas paintWindow(const FormDescription& form, const WindowState& state,
                   const PaintContext& context);

}  // namespace ui
