// The double-door pages: what their diagrams show where lines meet, and keys
// on an open page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/page_checks.h"
#include "support/page_roads.h"

namespace {

using support::kBluePixel;
using support::kFacePixel;
using support::kRedPixel;
using support::kWindowTextPixel;
using support::PixelFact;

constexpr PixelFact kDnhFacts[] = {
    // The arrows stay whole where they cross red edges.
    {272, 184, kWindowTextPixel, "down arrow over the lowered ceiling's side"},
    {272, 256, kWindowTextPixel, "up arrow over the raised floor's side and the back bottom"},
    {272, 264, kWindowTextPixel, "up arrow over the second sector side"},
    // Sector sides run beneath the front top edge.
    {224, 192, kWindowTextPixel, "front top edge over the first side"},
    {264, 192, kWindowTextPixel, "front top edge over the second side"},
    // Red over the default edges it crosses or ends on.
    {296, 240, kRedPixel, "hatching first end on the underside's front edge"},
    {256, 208, kRedPixel, "hatching second end on the raised floor's back edge"},
    {240, 192, kRedPixel, "lowered ceiling's first side over the front top edge"},
    {280, 192, kRedPixel, "lowered ceiling's second side over the front top edge"},
    {312, 256, kRedPixel, "raised floor's second side over the back bottom edge"},
    {288, 256, kRedPixel, "first side's front edge over the back bottom edge"},
    {328, 256, kRedPixel, "second side's front edge over the back bottom edge"},
    {232, 128, kRedPixel, "back hatching second end on the back top edge"},
    {320, 192, kRedPixel, "front hatching second end on the front top edge"},
    {304, 272, kRedPixel, "floor hatching second end on the top's front edge"},
    {232, 256, kRedPixel, "floor hatching first end on the back bottom edge"},
    {312, 320, kRedPixel, "floor hatching first end on the front bottom edge"},
};

constexpr PixelFact kDd90Facts[] = {
    // The upper corridor's mouth is red only from 184 to 352: the walls lie over its ends.
    {184, 144, kWindowTextPixel, "mouth's first end under the left wall"},
    {185, 144, kRedPixel, "mouth"},
    {351, 144, kRedPixel, "mouth"},
    {352, 144, kWindowTextPixel, "right wall begins inside the mouth"},
    {360, 144, kWindowTextPixel, "right wall over the mouth's second end"},
    // Blue markers over the sector edges they cross, both ends drawn.
    {184, 256, kBluePixel, "first marker over the first sector's outer edge"},
    {360, 256, kBluePixel, "second marker over the second sector's outer edge"},
    {192, 256, kBluePixel, "first marker's first end"},
    {168, 256, kBluePixel, "first marker's second end"},
    {352, 256, kBluePixel, "second marker's first end"},
    {376, 256, kBluePixel, "second marker's second end"},
    // Lower sector corners on the wall line.
    {184, 264, kRedPixel, "lower sectors' left corner"},
    {360, 264, kRedPixel, "lower sectors' right corner"},
    // The upper room ends at 496, the lower one at 504.
    {496, 144, kWindowTextPixel, "upper room's right corner"},
    {497, 144, kFacePixel, "past the upper room"},
    {504, 264, kWindowTextPixel, "lower room's right corner"},
    {505, 264, kFacePixel, "past the lower room"},
};

constexpr PixelFact kDzsFacts[] = {
    // The sectors' sloping sides cover the first pixels of the door edges in the notches.
    {128, 112, kRedPixel, "left door top edge, first pixel"},
    {137, 112, kRedPixel, "left door top edge, last red pixel"},
    {138, 112, kWindowTextPixel, "left door top edge beyond the sector side"},
    {128, 144, kRedPixel, "left door bottom edge, first pixel"},
    {137, 144, kRedPixel, "left door bottom edge, last red pixel"},
    {138, 144, kWindowTextPixel, "left door bottom edge beyond the sector side"},
    {432, 112, kRedPixel, "right door top edge, last pixel"},
    {423, 112, kRedPixel, "right door top edge, first red pixel"},
    {422, 112, kWindowTextPixel, "right door top edge beyond the sector side"},
    {432, 144, kRedPixel, "right door bottom edge, last pixel"},
    {423, 144, kRedPixel, "right door bottom edge, first red pixel"},
    {422, 144, kWindowTextPixel, "right door bottom edge beyond the sector side"},
    // The blue markers lie over everything they cross or end on.
    {272, 264, kBluePixel, "left marker over the left chevron"},
    {280, 264, kBluePixel, "left marker over the middle line"},
    {288, 264, kBluePixel, "left marker over the right chevron"},
    {288, 280, kBluePixel, "right marker over the right chevron"},
    {280, 280, kBluePixel, "right marker over the middle line"},
    {272, 280, kBluePixel, "right marker's second end over the left chevron"},
    {280, 272, kWindowTextPixel, "chevrons' point over the middle line"},
    // The right wall's top edge reaches 520 above, 512 below; its bottom edges 512.
    {520, 80, kWindowTextPixel, "upper right top edge's end"},
    {521, 80, kFacePixel, "past the upper right top edge"},
    {512, 176, kWindowTextPixel, "upper right bottom edge's end"},
    {513, 176, kFacePixel, "past the upper right bottom edge"},
    {512, 224, kWindowTextPixel, "lower right top edge's end"},
    {513, 224, kFacePixel, "past the lower right top edge"},
    {512, 320, kWindowTextPixel, "lower right bottom edge's end"},
    {513, 320, kFacePixel, "past the lower right bottom edge"},
};

TEST(DoubleDoorPages, DiagramsWhereLinesMeet) {
  support::expectPixels("frmDnh", kDnhFacts);
  support::expectPixels("frmDd90", kDd90Facts);
  support::expectPixels("frmDzs", kDzsFacts);
}

constexpr const char* kDoorsMenu = "Menu/Build/Základní věci/Dveře";
const std::vector<std::string> kOverDoors{"frmMorvax", "frmDveře"};
const std::vector<std::string> kOverChoice{"frmMorvax", "frmDveře", "frmDd"};
const support::PageRoad kRoads[] = {
    {kDoorsMenu, "frmDnh", "Dvojité nahoru / dolu", {"Command3"}, kOverDoors},
    {kDoorsMenu, "frmDd90", "o 90°", {"Command4", "Command1"}, kOverChoice},
    {kDoorsMenu, "frmDzs", "zasouvací", {"Command4", "Command2"}, kOverChoice},
};

// Escape leaves the page open, the window beneath ignores a click, and Enter
// or Space press "Zpět", the focused button even where the label is first in
// the focus order.
TEST(DoubleDoorPages, KeysOnTheOpenPage) {
  for (const support::PageRoad& road : kRoads) {
    support::expectRoundTrip(road, {.ways = {support::Closing::Enter, support::Closing::Space},
                                    .ignored = support::clickBeneath});
  }
}

}  // namespace
