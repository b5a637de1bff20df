// The pages of the basic BUILD topics (values, walls, floors, lights): their
// lines and colours, and opening them from the menu and closing them.
#include <gtest/gtest.h>

#include "support/page_checks.h"
#include "support/page_roads.h"

namespace {

using support::kFacePixel;
using support::PixelFact;

constexpr ui::Rgb kTextPixel = support::kBlackPixel;  // button text of the classic scheme

constexpr PixelFact kValuesFacts[] = {
    // Both labels stand 8 pixels into their frames; the first caption's
    // leading blank moves its text one blank (3 pixels) further right.
    {17, 36, kFacePixel, "no text where the second label's text begins"},
    {18, 36, kFacePixel, "still inside the leading blank"},
    {19, 34, kTextPixel, "the V after the leading blank"},
    {17, 100, kTextPixel, "the N of the second label, no blank before it"},
};

constexpr PixelFact kFloorFacts[] = {
    // The runs of blanks end the first two lines; no line begins with them.
    {9, 24, kTextPixel, "second line's t at the label's left edge"},
    {9, 37, kTextPixel, "third line's t at the label's left edge"},
};

TEST(BasicsPages, WhereLinesBegin) {
  support::expectPixels("frmZadávání", kValuesFacts);
  support::expectPixels("frmPodlahy", kFloorFacts);
}

// No page stores a colour: labels, frames and the window follow the scheme.
TEST(BasicsPages, DefaultColoursFollowTheScheme) {
  const ui::Scheme scheme = support::otherScheme();
  const ui::Rgb face = ui::toRgb(scheme.buttonFace);
  const ui::Rgb text = ui::toRgb(scheme.buttonText);
  const PixelFact facts[] = {
      {300, 280, face, "window between the last frame and the closing note"},
      {16, 60, face, "first way's label, left of its text"},
      {17, 60, text, "first way's label, the N"},
      {19, 36, text, "first frame's caption, the 1"},
      {9, 11, text, "opening label, the S"},
  };
  support::expectPixels("frmSvětla", facts, scheme);
}

const support::PageRoad kRoads[] = {
    {"Menu/Build/Základní věci/Zadávání hodnot", "frmZadávání", "Zadávání hodnot"},
    {"Menu/Build/Základní věci/Stěny", "frmStěny", "Stěny"},
    {"Menu/Build/Základní věci/Podlahy", "frmPodlahy", "Podlahy"},
    {"Menu/Build/Základní věci/Světla", "frmSvětla", "Světla"},
};

// Each page has one button, "Zpět": it holds the focus whatever its focus
// index, so Tab keeps it there and Enter or Space close the page.
TEST(BasicsPages, OpenFromTheMenuAndCloseEveryWay) {
  for (const support::PageRoad& road : kRoads) support::expectRoundTrip(road);
}

}  // namespace
