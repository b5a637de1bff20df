#include "ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace ui {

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

}  // namespace

Font Font::load(std::span<const unsigned char> fontFile, int faceIndex) {
  FT_Library rawLibrary = nullptr;
  check(FT_Init_FreeType(&rawLibrary), "initialising FreeType");
  const LibraryHandle library(rawLibrary, FT_Done_FreeType);

  FT_Face rawFace = nullptr;
  check(FT_New_Memory_Face(library.get(), fontFile.data(), static_cast<FT_Long>(fontFile.size()),
                           faceIndex, &rawFace),
        "opening the face");
  const FaceHandle face(rawFace, FT_Done_Face);

  // A bitmap face has exactly the strikes it was drawn at; take the first.
  if (face->num_fixed_sizes < 1 || face->num_charmaps < 1) {
    throw std::runtime_error("font: not a bitmap font with a character map");
  }
  check(FT_Select_Size(face.get(), 0), "selecting the bitmap size");
  // The face's one charmap maps code-page bytes straight to glyphs.
  check(FT_Set_Charmap(face.get(), face->charmaps[0]), "selecting the character map");

  Font font;
  font.height_ = static_cast<int>(face->size->metrics.height >> 6);
  font.ascent_ = static_cast<int>(face->size->metrics.ascender >> 6);
  if (font.height_ <= 0) throw std::runtime_error("font: face has no line height");

  for (int byte = 0; byte < 256; ++byte) {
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

    Glyph& glyph = font.glyphs_[byte];
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = font.ascent_ - slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.bits.assign(static_cast<std::size_t>(glyph.width) * glyph.rows, 0);
    for (int y = 0; y < glyph.rows; ++y) {
      const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
      for (int x = 0; x < glyph.width; ++x) {
        glyph.bits[static_cast<std::size_t>(y) * glyph.width + x] =
            (row[x >> 3] >> (7 - (x & 7))) & 1;
      }
    }
  }
  return font;
}

int Font::width(std::string_view text) const {
  int total = 0;
  for (const char c : text) total += advance(static_cast<unsigned char>(c));
  return total;
}

void Font::draw(Canvas& canvas, Point topLeft, std::string_view text, Rgb colour) const {
  int penX = topLeft.x;
  for (const char c : text) {
    const Glyph& glyph = glyphs_[static_cast<unsigned char>(c)];
    const int left = penX + glyph.left;
    const int top = topLeft.y + glyph.top;
    for (int y = 0; y < glyph.rows; ++y) {
      const std::uint8_t* row = glyph.bits.data() + static_cast<std::size_t>(y) * glyph.width;
      for (int x = 0; x < glyph.width; ++x) {
        if (row[x] != 0) canvas.set(left + x, top + y, colour);
      }
    }
    penX += glyph.advance;
  }
}

}  // namespace ui
