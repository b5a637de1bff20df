// The single-door pages: what their diagrams show where lines meet, and the
// empty label of the sliding-door page.
#include <gtest/gtest.h>

#include "support/page_checks.h"

namespace {

using support::kBluePixel;
using support::kFacePixel;
using support::kRedPixel;
using support::kWindowTextPixel;
using support::PixelFact;

constexpr PixelFact kJndFacts[] = {
    // The arrow lies above every red line it crosses.
    {248, 216, kWindowTextPixel, "shaft over the underside hatching at y 216"},
    {248, 224, kWindowTextPixel, "shaft over the underside hatching at y 224"},
    {248, 232, kWindowTextPixel, "shaft over the underside hatching at y 232"},
    {248, 240, kWindowTextPixel, "shaft over the hatching and the underside's first side"},
    {248, 272, kWindowTextPixel, "shaft over the second side's bottom edge"},
    {253, 277, kWindowTextPixel, "right head stroke over the second side's bottom edge"},
    {264, 256, kWindowTextPixel, "right head stroke's second end on the underside's corner"},
    // Box edges over the sector sides they meet.
    {200, 104, kWindowTextPixel, "back top over the first side"},
    {200, 168, kWindowTextPixel, "front top over the first side's back edge"},
    {264, 168, kWindowTextPixel, "front top over the first side's corner"},
    {264, 264, kWindowTextPixel, "back bottom over the first side's front edge"},
    {304, 264, kWindowTextPixel, "back bottom over the second side's front edge"},
    // Red lines over the box edges they meet.
    {208, 168, kRedPixel, "back end hatching over the front top"},
    {216, 168, kRedPixel, "back end hatching over the front top"},
    {224, 168, kRedPixel, "back end hatching over the front top"},
    {232, 168, kRedPixel, "back end hatching over the front top"},
    {240, 168, kRedPixel, "second side's back edge over the front top"},
    {304, 168, kRedPixel, "second side's corner over the front top"},
    {200, 264, kRedPixel, "first side's corner over the back bottom"},
    {240, 264, kRedPixel, "second side's corner over the back bottom"},
    {264, 328, kRedPixel, "first side's corner over the front bottom"},
    {304, 328, kRedPixel, "second side's corner over the front bottom"},
    // Second end points on the box's top edges.
    {208, 104, kRedPixel, "back end hatching's second end"},
    {232, 104, kRedPixel, "back end hatching's second end"},
    {240, 104, kRedPixel, "second side's back edge, second end"},
    {272, 168, kRedPixel, "front end hatching's second end"},
    {296, 168, kRedPixel, "front end hatching's second end"},
};

constexpr PixelFact k90Facts[] = {
    {408, 264, kBluePixel, "marker over the sector's left edge"},
    {416, 264, kBluePixel, "marker's first end inside the sector"},
    {392, 264, kBluePixel, "marker's second end below the caption"},
    // Corners of the corridor mouths.
    {120, 272, kRedPixel, "left mouth over the walls' second ends"},
    {408, 272, kRedPixel, "right sector's corner over the walls"},
    {480, 272, kRedPixel, "right sector's corner over the walls"},
    {192, 272, kRedPixel, "three second ends meet; the mouth is stored first"},
};

constexpr PixelFact kZasouvacíFacts[] = {
    // Right drawing: the stretched sector lies over the door's edges and the opposite wall.
    {408, 176, kRedPixel, "door's top edge"},
    {476, 176, kRedPixel, "door's top edge"},
    {544, 176, kRedPixel, "door's top edge, its corner"},
    {408, 208, kRedPixel, "door's bottom edge"},
    {476, 208, kRedPixel, "door's bottom edge"},
    {544, 208, kRedPixel, "door's bottom edge, its corner"},
    {424, 176, kRedPixel, "sector over the wall's end"},
    {424, 208, kRedPixel, "sector over the wall's end"},
    {560, 175, kWindowTextPixel, "opposite wall above the sector"},
    {560, 176, kRedPixel, "opposite wall"},
    {560, 192, kRedPixel, "opposite wall at the door's point"},
    {560, 207, kRedPixel, "opposite wall"},
    {560, 208, kRedPixel, "two second ends of the sector"},
    {560, 209, kWindowTextPixel, "opposite wall below the sector"},
    // The marker lies above the door's point and the opposite wall.
    {552, 184, kBluePixel, "marker over the point's upper stroke"},
    {560, 184, kBluePixel, "marker over the sector and the opposite wall"},
    {568, 184, kBluePixel, "marker's second end past the wall"},
    // Left drawing: the sloping outline covers the door's edges for its first pixels.
    {88, 176, kRedPixel, "outline's corner on the notch"},
    {96, 176, kRedPixel, "outline still on the door's top edge"},
    {97, 176, kWindowTextPixel, "door's top edge once the outline has risen"},
    {88, 208, kRedPixel, "outline's corner on the notch"},
    {96, 208, kRedPixel, "outline still on the door's bottom edge"},
    {97, 208, kWindowTextPixel, "door's bottom edge once the outline has dropped"},
    // The empty label beneath all lines: background only, the walls' top ends show.
    {300, 30, kFacePixel, "inside the empty label"},
    {8, 8, kFacePixel, "the empty label's corner"},
    {104, 64, kWindowTextPixel, "wall's top end inside the label"},
    {240, 64, kWindowTextPixel, "opposite wall's top end inside the label"},
    {424, 64, kWindowTextPixel, "wall's top end inside the label"},
    {560, 64, kWindowTextPixel, "opposite wall's top end inside the label"},
};

TEST(SingleDoorPages, DiagramsWhereLinesMeet) {
  support::expectPixels("frmJnd", kJndFacts);
  support::expectPixels("frm90", k90Facts);
  support::expectPixels("frmZasouvací", kZasouvacíFacts);
}

// The empty label and the walls follow the scheme; the stored red and blue do not.
TEST(SingleDoorPages, SlidingDoorUnderAnotherScheme) {
  const ui::Scheme scheme = support::otherScheme();
  const ui::Rgb face = ui::toRgb(scheme.buttonFace);
  const ui::Rgb text = ui::toRgb(scheme.windowText);
  const PixelFact facts[] = {
      {300, 30, face, "inside the empty label"},
      {104, 64, text, "wall's top end inside the label"},
      {560, 175, text, "opposite wall"},
      {560, 192, kRedPixel, "opposite wall under the sector"},
      {560, 184, kBluePixel, "marker"},
  };
  support::expectPixels("frmZasouvací", facts, scheme);
}

}  // namespace
