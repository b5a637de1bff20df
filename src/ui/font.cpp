/*
 * Measures and draws text byte by byte from a table of 256 glyphs; the casts to unsigned char keep
 * bytes from 0x80 up from becoming negative indices.
 */
#include "ui/font.h"

namespace ui {

int Font::width(std::string_view text) const {
  int total = 0;
  for (const char c : text) total += advance(static_cast<unsigned char>(c));
  return total;
}

void Font::draw(Canvas& canvas, Point topLeft, std::string_view text, Rgb colour) const {
  int penX = topLeft.x;
  for (const char c : text) {
    const Glyph& glyph = (*glyphs_)[static_cast<unsigned char>(c)];
    // A glyph without ink, such as a blank, still moves the pen.
    if (glyph.width > 0) {
      canvas.stamp({penX + glyph.left, topLeft.y + glyph.top}, glyph.width, glyph.rows,
                   rowMasks_.data() + glyph.firstRow, colour);
    }
    penX += glyph.advance;
  }
}

}  // namespace ui
