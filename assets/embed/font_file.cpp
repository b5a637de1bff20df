/*
 * Turns one face of a font held in memory into 256 sets of row masks, leaving the parsing to
 * FreeType. The library is opened first, then the face, and a size and character map are selected
 * before the first glyph is loaded. FreeType reuses one glyph slot for each load, so a glyph's
 * numbers and rows are copied out before the next byte is handled. Error codes become exceptions,
 * and the handles then release whatever was opened.
 */
#include "assets/embed/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace embed {
namespace {

using LibraryHandle =
    std::unique_ptr<std::remove_pointer_t<FT_Library>, decltype(&FT_Done_FreeType)>;
using FaceHandle = std::unique_ptr<std::remove_pointer_t<FT_Face>, decltype(&FT_Done_Face)>;

void check(FT_Error error, const char* what) {
  if (error != 0) {
    throw std::runtime_error(std::string("font: ") + what + " failed (FreeType error " +
                             std::to_string(error) + ")");
  }
}

constexpr int kWidestGlyph = 32;  // a row mask's bits

}  // namespace

FontFace readFontFace(std::span<const unsigned char> file, int faceIndex) {
  FT_Library rawLibrary = nullptr;
  check(FT_Init_FreeType(&rawLibrary), "initialising FreeType");
  // Declared before the face handle so that it is destroyed after it: a face must not be released
  // once its library is gone.
  const LibraryHandle library(rawLibrary, FT_Done_FreeType);

  FT_Face rawFace = nullptr;
  // FreeType reads from these bytes without copying them, so they must stay in place as long as
  // the face is open.
  check(FT_New_Memory_Face(library.get(), file.data(), static_cast<FT_Long>(file.size()), faceIndex,
                           &rawFace),
        "opening the face");
  const FaceHandle face(rawFace, FT_Done_Face);

  // A bitmap face has exactly the strikes it was drawn at; take the first.
  if (face->num_fixed_sizes < 1 || face->num_charmaps < 1) {
    throw std::runtime_error("font: not a bitmap font with a character map");
  }
  check(FT_Select_Size(face.get(), 0), "selecting the bitmap size");
  // The face's one charmap maps code-page bytes straight to glyphs.
  check(FT_Set_Charmap(face.get(), face->charmaps[0]), "selecting the character map");

  FontFace font;
  // FreeType metrics are in 64ths of a pixel; 832 >> 6 gives 13.
  font.height = static_cast<int>(face->size->metrics.height >> 6);
  font.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  if (font.height <= 0) throw std::runtime_error("font: face has no line height");

  for (int byte = 0; byte < 256; ++byte) {
    // A byte the character map lacks gives index 0, so it gets the font's missing-glyph picture
    // and no error.
    const FT_UInt index = FT_Get_Char_Index(face.get(), static_cast<FT_ULong>(byte));
    check(FT_Load_Glyph(face.get(), index, FT_LOAD_DEFAULT | FT_LOAD_MONOCHROME),
          "loading a glyph");
    const FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP)
      check(FT_Render_Glyph(slot, FT_RENDER_MODE_MONO), "rendering a glyph");
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
      throw std::runtime_error("font: glyphs are not one bit a pixel");
    }
    if (bitmap.width > kWidestGlyph) {
      throw std::runtime_error("font: a glyph is wider than " + std::to_string(kWidestGlyph) +
                               " pixels");
    }

    FontFace::Glyph& glyph = font.glyphs[byte];
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    glyph.left = slot->bitmap_left;
    // bitmap_top counts upwards from the baseline, `top` downwards from the cell's top: with
    // ascent 11 and bitmap_top 9 the ink starts at row 2.
    glyph.top = font.ascent - slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
      // The pitch is signed and may include padding. The cast keeps the product signed, where
      // unsigned arithmetic would turn a negative pitch into a huge offset.
      const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
      std::uint32_t mask = 0;
      for (int x = 0; x < glyph.width; ++x) {
        // FreeType keeps the leftmost pixel in a byte's top bit, the mask in bit 0, so the order
        // is reversed: 0xB0 at width 4 gives 0b1101. The width limit keeps the shift below 32.
        if ((row[x >> 3] >> (7 - (x & 7))) & 1) mask |= std::uint32_t{1} << x;
      }
      glyph.rows.push_back(mask);
    }
  }
  return font;
}

}  // namespace embed
