#pragma once

// Drawing pieces shared by the painters of controls and menus.

#include "ui/canvas.h"
#include "ui/colour.h"
#include "ui/geometry.h"
#include "ui/picture.h"

namespace ui::draw {

inline Rgb colourOr(const StoredColour& stored, Colour fallback) {
  return toRgb(stored.value_or(fallback));
}

inline void hline(Canvas& c, int x0, int x1, int y, Rgb colour) {  // x0..x1 inclusive
  if (x1 >= x0) c.fill({x0, y, x1 - x0 + 1, 1}, colour);
}
inline void vline(Canvas& c, int x, int y0, int y1, Rgb colour) {  // y0..y1 inclusive
  if (y1 >= y0) c.fill({x, y0, 1, y1 - y0 + 1}, colour);
}

// One ring of a bevel: the top and left edges in one colour, the bottom and
// right edges (with both far corners) in the other.
inline void ring(Canvas& c, Rect r, Rgb topLeft, Rgb bottomRight) {
  if (r.empty()) return;
  const int x1 = r.right() - 1, y1 = r.bottom() - 1;
  hline(c, r.left, x1 - 1, r.top, topLeft);
  vline(c, r.left, r.top, y1 - 1, topLeft);
  hline(c, r.left, x1, y1, bottomRight);
  vline(c, x1, r.top, y1, bottomRight);
}

inline Rect inset(Rect r, int by) {
  return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by};
}

// Dotted outline: every other pixel, as the classic focus mark.
inline void dottedRect(Canvas& c, Rect r, Rgb colour) {
  if (r.empty()) return;
  const int x1 = r.right() - 1, y1 = r.bottom() - 1;
  for (int x = r.left; x <= x1; ++x) {
    if (((x - r.left) & 1) == 0) c.set(x, r.top, colour);
    if (((x - r.left + y1 - r.top) & 1) == 0) c.set(x, y1, colour);
  }
  for (int y = r.top; y <= y1; ++y) {
    if (((y - r.top) & 1) == 0) c.set(r.left, y, colour);
    if (((x1 - r.left + y - r.top) & 1) == 0) c.set(x1, y, colour);
  }
}

// A picture at its own size; alpha-0 pixels leave what lies beneath.
inline void picture(Canvas& c, const Bitmap& bitmap, Point at) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return;
  if (bitmap.opaque) {
    c.copy(at, bitmap.width, bitmap.height, bitmap.pixels.data(), bitmap.width);
  } else {
    c.blend(at, bitmap.width, bitmap.height, bitmap.pixels.data(), bitmap.width);
  }
}

}  // namespace ui::draw
