// The further-effects pages: the rotating light's ring of sectors with its
// CYCLER values, the hole in the wall's diagrams, and how both pages open and
// close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "support/page_checks.h"
#include "support/page_roads.h"
#include "support/paint_support.h"
#include "ui/focus.h"

namespace {

using support::kBlackPixel;
using support::kBluePixel;
using support::kFacePixel;
using support::kGreenPixel;
using support::kRedPixel;
using support::kWindowTextPixel;
using support::kYellowPixel;
using support::PixelFact;

// How many pixels of `rect` (client coordinates) have the colour.
int countIn(const ui::Canvas& canvas, const ui::FormDescription& form, ui::Rect rect,
            ui::Rgb colour) {
  // Both bounds are exclusive, so the pixels at right() and bottom() belong to the neighbours and
  // are not counted.
  int n = 0;
  for (int y = rect.top; y < rect.bottom(); ++y) {
    for (int x = rect.left; x < rect.right(); ++x) {
      // The reading goes through clientPixel because the canvas shows the whole window, while the
      // rects and facts count from the client area.
      if (support::clientPixel(canvas, form, x, y) == colour) ++n;
    }
  }
  return n;
}

// EXPECT rather than ASSERT, since a fatal assertion can only return from a void function. A
// missing control is recorded under its name and the caller carries on with a default rect.
ui::Rect rectOf(const ui::FormDescription& form, std::string_view name) {
  const auto located = ui::findControl(form, name);
  EXPECT_TRUE(located) << name;
  return located ? located->rect : ui::Rect{};
}

// --- the rotating light ---

constexpr PixelFact kTočsFacts[] = {
    {232, 96, kRedPixel, "outer outline's top left corner"},
    {280, 96, kRedPixel, "outer outline's top right corner"},
    {392, 208, kRedPixel, "right side, second end"},
    {120, 208, kRedPixel, "left side, second end"},
    {232, 368, kRedPixel, "outer outline's bottom left corner"},
    {240, 200, kRedPixel, "octagon corner where a spoke ends"},
    {288, 224, kRedPixel, "spoke meeting the octagon's right side"},
    {248, 264, kRedPixel, "spoke meeting the octagon's bottom side"},
    {256, 232, kFacePixel, "inside the octagon"},
    {256, 90, kFacePixel, "above the ring"},
    {398, 232, kFacePixel, "right of the ring"},
};

// The three face-coloured facts bound the ring: (256, 90) lies 6 pixels above the outline's top at
// 96, (398, 232) lies 6 right of its side at 392, and the middle must stay unfilled.
TEST(RotatingLightPage, RingCorners) {
  support::expectPixels("frmTočs", kTočsFacts);
}

// The value labels lie above the ring, yet show nothing but their yellow
// numbers: every other pixel is what the ring alone would show.
TEST(RotatingLightPage, ValueLabelsShowOnlyTheirNumbers) {
  const ui::FormDescription& form = support::describe("frmTočs");
  // A copy, because the erasing below must not reach the description that the full page is painted
  // from.
  ui::FormDescription ringOnly = form;
  std::erase_if(ringOnly.controls, [](const ui::ControlDescription& c) {
    // Label1 stays in both paintings, so its text cancels out in the comparison instead of
    // counting as a difference.
    return c.kind == ui::ControlKind::Label && c.name != "Label1";
  });
  for (const ui::Scheme& scheme : {ui::Scheme::classic(), support::otherScheme()}) {
    const ui::Canvas page = support::paintWindow(form, scheme);
    const ui::Canvas ring = support::paintWindow(ringOnly, scheme);
    const ui::Rgb face = ui::toRgb(scheme.buttonFace);
    int mismatched = 0;
    // The compared area takes in the whole ring, which spans 120 to 392 across and 96 to 368 down,
    // with a margin for anything a label might paint outside it.
    for (int y = 80; y < 387; ++y) {
      for (int x = 0; x < 420; ++x) {
        const ui::Rgb seen = support::clientPixel(page, form, x, y);
        const ui::Rgb alone = support::clientPixel(ring, ringOnly, x, y);
        // Yellow passes only where the ring alone shows the bare face. A number that touches a red
        // line fails, and so does a label that fills its background with another colour.
        if (seen == alone || (seen == kYellowPixel && alone == face)) continue;
        ADD_FAILURE() << "at " << x << "," << y;
        // Leaves the whole test at the eleventh mismatch, so one misplaced label does not flood
        // the log with thousands of failures; the remaining scheme and the counts below are then
        // skipped.
        if (++mismatched > 10) return;
      }
    }
    // The comparison above would also pass if the labels painted nothing at all, so each of them
    // must show some yellow of its own.
    for (int n = 2; n <= 18; ++n) {
      const std::string name = "Label" + std::to_string(n);
      EXPECT_GT(countIn(page, form, rectOf(form, name), kYellowPixel), 10) << name;
    }
  }
}

// Going clockwise round the ring from just right of the top, the values rise
// by 128 from "0,0" to "0,1920".
TEST(RotatingLightPage, ValuesRiseClockwise) {
  const ui::FormDescription& form = support::describe("frmTočs");
  struct Value {
    double angle;  // clockwise from straight up, in [0, 2 pi)
    std::string caption;
  };
  std::vector<Value> values;
  // Labels 3 to 18 are the 16 sector values. The assertion ends the test if one is missing, so the
  // indexing by step below always finds 16 entries.
  for (int n = 3; n <= 18; ++n) {
    const auto located = ui::findControl(form, "Label" + std::to_string(n));
    ASSERT_TRUE(located);
    // (256, 232) is the ring's centre, midway between 120 and 392 and between 96 and 368. Halving
    // by 2.0 keeps the half pixel of odd sizes.
    const double dx = located->rect.left + located->rect.width / 2.0 - 256;
    const double dy = located->rect.top + located->rect.height / 2.0 - 232;
    // With dx first and dy negated, zero points straight up and angles grow clockwise, although y
    // grows downwards. A label due right (dx 100, dy 0) gets pi/2; one due left gets -pi/2, which
    // the next line turns into 3 pi/2.
    double angle = std::atan2(dx, -dy);
    if (angle < 0) angle += 2 * std::numbers::pi;
    values.push_back({angle, ui::utf8FromCp1250(located->control->caption)});
  }
  // Sorting by angle makes the check independent of how the labels are numbered. The rotation
  // below needs the top label to sort first, so its centre must not lie left of x 256: there its
  // angle would be near 2 pi and it would already be last.
  std::ranges::sort(values, {}, &Value::angle);
  // The top sector holds the last value; the next one clockwise starts at 0.
  std::rotate(values.begin(), values.begin() + 1, values.end());
  // Step 3, for example, must read "0,384".
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(values[k].caption, "0," + std::to_string(128 * k)) << "step " << k;
  }
}

// --- the hole in the wall ---

constexpr PixelFact kDíraFacts[] = {
    // Where segments of different colours meet, the one stored earlier shows.
    {207, 200, kRedPixel, "front top edge before the break"},
    {208, 200, kWindowTextPixel, "the vertical edge breaks the red front top edge"},
    {209, 200, kRedPixel, "front top edge after the break"},
    {128, 304, kRedPixel, "red back bottom edge over the front vertical edge"},
    {424, 248, kGreenPixel, "CRACK mark over the strip's red lower side"},
    {128, 200, kWindowTextPixel, "front vertical edge over the red and black edges"},
    {224, 200, kWindowTextPixel, "front vertical edge over the red top edge"},
    {112, 184, kWindowTextPixel, "back vertical edge over the red and black edges"},
    {208, 184, kWindowTextPixel, "back vertical edge over the red top edge"},
    {128, 320, kWindowTextPixel, "receding edge over the red bottom edge"},
    {224, 320, kRedPixel, "red front bottom edge over its neighbours"},
    {112, 304, kWindowTextPixel, "receding edge's second end over the red bottom edge"},
    {208, 304, kWindowTextPixel, "back bottom edge over the red one"},
    {376, 224, kRedPixel, "strip's red upper side over the sector's end"},
    {376, 248, kRedPixel, "strip's red lower side over the sector's end"},
    {488, 224, kWindowTextPixel, "upper side's continuation over the red side"},
    {488, 248, kWindowTextPixel, "lower side's continuation over the red side"},
    // Single colours, second ends included.
    {120, 192, kBlackPixel, "the black receding edge"},
    {424, 232, kBluePixel, "SPRITE mark's second end"},
    {472, 232, kYellowPixel, "SEENIE mark's second end"},
    {424, 272, kGreenPixel, "CRACK mark's second end"},
    {424, 288, kWindowTextPixel, "arrow's tip"},
    {424, 337, kFacePixel, "below the arrow's shaft"},
};

TEST(HoleInTheWallPage, WhereSegmentsMeet) {
  // Neighbouring facts pin a crossing to the pixel: red at 207 and 209 with window text at 208
  // means that the vertical edge is one pixel wide there.
  support::expectPixels("frmDíra", kDíraFacts);
}

// The stored colours stay; the lines and labels that store none follow the scheme.
TEST(HoleInTheWallPage, UnderAnotherScheme) {
  // A scheme unlike the classic one separates a stored colour from one that merely equals the
  // scheme's.
  const ui::Scheme scheme = support::otherScheme();
  const ui::Rgb face = ui::toRgb(scheme.buttonFace);
  const ui::Rgb text = ui::toRgb(scheme.windowText);
  const PixelFact facts[] = {
      {120, 192, kBlackPixel, "the black receding edge"},
      {104, 184, text, "back top edge"},
      {208, 200, text, "break in the red front top edge"},
      {160, 200, kRedPixel, "front top edge"},
      {424, 248, kGreenPixel, "CRACK mark"},
      {412, 232, kBluePixel, "SPRITE mark"},
      {460, 232, kYellowPixel, "SEENIE mark"},
      {300, 250, face, "window background"},
      {247, 375, ui::toRgb(ui::kGrey), "grey background of the warning"},
  };
  support::expectPixels("frmDíra", facts, scheme);

  const ui::FormDescription& form = support::describe("frmDíra");
  // Painted again here because the label check needs the canvas itself, to count pixels over whole
  // rects.
  const ui::Canvas canvas = support::paintWindow(form, scheme);
  struct Text {
    const char* label;
    ui::Rgb colour;
  };
  for (const Text& t :
       {Text{"Label9", kYellowPixel}, Text{"Label8", kBluePixel}, Text{"Label7", kGreenPixel},
        Text{"Label5", kRedPixel}, Text{"Label6", ui::toRgb(scheme.buttonText)}}) {
    // A count avoids tying the test to single glyph pixels; it asks only that a fair amount of the
    // caption appears in its colour. Label6 is the one expected to follow the scheme.
    EXPECT_GT(countIn(canvas, form, rectOf(form, t.label), t.colour), 20) << t.label;
  }
}

// --- both pages ---

const support::PageRoad kRoads[] = {
    {"Menu/Build/Další efekty/Točící se světlo", "frmTočs", "Točící se světlo"},
    {"Menu/Build/Další efekty/Díra do zdi", "frmDíra", "Díra do zdi"},
};

// The main window beneath takes no input either.
TEST(FurtherEffectsPages, OpenFromTheMenuAndCloseBackToTheMainWindow) {
  for (const support::PageRoad& road : kRoads) {
    // Only the ignored input is set, so the ways of closing keep their defaults.
    support::expectRoundTrip(road, {.ignored = support::clickBeneath});
  }
}

}  // namespace
