// Drawing and file writing shared by the pictures of make-assets.
//
// Everything here is deterministic: no clock, no random source, and only
// arithmetic that IEEE rounding fixes (no libm transcendentals), so the
// committed files can be checked byte for byte.

#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gen {

// ---------------------------------------------------------------- pixels

struct Rgb {
  double r = 0, g = 0, b = 0;
};

inline Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb scale(Rgb c, double k) {
  return {c.r * k, c.g * k, c.b * k};
}
inline Rgb add(Rgb a, Rgb b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}

inline std::uint8_t channel(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

class Image {
 public:
  Image(int width, int height, Rgb fill = {}) : w_(width), h_(height), px_(width * height, fill) {}
  int width() const { return w_; }
  int height() const { return h_; }
  Rgb at(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }
  void set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<std::size_t>(y) * w_ + x] = c;
  }
  void blend(int x, int y, Rgb c, double alpha) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) set(x, y, mix(at(x, y), c, alpha));
  }
  void fill(int x0, int y0, int w, int h, Rgb c) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) set(x, y, c);
  }

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

// Deterministic grain for textures.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed = 0);
double grain(std::uint32_t x, std::uint32_t y, std::uint32_t seed = 0);

// Integer floor of a double; texture cells are found with it.
inline long cell(double v) {
  return static_cast<long>(std::floor(v));
}
inline double frac(double v) {
  return v - std::floor(v);
}

void line(Image& img, int x0, int y0, int x1, int y1, Rgb c, double alpha = 1.0, int dash = 0);

struct Box {
  int x, y, w, h;
};

// ---------------------------------------------------------------- text

// A one-bit image: glyph coverage.
struct Mask {
  int w = 0, h = 0;
  std::vector<std::uint8_t> bits;
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h && bits[static_cast<std::size_t>(y) * w + x];
  }
};

struct FreeTypeLibrary {
  FT_Library lib = nullptr;
  FreeTypeLibrary();
  ~FreeTypeLibrary();
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
};

class Font {
 public:
  Font(FT_Library lib, const std::string& path, int faceIndex);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The text's glyphs, side by side on one line; `bold` widens every stroke
  // by a pixel, as the window system does for bold bitmap faces.
  Mask render(std::string_view cp1250Text, bool bold) const;

 private:
  FT_Face face_ = nullptr;
};

// Enlarges by three, rounding the stair steps of diagonals (the Scale3x rule),
// so a large title keeps the font's shapes without looking blocky.
Mask scale3x(const Mask& s);

// Enlarges by two, rounding the stair steps of diagonals (the Scale2x rule).
Mask scale2x(const Mask& s);

// Whether any set pixel lies within `radius` (a round pen) of (x, y).
bool near(const Mask& m, int x, int y, int radius);

void drawText(Image& img, const Mask& m, int left, int top, Rgb colour);

// Gold lettering with a dark outline and a soft drop shadow.
void drawTitle(Image& img, const Mask& text, int left, int top);

// An editor's view window: a raised grey frame, a caption strip, and a sunken
// area inside it; returns the inner area.
Box drawPanel(Image& img, Box b, const Mask& caption);

// ---------------------------------------------------------------- file formats

// A 16-colour icon image: palette indices and a mask (true: transparent).
struct IconImage {
  int size = 0;
  std::vector<std::uint8_t> index;
  std::vector<bool> transparent;
};

// The 16 colours of every icon.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// A 24-bit bitmap file.
std::vector<std::uint8_t> bmpFile(const Image& img);
// An 8-bit bitmap file: the image reduced to a palette of 256 colours by
// median cut, each pixel taking the nearest of them.
std::vector<std::uint8_t> bmp8File(const Image& img);
// An icon file holding the images in the given order.
std::vector<std::uint8_t> icoFile(const std::vector<IconImage>& images);

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace gen
