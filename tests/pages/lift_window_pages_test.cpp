// The lift and window pages: what their diagrams show where lines meet.
#include <gtest/gtest.h>

#include "support/page_checks.h"

namespace {

using support::kMagentaPixel;
using support::kRedPixel;
using support::kWindowTextPixel;
using support::PixelFact;

// Each row is a client-area pixel that two or more lines share, and the expected colour is that of
// the line on top. Black wins some of these crossings and red wins others, so the table pins the
// stacking order: moving one line before or behind another turns a row wrong. The shaft's depth
// edges run 40 pixels left and 40 up, so the floor edge that starts at 256,432 ends at 216,392.
// Its storeys are 96 pixels apart, at y 240, 336 and 432. The rows for second ends also hold that
// a line paints its last pixel; one pixel short, the line beneath would show.
constexpr PixelFact kVýtahyFacts[] = {
    // Where the red shaft meets the corridors and the arrow up it.
    {216, 336, kRedPixel, "up arrow's barb under the shaft's back right edge"},
    {256, 296, kWindowTextPixel, "upper corridor's back floor edge over the shaft's front edge"},
    {112, 392, kWindowTextPixel, "lower corridor's back floor over the shaft's corner"},
    {112, 200, kWindowTextPixel, "upper corridor's back top edge over the shaft's corner"},
    {152, 240, kRedPixel, "shaft's top depth edge over the upper corridor's front top"},
    {256, 240, kRedPixel, "shaft's top depth edge over the upper corridor's front top"},
    {216, 200, kRedPixel, "shaft's back edge over the upper corridor's back top"},
    {152, 336, kRedPixel, "shaft's storey corner over the lower corridor's front top"},
    {256, 336, kRedPixel, "shaft's storey corner over the upper corridor's front floor"},
    {152, 432, kRedPixel, "shaft's floor depth edge over the lower corridor's front floor"},
    {256, 432, kRedPixel, "shaft's front edge over the front floor's second end"},
    // Second end points.
    {112, 296, kWindowTextPixel, "lower corridor's back top edge, second end, over the shaft"},
    {216, 296, kRedPixel, "shaft's storey depth edge, second end, over the back floor edge"},
    {216, 392, kRedPixel, "shaft's floor depth edge, second end, over the back floor"},
    // The plan's lift sector lies over both walls.
    {152, 96, kRedPixel, "sector's left edge over the upper wall"},
    {256, 96, kRedPixel, "sector's right edge over the upper wall"},
    {152, 192, kRedPixel, "sector's left edge, second end, over the lower wall"},
    {256, 192, kRedPixel, "sector's right edge, second end, over the lower wall"},
};

// Rows just past a line's ends fix its exact length. The upright at x 144 is magenta at y 152 and
// 232 but black at 151 and 233, so it covers 81 pixels with both ends included; the one at x 168
// does the same from 176 to 256. The black rows between uprights, such as 140,200 between 136 and
// 176, show that the crossed line really is there, which a magenta pixel alone can't tell. Red
// does not win everywhere: at 128,120 and 168,136 the near end's black lies on top, so colour
// alone doesn't decide the order.
constexpr PixelFact kOknaFacts[] = {
    // Two glass uprights lie on default edges; those show only beyond them.
    {144, 151, kWindowTextPixel, "right room's back edge above the glass"},
    {144, 152, kMagentaPixel, "glass upright's first end on the right room's back edge"},
    {144, 192, kMagentaPixel, "glass upright over the right room's back edge"},
    {144, 232, kMagentaPixel, "glass upright's second end on the right room's back edge"},
    {144, 233, kWindowTextPixel, "right room's back edge below the glass"},
    {168, 175, kWindowTextPixel, "near end's right edge above the glass"},
    {168, 176, kMagentaPixel, "glass upright over the near end's right edge"},
    {168, 216, kMagentaPixel, "glass upright over the window's bottom and the red right face"},
    {168, 256, kMagentaPixel, "glass upright's second end over the red window bottom"},
    {168, 257, kWindowTextPixel, "near end's right edge below the glass"},
    // The hatch over every other line of the sketch it meets.
    {128, 200, kMagentaPixel, "lengthwise glass line's first end on the near end"},
    {136, 200, kMagentaPixel, "glass upright across the left room's front top"},
    {140, 200, kWindowTextPixel, "left room's front top between the uprights"},
    {176, 200, kMagentaPixel, "glass crossing over the left room's front top"},
    {136, 216, kMagentaPixel, "glass upright across the window's bottom"},
    {160, 216, kMagentaPixel, "glass crossing over the window's bottom"},
    {132, 216, kWindowTextPixel, "window's bottom between the uprights"},
    {152, 240, kMagentaPixel, "glass upright's second end on the right room's back floor"},
    {160, 240, kMagentaPixel, "glass upright across the right room's back floor"},
    {184, 240, kMagentaPixel, "lengthwise glass line's second end on the far end"},
    {156, 240, kWindowTextPixel, "right room's back floor between the uprights"},
    {128, 152, kMagentaPixel, "lengthwise glass line's first end on the near end"},
    {136, 144, kMagentaPixel, "glass upright's first end on the red window top"},
    // The opening's red faces against the default ends.
    {208, 176, kRedPixel, "right face's window top over the far end's top"},
    {184, 232, kRedPixel, "right face's window bottom over the far end's left edge"},
    {184, 280, kRedPixel, "right face's floor edge over the far end's left edge"},
    {128, 120, kWindowTextPixel, "near end's top over the left face's first end"},
    {168, 136, kWindowTextPixel, "near end's window top, second end, over the red right face"},
    // The plan: the glass wall and the opening's right side lie over the outline.
    {440, 280, kMagentaPixel, "glass wall's first end on the outline"},
    {448, 280, kMagentaPixel, "inner glass wall's first end on the outline"},
    {480, 280, kRedPixel, "opening's right side, first end, on the outline"},
    {440, 160, kMagentaPixel, "glass wall's second end on the outline"},
    {448, 160, kMagentaPixel, "inner glass wall's second end on the outline"},
    {480, 160, kRedPixel, "opening's right side, second end, on the outline"},
};

// Both tables expect black for window text, which holds under the classic scheme that expectPixels
// takes by default; with another scheme those rows would need that scheme's own colour.
TEST(LiftAndWindowPages, DiagramsWhereLinesMeet) {
  // A wrong pixel here is a non-fatal failure, so the second page is still checked. The pictures
  // saved on failure share this test's folder but take their names from the windows, so neither
  // replaces the other.
  support::expectPixels("frmVýtahy", kVýtahyFacts);
  support::expectPixels("frmOkna", kOknaFacts);
}

}  // namespace
