#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/colour.h"
#include "ui/geometry.h"

namespace ui {

// RGB pixels with a clip rectangle and an origin. Every drawing call goes
// through set()/fill(), so nothing is ever drawn outside the clip.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Rgb fillWith = 0)
      : width_(width),
        height_(height),
        pixels_(static_cast<std::size_t>(width) * height, fillWith),
        clip_{0, 0, width, height} {}

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<Rgb>& pixels() const { return pixels_; }

  // Pixel in absolute canvas coordinates (ignores origin and clip).
  Rgb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Drawing, relative to the origin and limited to the clip.
  void set(int x, int y, Rgb c) {
    x += origin_.x;
    y += origin_.y;
    if (clip_.contains({x, y})) pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
  }
  void fill(Rect r, Rgb c) {
    const Rect a = r.translated(origin_.x, origin_.y).intersected(clip_);
    for (int y = a.top; y < a.bottom(); ++y) {
      Rgb* row = &pixels_[static_cast<std::size_t>(y) * width_];
      std::fill(row + a.left, row + a.right(), c);
    }
  }

  // Copies ARGB pixels (0xAARRGGBB, `stride` pixels a row) with their
  // top-left at `at`; alpha-0 pixels leave what lies beneath.
  void blend(Point at, int w, int h, const std::uint32_t* argb, int stride) {
    const Rect a = Rect{at.x, at.y, w, h}.translated(origin_.x, origin_.y).intersected(clip_);
    const int sx = a.left - (at.x + origin_.x), sy = a.top - (at.y + origin_.y);
    for (int y = 0; y < a.height; ++y) {
      const std::uint32_t* src = argb + static_cast<std::size_t>(sy + y) * stride + sx;
      Rgb* dst = &pixels_[static_cast<std::size_t>(a.top + y) * width_ + a.left];
      for (int x = 0; x < a.width; ++x) {
        if ((src[x] >> 24) != 0) dst[x] = src[x] & 0xFFFFFF;
      }
    }
  }

  Point origin() const { return origin_; }
  Rect clip() const { return clip_; }

  // Moves the origin to `r`'s top-left corner (relative to the current
  // origin) and narrows the clip to `r`, until the scope ends.
  class Region {
   public:
    Region(Canvas& c, Rect r) : canvas_(c), savedOrigin_(c.origin_), savedClip_(c.clip_) {
      const Rect abs = r.translated(c.origin_.x, c.origin_.y);
      c.clip_ = c.clip_.intersected(abs);
      c.origin_ = {abs.left, abs.top};
    }
    ~Region() {
      canvas_.origin_ = savedOrigin_;
      canvas_.clip_ = savedClip_;
    }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

   private:
    Canvas& canvas_;
    Point savedOrigin_;
    Rect savedClip_;
  };

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
  Point origin_{};
  Rect clip_{};
};

}  // namespace ui
