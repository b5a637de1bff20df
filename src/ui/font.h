#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ui/canvas.h"

namespace ui {

// A bitmap font indexed by Windows-1250 byte, with its glyphs read once at
// load time, so drawing needs no font library.
class Font {
 public:
  // Reads face `faceIndex` of a font file; throws std::runtime_error when
  // the data is not a usable font.
  static Font load(std::span<const unsigned char> fontFile, int faceIndex = 0);

  int height() const { return height_; }  // line spacing
  int ascent() const { return ascent_; }
  int advance(unsigned char c) const { return glyphs_[c].advance; }
  int width(std::string_view text) const;

  // Draws `text` with the top of its character cells at `topLeft.y`.
  void draw(Canvas& canvas, Point topLeft, std::string_view text, Rgb colour) const;

 private:
  struct Glyph {
    int advance = 0;
    int left = 0;  // bitmap offset from the pen position
    int top = 0;   // bitmap offset from the cell top
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> bits;  // one byte a pixel, 0 or 1
  };
  int height_ = 0;
  int ascent_ = 0;
  std::array<Glyph, 256> glyphs_{};
};

}  // namespace ui
