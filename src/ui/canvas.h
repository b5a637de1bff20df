#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/colour.h"
#include "ui/geometry.h"

namespace ui {

// Allocates like std::allocator but leaves elements made without a value
// unset, so that a canvas about to be painted whole is not filled first.
template <class T>
class UnsetAllocator : public std::allocator<T> {
 public:
  template <class U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  using std::allocator<T>::allocator;

  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

using Pixels = std::vector<Rgb, UnsetAllocator<Rgb>>;

// RGB pixels with a clip rectangle and an origin. Every drawing call clips
// to the clip rectangle, so nothing is ever drawn outside it. A canvas owns
// its pixels, or paints straight into memory that is not its own (a
// window's framebuffer); a copy of either owns its pixels.
class Canvas {
 public:
  Canvas() = default;
  // Pixels left unset: for a canvas that ui::paint paints whole.
  Canvas(int width, int height) : Canvas(width, height, Pixels(area(width, height))) {}
  Canvas(int width, int height, Rgb fillWith)
      : Canvas(width, height, Pixels(area(width, height), fillWith)) {}
  // Paints into `pixels`, rows of `width` back to back, which must outlive
  // the canvas.
  static Canvas over(std::span<Rgb> pixels, int width, int height) {
    Canvas c;
    c.width_ = width;
    c.height_ = height;
    c.data_ = pixels.first(area(width, height)).data();
    c.clip_ = {0, 0, width, height};
    return c;
  }

  Canvas(const Canvas& other)
      : Canvas(other.width_, other.height_, Pixels(other.pixels().begin(), other.pixels().end())) {
    origin_ = other.origin_;
    clip_ = other.clip_;
  }
  Canvas& operator=(const Canvas& other) {
    if (this != &other) *this = Canvas(other);
    return *this;
  }
  // Moving keeps the pixels where they are, so data_ stays valid.
  Canvas(Canvas&& other) noexcept { *this = std::move(other); }
  Canvas& operator=(Canvas&& other) noexcept {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    owned_ = std::move(other.owned_);
    other.owned_.clear();
    data_ = std::exchange(other.data_, nullptr);
    origin_ = std::exchange(other.origin_, {});
    clip_ = std::exchange(other.clip_, {});
    return *this;
  }
  ~Canvas() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  // Every pixel, rows back to back.
  std::span<const Rgb> pixels() const { return {data_, area(width_, height_)}; }

  // Same size and the same pixels.
  friend bool operator==(const Canvas& a, const Canvas& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ &&
           std::ranges::equal(a.pixels(), b.pixels());
  }

  // Pixel in absolute canvas coordinates (ignores origin and clip).
  Rgb at(int x, int y) const { return data_[static_cast<std::size_t>(y) * width_ + x]; }

  // Drawing, relative to the origin and limited to the clip.
  void set(int x, int y, Rgb c) {
    x += origin_.x;
    y += origin_.y;
    if (clip_.contains({x, y})) *row(y, x) = c;
  }
  void fill(Rect r, Rgb c) {
    const Rect a = r.translated(origin_.x, origin_.y).intersected(clip_);
    if (a.empty()) return;
    if (a.width < kLongRow) {
      for (int y = a.top; y < a.bottom(); ++y) std::fill_n(row(y, a.left), a.width, c);
      return;
    }
    // A loop of single stores is not vectorised at -O2, memcpy is: the first
    // row grows by copies of itself, and the other rows are copies of it.
    Rgb* first = row(a.top, a.left);
    std::fill_n(first, kLongRow, c);
    for (int done = kLongRow; done < a.width; done *= 2)
      std::memcpy(first + done, first, std::min(done, a.width - done) * sizeof(Rgb));
    for (int y = a.top + 1; y < a.bottom(); ++y)
      std::memcpy(row(y, a.left), first, a.width * sizeof(Rgb));
  }

  // Copies canvas pixels (`stride` pixels a row) with their top-left at `at`.
  void copy(Point at, int w, int h, const Rgb* src, int stride) {
    const Clipped c = clipped(at, w, h);
    for (int y = 0; y < c.area.height; ++y)
      std::copy_n(src + c.offset(y, stride), c.area.width, row(c.area.top + y, c.area.left));
  }

  // Copies ARGB pixels (0xAARRGGBB, `stride` pixels a row) with their
  // top-left at `at`; alpha-0 pixels leave what lies beneath.
  void blend(Point at, int w, int h, const std::uint32_t* argb, int stride) {
    const Clipped c = clipped(at, w, h);
    for (int y = 0; y < c.area.height; ++y) {
      const std::uint32_t* from = argb + c.offset(y, stride);
      Rgb* to = row(c.area.top + y, c.area.left);
      for (int x = 0; x < c.area.width; ++x) {
        if ((from[x] >> 24) != 0) to[x] = from[x] & 0xFFFFFF;
      }
    }
  }

  // Sets, in colour `c`, the pixels of a `w` x `h` block (w <= 32) at `at`
  // whose bits are set in the row masks, bit x for column x.
  void stamp(Point at, int w, int h, const std::uint32_t* rowMasks, Rgb c) {
    const Clipped clip = clipped(at, w, h);
    if (clip.area.empty()) return;
    const std::uint64_t shown = (std::uint64_t{1} << clip.area.width) - 1;
    for (int y = 0; y < clip.area.height; ++y) {
      auto bits = static_cast<std::uint32_t>((rowMasks[clip.sy + y] >> clip.sx) & shown);
      Rgb* to = row(clip.area.top + y, clip.area.left);
      for (; bits != 0; bits &= bits - 1) to[std::countr_zero(bits)] = c;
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
  static constexpr int kLongRow = 16;

  // The part of a w x h block at `at` that the clip leaves, in canvas
  // coordinates, and where that part starts within the block.
  struct Clipped {
    Rect area;
    int sx = 0, sy = 0;
    std::size_t offset(int y, int stride) const {
      return static_cast<std::size_t>(sy + y) * stride + sx;
    }
  };
  Clipped clipped(Point at, int w, int h) const {
    const Point abs{at.x + origin_.x, at.y + origin_.y};
    const Rect a = Rect{abs.x, abs.y, w, h}.intersected(clip_);
    return {a, a.left - abs.x, a.top - abs.y};
  }
  Canvas(int width, int height, Pixels owned)
      : width_(width),
        height_(height),
        owned_(std::move(owned)),
        data_(owned_.data()),
        clip_{0, 0, width, height} {}
  static std::size_t area(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  }
  Rgb* row(int y, int x) { return data_ + static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  Pixels owned_;  // empty for a canvas over memory of someone else's
  Rgb* data_ = nullptr;
  Point origin_{};
  Rect clip_{};
};

}  // namespace ui
