#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace embed {

// One face of a bitmap font file, read glyph by glyph.
struct FontFace {
  struct Glyph {
    int advance = 0;
    int left = 0;  // ink offset from the pen position
    int top = 0;   // ink offset from the cell top
    int width = 0;
    std::vector<std::uint32_t> rows;  // one mask a row, bit x for column x
  };
  int height = 0;  // line spacing
  int ascent = 0;
  std::array<Glyph, 256> glyphs;  // by Windows-1250 byte
};

// Reads face `faceIndex` of a font file; throws std::runtime_error when the
// data is not a bitmap font whose glyphs are at most 32 pixels wide.
FontFace readFontFace(std::span<const unsigned char> file, int faceIndex);

}  // namespace embed
