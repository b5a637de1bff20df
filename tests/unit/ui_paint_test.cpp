/*
 * Paints small windows into memory and checks single pixels or sets of them: line drawing,
 * stacking, clipping, labels, colour schemes, pictures, buttons and frames, and the canvas itself.
 * Most tests go through window(), which wraps controls in a form, and paintWith(), which paints
 * that form with TestPictures and, unless told otherwise, kOddScheme. Since a role's colour there
 * is unique, a colour found at a position names the part that painted it. The test over the
 * built-in windows calls ui::paint() itself, with the classic scheme.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/registry.h"
#include "support/paint_support.h"
#include "ui/line.h"
#include "ui/paint.h"

namespace {

using namespace ui::build;
using ui::Rgb;

// A scheme in which every role has a colour of its own and none is one of
// the seven stored colours, so a pixel tells which role painted it.
constexpr ui::Scheme kOddScheme{ui::Colour::rgb(10, 20, 30),  ui::Colour::rgb(200, 10, 10),
                                ui::Colour::rgb(1, 2, 3),     ui::Colour::rgb(250, 250, 240),
                                ui::Colour::rgb(90, 90, 100), ui::Colour::rgb(20, 0, 20),
                                ui::Colour::rgb(0, 100, 0),   ui::Colour::rgb(240, 240, 0),
                                ui::Colour::rgb(30, 40, 50),  ui::Colour::rgb(60, 0, 60)};

Rgb rgb(ui::Colour c) {
  return ui::toRgb(c);
}

const ui::build::LabelColours kGreyBack{std::nullopt, ui::kGrey};

ui::WindowState stateOf(std::string focus, std::string pressed = {}, bool active = true) {
  ui::WindowState state;
  state.focus = std::move(focus);
  state.pressed = std::move(pressed);
  state.active = active;
  return state;
}

// Pictures made for the test: a 4 x 4 icon whose left half is transparent
// and whose right half is red, and an opaque 3 x 2 picture whose pixels all
// differ.
class TestPictures final : public ui::PictureSource {
 public:
  // Alpha is in the top byte. The transparent value is white in its other bytes, so a painter that
  // ignored alpha would leave white pixels where the layer beneath is expected.
  static constexpr std::uint32_t kClear = 0x00FFFFFF, kRed = 0xFFFF0000;
  static constexpr std::uint32_t kIcon[16] = {kClear, kClear, kRed,   kRed,   kClear, kClear,
                                              kRed,   kRed,   kClear, kClear, kRed,   kRed,
                                              kClear, kClear, kRed,   kRed};
  // Stored by rows of three with the top byte 0, as canvas pixels. The pixel at column x and row y
  // is kOpaque[3 * y + x], so kOpaque[4] is the middle of the second row.
  static constexpr Rgb kOpaque[6] = {0x102030, 0x112131, 0x122232, 0x132333, 0x142434, 0x152535};

  const ui::Bitmap* picture(ui::PictureId id) const override {
    switch (id) {
      case ui::PictureId::DiscIcon:
        return &icon_;
      case ui::PictureId::WarningPicture:
        return &opaque_;
      default:
        return nullptr;
    }
  }
  const ui::Bitmap* smallIcon(ui::PictureId) const override { return nullptr; }

 private:
  ui::Bitmap icon_{4, 4, false, kIcon};
  ui::Bitmap opaque_{3, 2, true, kOpaque};
};

ui::Canvas paintWith(const ui::FormDescription& form, const ui::WindowState& state,
                     const ui::Scheme& scheme = kOddScheme) {
  static const TestPictures pictures;
  // The canvas takes in the menu bar if the form has one; without menus its size is the client
  // size, so positions in the tests are the controls' own.
  const ui::Size size = ui::windowCanvasSize(form);
  ui::Canvas canvas(size.width, size.height);
  ui::paint(form, state, {scheme, support::dialogFont(), pictures}, canvas);
  return canvas;
}
ui::Canvas paintWith(const ui::FormDescription& form, const ui::Scheme& scheme = kOddScheme) {
  return paintWith(form, ui::WindowState{}, scheme);
}

ui::FormDescription window(std::vector<ui::ControlDescription> controls, int w = 120, int h = 80) {
  return form("frmTest", "Test", {0, 0, w, h}, std::move(controls));
}

// A pixel a test expects, and what it shows.
struct PixelFact {
  int x, y;
  Rgb expected;
  const char* what;
};
void expectPixels(const ui::Canvas& canvas, std::initializer_list<PixelFact> facts) {
  for (const PixelFact& f : facts) EXPECT_EQ(canvas.at(f.x, f.y), f.expected) << f.what;
}

// Pixels of `colour` inside `r`.
std::vector<ui::Point> pixelsOf(const ui::Canvas& canvas, ui::Rect r, Rgb colour) {
  std::vector<ui::Point> found;
  for (int y = r.top; y < r.bottom(); ++y) {
    for (int x = r.left; x < r.right(); ++x) {
      if (canvas.at(x, y) == colour) found.push_back({x, y});
    }
  }
  return found;
}

ui::Rect boundsOf(const std::vector<ui::Point>& points) {
  // The starting values lie far beyond the coordinates that occur here, so the first point
  // replaces them all. The far edges are inclusive until the last line: points at columns 3 and 5
  // give a width of 5 - 3 + 1 = 3.
  int l = 1 << 20, t = 1 << 20, r = -1, b = -1;
  for (const ui::Point p : points) {
    l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
  }
  return {l, t, r - l + 1, b - t + 1};
}

// Draws on a canvas of 0 with colour 1 and returns the pixels set as ordered pairs, so two
// drawings compare equal whatever order they were drawn in. Both ends must lie within 0 to 39 to
// be seen.
std::set<std::pair<int, int>> linePixels(ui::Point a, ui::Point b) {
  ui::Canvas canvas(40, 40, 0);
  ui::drawLine(canvas, a, b, 1);
  std::set<std::pair<int, int>> set;
  for (const ui::Point p : pixelsOf(canvas, {0, 0, 40, 40}, 1)) set.insert({p.x, p.y});
  return set;
}

TEST(Lines, AreTheSameWhicheverEndComesFirst) {
  struct Case {
    ui::Point a, b;
  };
  for (const Case& c : {Case{{2, 3}, {30, 3}}, Case{{5, 1}, {5, 33}}, Case{{0, 0}, {20, 20}},
                        Case{{20, 0}, {0, 20}}, Case{{1, 1}, {11, 6}}, Case{{3, 30}, {9, 2}},
                        Case{{0, 10}, {30, 13}}, Case{{7, 7}, {7, 7}}, Case{{0, 0}, {8, 3}}}) {
    const auto forward = linePixels(c.a, c.b);
    EXPECT_EQ(forward, linePixels(c.b, c.a))
        << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
    EXPECT_TRUE(forward.count({c.a.x, c.a.y}) && forward.count({c.b.x, c.b.y}));
    // The longer of the two extents sets the number of steps: from (1, 1) to (11, 6) it is 10,
    // giving 11 pixels, and the line from (7, 7) to itself has one.
    const int major = std::max(std::abs(c.b.x - c.a.x), std::abs(c.b.y - c.a.y));
    EXPECT_EQ(static_cast<int>(forward.size()), major + 1) << "one pixel per step";
  }
}

TEST(Lines, TakeTheSmallerPixelWhereTheLineRunsExactlyBetweenTwo) {
  using Set = std::set<std::pair<int, int>>;
  // Half-way points go to the lower coordinate. At column 1 the exact row is 0.5 in the first two
  // lines, and both take row 0 although their slopes are opposite; in the last, column 2 is the
  // tie.
  EXPECT_EQ(linePixels({0, 0}, {2, 1}), (Set{{0, 0}, {1, 0}, {2, 1}}));
  EXPECT_EQ(linePixels({0, 1}, {2, 0}), (Set{{0, 1}, {1, 0}, {2, 0}}));
  EXPECT_EQ(linePixels({0, 0}, {1, 2}), (Set{{0, 0}, {0, 1}, {1, 2}}));
  EXPECT_EQ(linePixels({0, 0}, {4, 1}), (Set{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}));
}

TEST(Stacking, TheControlStoredEarlierShows) {
  // Label1 spans 20..59 x 20..39. Line1 is stored above it, Line2 below it;
  // Line3 shares a pixel with Line1 and is stored later.
  const auto form = window({
      line("Line1", {10, 30}, {70, 30}, ui::kRed),
      label("Label1", {20, 20, 40, 20}, 0, "", kGreyBack),
      line("Line2", {10, 25}, {70, 25}, ui::kBlue),
      line("Line3", {40, 10}, {40, 50}, ui::kGreen),
      image("Image1", {80, 20, 4, 4}, ui::PictureId::DiscIcon),
      label("Label2", {76, 18, 20, 10}, 1, "", kGreyBack),
  });
  const ui::Canvas canvas = paintWith(form);
  // Line1 and Label1 meet at (30, 30), Line2 and Label1 at (30, 25). The icon at (80, 20) has a
  // transparent left half, so its first pixel shows Label2 and its last, at (83, 23), its own red.
  expectPixels(canvas, {{30, 30, rgb(ui::kRed), "line stored before the label crosses it"},
                        {30, 25, rgb(ui::kGrey), "line stored after the label is hidden inside it"},
                        {15, 25, rgb(ui::kBlue), "and shows outside it"},
                        {40, 30, rgb(ui::kRed), "shared pixel: the earlier line"},
                        {40, 45, rgb(ui::kGreen), "the later line outside the label"},
                        {80, 20, rgb(ui::kGrey), "transparent icon pixel shows the label beneath"},
                        {83, 23, rgb(ui::kRed), "opaque icon pixel covers it"},
                        {5, 5, rgb(kOddScheme.buttonFace), "window background"}});
}

TEST(Stacking, FrameWithItsControlsLiesAboveGraphicalControlsAndClipsThem) {
  const auto form = window({
      line("Line1", {0, 40}, {119, 40}, ui::kRed),
      frame("Frame1", {20, 10, 60, 60}, 0, "",
            {line("Line2", {0, 30}, {100, 30}, ui::kBlue),
             label("Label1", {8, 40, 17, 9}, 1, "", kGreyBack)}),
  });
  // The frame comes after Line1 in the list and still covers it. Line2 lies at row 10 + 30 = 40 of
  // the window, the same as Line1, so the colour along this row tells which of them shows: the
  // child from column 20 to 79, Line1 on both sides.
  const ui::Canvas canvas = paintWith(form);
  EXPECT_EQ(canvas.at(10, 40), rgb(ui::kRed)) << "line outside the frame";
  EXPECT_EQ(canvas.at(50, 30), rgb(kOddScheme.buttonFace)) << "frame covers the earlier line";
  EXPECT_EQ(canvas.at(40, 40), rgb(ui::kBlue)) << "child line placed relative to the frame";
  EXPECT_EQ(canvas.at(90, 40), rgb(ui::kRed)) << "child line clipped at the frame's edge";
  EXPECT_EQ(canvas.at(28, 50), rgb(ui::kGrey)) << "child label at frame-relative place";
}

TEST(Labels, EmptyCaptionDrawsOnlyItsBackground) {
  const auto form = window({label("Label1", {0, 0, 60, 30}, 0, "")});
  const ui::Canvas canvas = paintWith(form);
  EXPECT_EQ(pixelsOf(canvas, {0, 0, 60, 30}, rgb(kOddScheme.buttonFace)).size(), 60u * 30u);
}

TEST(Labels, TextIsCutAtTheBottomEdgeAndNeverGrows) {
  // Three lines of text in a label one and a third lines high.
  const auto form = window({label("Label1", {0, 0, 12, 17}, 0, "11 22 33")}, 40, 60);
  const ui::Canvas canvas = paintWith(form);
  const Rgb text = rgb(kOddScheme.buttonText);
  // A line takes 13 rows here, so the second starts at row 13 and 4 of its rows fit into the 17 of
  // the label. The areas tested below and to the right would hold the rest of the text if the
  // label grew or did not clip.
  EXPECT_FALSE(pixelsOf(canvas, {0, 13, 12, 4}, text).empty()) << "top of the second line";
  EXPECT_TRUE(pixelsOf(canvas, {0, 17, 40, 43}, text).empty()) << "nothing below the label";
  EXPECT_TRUE(pixelsOf(canvas, {12, 0, 28, 17}, text).empty()) << "nothing right of it";
}

TEST(Labels, LinesStartAtTheLineSpacingWithTheLeadingBlankKept) {
  const auto form = window({label("Label1", {0, 0, 30, 40}, 0, " 1 2")}, 40, 40);
  const ui::Canvas canvas = paintWith(form);
  // " 1 2" is 18 px: the whole caption on line 1, the digit ink after the blank.
  const ui::Rect ink = boundsOf(pixelsOf(canvas, {0, 0, 30, 40}, rgb(kOddScheme.buttonText)));
  EXPECT_GE(ink.left, 3);
  EXPECT_LT(ink.bottom(), 13);
}

TEST(Scheme, StoredColoursStayWhileDefaultsFollowTheScheme) {
  const auto form = window({
      label("Label1", {0, 0, 40, 17}, 0, "11", {ui::kYellow, ui::kGrey}),
      label("Label2", {0, 24, 40, 17}, 1, "11"),
      line("Line1", {50, 0}, {50, 50}, ui::kBlack),
      line("Line2", {60, 0}, {60, 50}),
  });
  // Run under two schemes, so a default colour that was fixed, or a stored one that followed the
  // scheme, would differ in one of them.
  for (const ui::Scheme& scheme : {ui::Scheme::classic(), kOddScheme}) {
    const ui::Canvas canvas = paintWith(form, scheme);
    EXPECT_EQ(canvas.at(39, 16), rgb(ui::kGrey));
    EXPECT_FALSE(pixelsOf(canvas, {0, 0, 40, 17}, rgb(ui::kYellow)).empty());
    EXPECT_EQ(canvas.at(39, 40), rgb(scheme.buttonFace));
    EXPECT_FALSE(pixelsOf(canvas, {0, 24, 40, 17}, rgb(scheme.buttonText)).empty());
    EXPECT_EQ(canvas.at(50, 20), rgb(ui::kBlack));
    EXPECT_EQ(canvas.at(60, 20), rgb(scheme.windowText));
    EXPECT_EQ(canvas.at(100, 70), rgb(scheme.buttonFace));
  }
}

TEST(Pictures, MissingPictureDrawsNothingAndVideoBoxCutsItsPicture) {
  const auto form = window({
      image("Image1", {0, 0, 32, 32}, ui::PictureId::AuthorPicture),
      ole("OLE1", {40, 40, 3, 2}, 0, "avifile", "clip.avi",
          {"", false, "", ui::PictureId::DiscIcon}),
  });
  const ui::Canvas canvas = paintWith(form);
  EXPECT_EQ(canvas.at(10, 10), rgb(kOddScheme.buttonFace));
  // The 4 x 4 icon sits in a box of 3 x 2: column 2 of the icon is red, and column 3 and row 2
  // would show red here too if the box did not cut them.
  EXPECT_EQ(canvas.at(42, 41), rgb(ui::kRed)) << "picture from the box's top-left";
  EXPECT_EQ(canvas.at(43, 41), rgb(kOddScheme.buttonFace)) << "cut at the box's right edge";
  EXPECT_EQ(canvas.at(42, 42), rgb(kOddScheme.buttonFace)) << "cut at the box's bottom edge";
}

TEST(Pictures, OpaqueOnesCoverWhatLiesBeneathAndTransparentPixelsShowIt) {
  using ui::PictureId;
  // Both pictures over a label crossed by a line; more of them cut by the
  // window's edge and by a frame's, so that only their middle or far part shows.
  const auto form = window({
      image("Image1", {10, 4, 4, 4}, PictureId::DiscIcon),
      image("Image2", {20, 4, 3, 2}, PictureId::WarningPicture),
      line("Line1", {0, 5}, {39, 5}, ui::kBlue),
      label("Label1", {0, 0, 40, 20}, 0, "", kGreyBack),
      image("Image3", {118, 78, 3, 2}, PictureId::WarningPicture),
      frame("Frame1", {50, 40, 30, 30}, 1, "",
            {image("Image4", {-1, -1, 3, 2}, PictureId::WarningPicture),
             image("Image5", {-2, 10, 4, 4}, PictureId::DiscIcon)}),
  });
  const ui::Canvas canvas = paintWith(form);
  const auto* opaque = TestPictures::kOpaque;
  // An expected picture pixel follows from its distance to the picture's corner. Image3 starts at
  // (118, 78), so (119, 79) is column 1 of row 1, kOpaque[4]; Image4 starts at (49, 39), which
  // puts kOpaque[4] at (50, 40). Image5 starts at column 48, so the frame's edge at 50 shows its
  // column 2, which is red.
  expectPixels(canvas, {{10, 5, rgb(ui::kBlue), "transparent pixel over the line shows it"},
                        {11, 6, rgb(ui::kGrey), "transparent pixel over the label shows it"},
                        {12, 5, 0xFF0000, "opaque icon pixel covers the line"},
                        {20, 5, opaque[3], "opaque picture covers the line"},
                        {22, 4, opaque[2], "its rows as they stand"},
                        {119, 79, opaque[4], "cut by the window's edges"},
                        {50, 40, opaque[4], "cut from the top left by the frame"},
                        {51, 40, opaque[5], "and its row goes on from there"},
                        {50, 50, 0xFF0000, "icon cut from the left shows its right half"},
                        {52, 50, rgb(kOddScheme.buttonFace), "and nothing beyond"}});
}

TEST(Canvas, FillCoversItsRectangleWithinTheClipWhateverItsWidth) {
  // Several widths lie at and next to 16 and 32, where a fill done in blocks could go wrong at its
  // ends. 200 runs past both the clip at 110 and the canvas at 120.
  for (const int width : {1, 15, 16, 17, 31, 32, 33, 64, 100, 200}) {
    ui::Canvas canvas(120, 6, 0);
    {
      const ui::Canvas::Region region(canvas, {0, 0, 110, 6});
      canvas.fill({3, 1, width, 3}, 7);
    }
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        const bool inside = x >= 3 && x < std::min(3 + width, 110) && y >= 1 && y < 4;
        ASSERT_EQ(canvas.at(x, y), inside ? 7u : 0u) << width << ": " << x << "," << y;
      }
    }
  }
}

// A window's framebuffer: painted in place, and a copy is a picture of its own
// that the framebuffer's next paint leaves alone.
TEST(Canvas, OverMemoryPaintsIntoItAndACopyOwnsItsPixels) {
  std::vector<ui::Rgb> framebuffer(4 * 3, 0);
  ui::Canvas canvas = ui::Canvas::over(framebuffer, 4, 3);
  canvas.fill({1, 1, 2, 1}, 5);
  // Row 1, columns 1 and 2 of a canvas 4 wide are the elements 1 * 4 + 1 = 5 and 6.
  EXPECT_EQ(framebuffer, (std::vector<ui::Rgb>{0, 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 0}));

  // Taken before the move and the second fill: it has to keep the 5 and the 0 that the canvas held
  // then, even though the framebuffer is overwritten with 9.
  const ui::Canvas copy = canvas;
  ui::Canvas moved = std::move(canvas);
  moved.fill({0, 0, 4, 3}, 9);
  EXPECT_EQ(framebuffer, std::vector<ui::Rgb>(12, 9)) << "a moved canvas still paints in place";
  EXPECT_EQ(copy.at(1, 1), 5u);
  EXPECT_EQ(copy.at(0, 0), 0u);
  EXPECT_NE(copy.pixels().data(), framebuffer.data());
}

// The run time paints into a canvas whose pixels are left unset.
TEST(Paint, EveryPixelOfEveryWindowIsPaintedWhateverTheCanvasHeld) {
  const ui::Scheme scheme = ui::Scheme::classic();
  for (const auto& [name, kind] : forms::builtInKinds().all()) {
    const ui::FormDescription& form = kind.describe();
    const ui::Size size = ui::windowCanvasSize(form);
    // A pixel that was not painted keeps black in one canvas and white in the other, so comparing
    // the two finds it wherever it lies, and without a picture of the expected window.
    ui::Canvas black(size.width, size.height, 0x000000), white(size.width, size.height, 0xFFFFFF);
    ui::paint(form, ui::shownState(form), support::context(scheme), black);
    ui::paint(form, ui::shownState(form), support::context(scheme), white);
    EXPECT_EQ(black, white) << name;
  }
}

// --- Push buttons ---

const ui::Rect kButton{10, 10, 73, 41};

ui::Canvas paintButton(const ui::WindowState& state) {
  return paintWith(window({button("Command1", kButton, 0, "KONEC")}), state);
}

TEST(Buttons, RaisedPressedAndFocusedLooksDiffer) {
  const ui::Canvas raised = paintButton({});
  const ui::Canvas focused = paintButton(stateOf("Command1"));
  const ui::Canvas inactive = paintButton(stateOf("Command1", "", false));
  const ui::Canvas pressed = paintButton(stateOf("Command1", "Command1"));
  const int r = kButton.right() - 1, b = kButton.bottom() - 1;

  EXPECT_EQ(raised.at(10, 10), rgb(kOddScheme.highlight3d)) << "lit outer corner";
  EXPECT_EQ(raised.at(r, b), rgb(kOddScheme.darkShadow3d)) << "dark outer corner";
  EXPECT_EQ(raised.at(r - 1, b - 1), rgb(kOddScheme.shadow3d)) << "inner shadow";

  EXPECT_EQ(focused.at(10, 10), rgb(kOddScheme.darkShadow3d)) << "dark outline";
  // The focus outline takes the outermost ring, which moves the bevel in by one pixel, from 10 to
  // 11.
  EXPECT_EQ(focused.at(11, 11), rgb(kOddScheme.highlight3d)) << "bevel inside it";
  EXPECT_EQ(focused.at(14, 14), rgb(kOddScheme.buttonText)) << "dotted focus mark";
  EXPECT_EQ(inactive, raised) << "no focus marks on an inactive window";

  EXPECT_EQ(pressed.at(11, 11), rgb(kOddScheme.shadow3d)) << "sunken";
  EXPECT_EQ(pressed.at(r - 1, b - 1), rgb(kOddScheme.shadow3d));
}

TEST(Buttons, CaptionIsCentredAndMovesOneRightAndDownWhenPressed) {
  // Leaves out 5 pixels on each side, and so the outline and the dotted focus mark at 4, which
  // shares the text's colour and would widen the bounds.
  const ui::Rect inside{kButton.left + 5, kButton.top + 5, kButton.width - 10, kButton.height - 10};
  const Rgb text = rgb(kOddScheme.buttonText);
  const ui::Rect up = boundsOf(pixelsOf(paintButton({}), inside, text));
  const ui::Rect down = boundsOf(pixelsOf(paintButton(stateOf("", "Command1")), inside, text));
  EXPECT_EQ(down, up.translated(1, 1));
  const int cellLeft = kButton.left + (kButton.width - support::dialogFont().width("KONEC")) / 2;
  EXPECT_EQ(up.left, cellLeft + 1) << "glyph ink begins one column into its cell";
  EXPECT_NEAR(up.left - kButton.left, kButton.right() - up.right(), 2);
}

// --- Frames ---

TEST(Frames, CaptionBreaksTheTopEdgeAndNoCaptionLeavesItWhole) {
  const Rgb shadow = rgb(kOddScheme.shadow3d);
  const auto captioned = window({frame("Frame1", {0, 0, 100, 50}, 0, "Dvojité", {})});
  const ui::Canvas a = paintWith(captioned);
  // A captioned frame draws its top edge at half the text height, so that the caption sits across
  // it. Column 7 falls under the caption, columns 2 and 90 on either side of it.
  const int edge = support::dialogFont().height() / 2;
  EXPECT_EQ(a.at(2, edge), shadow);
  EXPECT_EQ(a.at(90, edge), shadow);
  EXPECT_EQ(a.at(7, edge), rgb(kOddScheme.buttonFace)) << "edge broken under the caption";
  EXPECT_FALSE(pixelsOf(a, {6, 0, 50, 13}, rgb(kOddScheme.buttonText)).empty());
  EXPECT_EQ(a.at(0, 30), shadow);
  EXPECT_EQ(a.at(99, 30), rgb(kOddScheme.highlight3d));

  const ui::Canvas b = paintWith(window({frame("Frame1", {0, 0, 100, 50}, 0, "", {})}));
  // Without a caption the top edge is at row 0. The last column is left out of the count, since
  // the right edge ends in the highlight colour.
  EXPECT_EQ(pixelsOf(b, {0, 0, 99, 1}, shadow).size(), 99u) << "unbroken top edge";
}

}  // namespace
