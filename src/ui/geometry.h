/*
 * Integer points, rectangles and sizes shared by layout, hit testing and painting; a Rect is
 * half-open, so rectangles that merely touch share no pixel.
 */
#pragma once

#include <algorithm>

namespace ui {

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr int right() const { return left + width; }   // one past the last column
  constexpr int bottom() const { return top + height; }  // one past the last row
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  constexpr bool contains(Point p) const {
    return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
  }
  constexpr Rect translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  // Disjoint rectangles give a size of 0, never a negative one: columns 0 to 9 against 20 to 24
  // yield l = 20, r = 10 and so width 0.
  constexpr Rect intersected(const Rect& o) const {
    const int l = std::max(left, o.left), t = std::max(top, o.top);
    const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(Size, Size) = default;
};

}  // namespace ui
