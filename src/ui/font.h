#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/canvas.h"

namespace ui {

// One character of a bitmap font: its ink as row masks (bit x set where
// column x has ink) and where the block lies from the pen and the cell top.
struct Glyph {
  std::int8_t left = 0;
  std::int8_t top = 0;
  std::uint8_t width = 0;  // at most 32
  std::uint8_t rows = 0;
  std::uint8_t advance = 0;
  std::uint16_t firstRow = 0;  // its first mask in the font's row table
};

// A bitmap font indexed by Windows-1250 byte, over constant tables that the
// build makes from the font file, so drawing needs no font library.
class Font {
 public:
  constexpr Font(int height, int ascent, const std::array<Glyph, 256>& glyphs,
                 std::span<const std::uint32_t> rowMasks)
      : height_(height), ascent_(ascent), glyphs_(&glyphs), rowMasks_(rowMasks) {}

  int height() const { return height_; }  // line spacing
  int ascent() const { return ascent_; }
  int advance(unsigned char c) const { return (*glyphs_)[c].advance; }
  int width(std::string_view text) const;

  // Draws `text` with the top of its character cells at `topLeft.y`.
  void draw(Canvas& canvas, Point topLeft, std::string_view text, Rgb colour) const;

 private:
  int height_;
  int ascent_;
  const std::array<Glyph, 256>* glyphs_;
  std::span<const std::uint32_t> rowMasks_;
};

}  // namespace ui
