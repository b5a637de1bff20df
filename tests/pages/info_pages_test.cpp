// The warning, About and author pages: their pictures, the video box, the
// frame without a caption, and the layout of their texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/page_checks.h"
#include "support/paint_support.h"
#include "ui/description.h"
#include "ui/focus.h"
#include "ui/label.h"

namespace {

using support::kBlackPixel;
using support::kFacePixel;
using support::PixelFact;

// Part of a picture and where its top-left pixel lands in the client area.
struct PictureShown {
  const char* window;
  ui::PictureId picture;
  ui::Point at;
  ui::Size part;  // the pixels of the picture that must show, from its top left
  const char* what;
};

const PictureShown kPictures[] = {
    {"frmUpozornění", ui::PictureId::DiscIcon, {24, 24}, {32, 32}, "disc icon"},
    {"frmUpozornění", ui::PictureId::WarningPicture, {24, 112}, {200, 123}, "warning picture"},
    {"frmAbout", ui::PictureId::DiscIcon, {24, 24}, {32, 32}, "disc icon"},
    // The still and its outline; the caption bar below row 240 stays outside the box.
    {"frmAbout", ui::PictureId::VideoStill, {24, 136}, {320, 241}, "video still"},
    // Its left column lies over the label's right one.
    {"frmTrelkin", ui::PictureId::AuthorPicture, {152, 24}, {180, 252}, "author picture"},
};

// Every pixel of the part shows unstretched at its place; transparent icon
// pixels show the window's face.
TEST(InfoPages, PicturesShowWholeAndUnstretched) {
  // The other scheme's face no picture uses, so transparent pixels are told apart.
  for (const ui::Scheme& scheme : {ui::Scheme::classic(), support::otherScheme()}) {
    const ui::Rgb face = ui::toRgb(scheme.buttonFace);
    for (const PictureShown& p : kPictures) {
      SCOPED_TRACE(std::string(p.window) + " " + p.what);
      const ui::Bitmap* bitmap = support::pictures().picture(p.picture);
      ASSERT_NE(bitmap, nullptr);
      ASSERT_GE(bitmap->width, p.part.width);
      ASSERT_GE(bitmap->height, p.part.height);
      const ui::FormDescription& form = support::describe(p.window);
      const ui::Canvas canvas = support::paintWindow(form, scheme);
      int wrong = 0, transparent = 0;
      for (int y = 0; y < p.part.height; ++y) {
        for (int x = 0; x < p.part.width; ++x) {
          const std::uint32_t argb = bitmap->at(x, y);
          const ui::Rgb expected = (argb >> 24) == 0 ? face : (argb & 0xFFFFFF);
          transparent += (argb >> 24) == 0;
          const ui::Rgb got = support::clientPixel(canvas, form, p.at.x + x, p.at.y + y);
          if (got != expected && wrong++ == 0) {
            ADD_FAILURE() << "first wrong pixel at picture " << x << "," << y;
          }
        }
      }
      EXPECT_EQ(wrong, 0);
      if (p.picture == ui::PictureId::DiscIcon) {
        EXPECT_GT(transparent, 0);
      }
    }
  }
}

TEST(InfoPages, VideoBoxCutsThePictureAtItsEdges) {
  const ui::FormDescription& form = support::describe("frmAbout");
  const ui::Canvas canvas = support::paintWindow(form);
  const PixelFact facts[] = {
      {24, 136, kBlackPixel, "outline's top left corner"},
      {343, 376, kBlackPixel, "outline's bottom right corner"},
      {180, 376, kBlackPixel, "outline's bottom edge, the box's last row"},
  };
  support::expectPixels("frmAbout", facts);
  // Below the box down to the window's bottom only the face: no row of the
  // caption bar, its text or its black bottom row shows.
  for (int y = 377; y < form.client.height; ++y) {
    for (int x = 24; x <= 344; ++x) {
      ASSERT_EQ(support::clientPixel(canvas, form, x, y), kFacePixel) << x << "," << y;
    }
  }
}

// The video box's object as it was stored: made by the media player from the
// clip, embedded rather than linked, its data naming that same clip. The
// caption bar of its picture, which the box does not show, names it too.
TEST(InfoPages, VideoBoxKeepsItsStoredObjectWhole) {
  const auto box = ui::findControl(support::describe("frmAbout"), "OLE1");
  ASSERT_TRUE(box);
  const ui::ControlDescription& ole = *box->control;
  EXPECT_EQ(ole.kind, ui::ControlKind::OLE);
  EXPECT_EQ(ole.objectClass, "avifile");
  EXPECT_EQ(ui::utf8FromCp1250(ole.object.userType), "Videoklip");
  EXPECT_FALSE(ole.object.linked);
  EXPECT_TRUE(ole.sourceDoc.starts_with("C:\\")) << "an absolute path: " << ole.sourceDoc;
  EXPECT_EQ(ole.object.data, ole.sourceDoc);
  EXPECT_EQ(ole.object.picture, ui::PictureId::VideoStill);

  const std::string file = ole.sourceDoc.substr(ole.sourceDoc.rfind('\\') + 1);
  EXPECT_EQ(file, "trelkin.avi");
  const ui::Bitmap* still = support::pictures().picture(ole.object.picture);
  ASSERT_NE(still, nullptr);
  // Rows 241 to 265: the file's name in black on the bar's grey.
  constexpr int kBarTop = 241, kBarHeight = 25;
  ASSERT_EQ(still->height, kBarTop + kBarHeight + 1);
  ui::Canvas bar(still->width, kBarHeight, kFacePixel);
  support::dialogFont().draw(bar, {6, 6}, ui::cp1250(file), kBlackPixel);
  int wrong = 0;
  for (int y = 0; y < kBarHeight; ++y) {
    for (int x = 0; x < still->width; ++x) {
      if ((still->at(x, kBarTop + y) & 0xFFFFFF) != bar.at(x, y) && wrong++ == 0) {
        ADD_FAILURE() << "first pixel of the caption bar unlike the name at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(InfoPages, WhereControlsLeaveBackground) {
  const PixelFact warning[] = {
      {224, 150, kFacePixel, "between the warning picture and the right column"},
      {231, 150, kFacePixel, "between the warning picture and the right column"},
      {296, 177, kFacePixel, "between the greeting and the button"},
      {296, 191, kFacePixel, "between the greeting and the button"},
  };
  support::expectPixels("frmUpozornění", warning);

  // Without a caption the frame's top edge runs unbroken, where a caption
  // would break it as well.
  constexpr ui::Rgb kShadow = 0x808080, kLight = 0xFFFFFF;
  const PixelFact author[] = {
      {10, 8, kShadow, "top edge near the left corner"},
      {14, 8, kShadow, "top edge where a caption would begin"},
      {30, 8, kShadow, "top edge where a caption would stand"},
      {30, 9, kLight, "lit line under the top edge"},
      {300, 8, kShadow, "top edge near the right corner"},
  };
  support::expectPixels("frmTrelkin", author);
}

// Texts that break at a run of blanks: where each line starts in the caption.
struct Breaks {
  const char* window;
  const char* label;
  std::size_t length;  // characters of the caption
  std::vector<std::size_t> lineStarts;
  std::size_t firstLineLength;
};

const Breaks kBreaks[] = {
    // 3 blanks after the 53rd character.
    {"frmUpozornění", "Label1", 87, {0, 56}, 53},
    // 8 blanks after the 51st character; the second line begins with BUILD.
    {"frmUpozornění", "Label2", 93, {0, 59}, 51},
};

TEST(InfoPages, TextsBreakAtTheirRunsOfBlanks) {
  for (const Breaks& b : kBreaks) {
    SCOPED_TRACE(std::string(b.window) + "." + b.label);
    const auto located = ui::findControl(support::describe(b.window), b.label);
    ASSERT_TRUE(located);
    const std::string& caption = located->control->caption;
    EXPECT_EQ(caption.size(), b.length);
    const auto lines = ui::layoutLabel(caption, located->rect.width, support::dialogFont());
    ASSERT_EQ(lines.size(), b.lineStarts.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(static_cast<std::size_t>(lines[i].data() - caption.data()), b.lineStarts[i]);
    }
    EXPECT_EQ(lines[0].size(), b.firstLineLength);
  }
  const auto assumption = ui::findControl(support::describe("frmUpozornění"), "Label2");
  ASSERT_TRUE(assumption);
  EXPECT_TRUE(std::string_view(assumption->control->caption).substr(59).starts_with("BUILD"));
}

TEST(InfoPages, SignatureStandsAloneBelowTheGreeting) {
  const auto greeting = ui::findControl(support::describe("frmUpozornění"), "Label3");
  ASSERT_TRUE(greeting);
  const std::string& caption = greeting->control->caption;
  // Exactly 70 blanks before the signature.
  ASSERT_TRUE(caption.ends_with(std::string(70, ' ') + "TRELKIN"));
  EXPECT_NE(caption[caption.size() - 78], ' ');
  const auto lines = ui::layoutLabel(caption, greeting->rect.width, support::dialogFont());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), "TRELKIN");
}

// Name, e-mail address and web address, each on a line of its own, clear of
// the label's last column, which the author picture covers.
TEST(InfoPages, AuthorsContactItemsEachTakeALine) {
  const auto contact = ui::findControl(support::describe("frmTrelkin"), "Label1");
  ASSERT_TRUE(contact);
  const auto lines =
      ui::layoutLabel(contact->control->caption, contact->rect.width, support::dialogFont());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].find('@'), std::string_view::npos);
  EXPECT_NE(lines[1].find("@example."), std::string_view::npos);
  EXPECT_TRUE(lines[2].starts_with("www.example."));
  for (std::string_view line : lines) {
    EXPECT_LT(support::dialogFont().width(line), contact->rect.width) << line;
  }
}

}  // namespace
