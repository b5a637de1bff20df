/*
 * Checks the dialog font and the label layout that depends on its pixel widths. The font tests pin
 * the metrics, compare the glyphs drawn on a canvas with those that embed::readFontFace takes from
 * the font file, and check that ink stays in its cell. The layout test then feeds captions to
 * ui::layoutLabel with the same font, so a changed advance can fail it too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/embed/font_file.h"
#include "support/paint_support.h"
#include "ui/description.h"
#include "ui/font.h"
#include "ui/label.h"

namespace {

TEST(DialogFont, HasTheMetricsTheLayoutsWereMadeFor) {
  const ui::Font& font = support::dialogFont();
  EXPECT_EQ(font.height(), 13);
  EXPECT_EQ(font.ascent(), 11);
  struct Case {
    char c;
    int advance;
  };
  for (const Case& c : {Case{' ', 3}, Case{'0', 6}, Case{'7', 6}, Case{',', 3}, Case{'S', 7},
                        Case{'R', 8}, Case{'i', 2}}) {
    EXPECT_EQ(font.advance(static_cast<unsigned char>(c.c)), c.advance) << c.c;
  }
  // The width is the sum of the advances: five digits at 6 and a comma at 3 make 33.
  EXPECT_EQ(font.width(ui::cp1250("0,1664")), 33);
}

TEST(DialogFont, RefusesDataThatIsNoFont) {
  const std::vector<unsigned char> junk(64, 0x5A);
  EXPECT_THROW(embed::readFontFace(junk, 0), std::runtime_error);
}

// Each character drawn from the embedded tables, against its glyph as the
// font file holds it.
TEST(DialogFont, EmbeddedGlyphsAreTheFontFilesGlyphs) {
  std::ifstream in(GUIDE_FONT_FILE, std::ios::binary);
  ASSERT_TRUE(in);
  const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  const embed::FontFace face = embed::readFontFace(file, 0);
  const ui::Font& font = support::dialogFont();
  EXPECT_EQ(font.height(), face.height);
  EXPECT_EQ(font.ascent(), face.ascent);
  // The pen stands away from the canvas corner so that ink left of or above it, from a negative
  // glyph.left or glyph.top, still lands on the canvas and gets compared.
  constexpr ui::Point kPen{8, 4};
  for (int byte = 0; byte < 256; ++byte) {
    const auto c = static_cast<unsigned char>(byte);
    const embed::FontFace::Glyph& glyph = face.glyphs[c];
    ASSERT_EQ(font.advance(c), glyph.advance) << byte;
    ui::Canvas canvas(48, 24, 0xFFFFFF);
    // The count constructor gives a string of length one even for byte 0.
    font.draw(canvas, kPen, std::string(1, static_cast<char>(c)), 0x000000);
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        // Maps the canvas pixel back into the glyph's bitmap: with left 1 and top 2, pixel (9, 6)
        // is column 0 of row 0.
        const int gx = x - kPen.x - glyph.left, gy = y - kPen.y - glyph.top;
        // The range checks must come before the row lookup and the shift, since gx and gy are
        // negative for pixels left of or above the glyph. Bit 0 of a row is its leftmost pixel.
        const bool ink = gx >= 0 && gx < glyph.width && gy >= 0 &&
                         gy < static_cast<int>(glyph.rows.size()) && ((glyph.rows[gy] >> gx) & 1);
        // Compares both ways, so stray ink fails as well as missing ink. ASSERT ends the test at
        // the first wrong pixel instead of reporting up to 1152 per glyph.
        ASSERT_EQ(canvas.at(x, y) == 0x000000, ink) << "byte " << byte << " at " << x << "," << y;
      }
    }
  }
}

TEST(DialogFont, DrawsInkInsideTheCellOnly) {
  const ui::Font& font = support::dialogFont();
  ui::Canvas canvas(40, 20, 0xFFFFFF);
  font.draw(canvas, {2, 3}, "S", 0x000000);
  int ink = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (canvas.at(x, y) != 0x000000) continue;
      ++ink;
      EXPECT_TRUE(x >= 2 && x < 2 + font.advance('S') && y >= 3 && y < 3 + font.height())
          << x << "," << y;
    }
  }
  // Without this count, a draw that leaves the canvas blank would pass the loop above.
  EXPECT_GT(ink, 10);
}

// Widths in the dialog font: every digit 6 pixels, a blank 3.
TEST(LabelLayout, BreaksAsTheLabelRulesSay) {
  struct Case {
    const char* what;
    std::string caption;
    int width;
    std::vector<std::string> lines;
  };
  // Widths sit on either side of a break: "11 22" takes 12 + 3 + 12 = 27 pixels, so it fits at 27
  // and splits at 26. The blanks at a break belong to neither line.
  const std::vector<Case> cases = {
      {"fits to the last pixel", "11 22", 27, {"11 22"}},
      {"one pixel short breaks before the blank", "11 22", 26, {"11", "22"}},
      {"leading blank takes room on line 1", " 11 22", 30, {" 11 22"}},
      {"leading blank counts towards the break", " 11 22", 29, {" 11", "22"}},
      {"blanks between words that fit are kept", "11  22", 30, {"11  22"}},
      {"run of blanks past the edge starts a line", "11      22  33", 40, {"11", "22  33"}},
      {"run of blanks that fits, word that does not", "11   22", 24, {"11", "22"}},
      {"trailing blanks past the edge make no line", "11      ", 20, {"11"}},
      {"a word wider than the label stays whole on its line",
       "1111111 2 3",
       30,
       {"1111111", "2 3"}},
      {"empty caption has no line", "", 50, {}},
      {"the widest value of a 33-pixel label", "0,1664", 33, {"0,1664"}},
      {"a sprite value in a 33-pixel label", "S - 0,7", 33, {"S - 0,7"}},
  };
  for (const Case& c : cases) {
    const auto laidOut = ui::layoutLabel(c.caption, c.width, support::dialogFont());
    const std::vector<std::string> got(laidOut.begin(), laidOut.end());
    EXPECT_EQ(got, c.lines) << c.what;
  }
}

}  // namespace
