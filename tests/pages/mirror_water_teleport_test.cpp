// The mirror, water and teleport pages: where their plans' lines meet, the
// marker labels, and how each page opens from the menu and closes.
#include <gtest/gtest.h>

#include "support/page_checks.h"
#include "support/page_roads.h"

namespace {

using support::kBluePixel;
using support::kFacePixel;
using support::kMagentaPixel;
using support::kRedPixel;
using support::kWindowTextPixel;
using support::PixelFact;

constexpr PixelFact kZrcadlaFacts[] = {
    // The mirror touches the outline only at its ends, and the outline lies above it.
    {176, 192, kWindowTextPixel, "niche's upper side over the inner mirror's first end"},
    {176, 264, kWindowTextPixel, "niche's lower side over the inner mirror's second end"},
    {176, 228, kMagentaPixel, "inner mirror"},
    {184, 192, kWindowTextPixel, "two second ends over the outer mirror's first end"},
    {184, 193, kMagentaPixel, "outer mirror just below the large room's wall"},
    {184, 263, kMagentaPixel, "outer mirror just above the large room's wall"},
    {184, 264, kWindowTextPixel, "large room's wall starts on the outer mirror's second end"},
    // The room's right wall is open where the niche meets it.
    {168, 192, kWindowTextPixel, "room's wall ends at the niche"},
    {168, 193, kFacePixel, "niche's mouth"},
    {168, 263, kFacePixel, "niche's mouth"},
    // Pixels that only second ends reach.
    {128, 232, kWindowTextPixel, "arrow's point"},
    {168, 296, kWindowTextPixel, "room's bottom right corner"},
    {424, 328, kWindowTextPixel, "large room's bottom right corner"},
};

constexpr PixelFact kVodaFacts[] = {
    {24, 360, kWindowTextPixel, "room's bottom left corner, two second ends"},
    {288, 152, kWindowTextPixel, "room's top right corner, two second ends"},
    {248, 320, kRedPixel, "pool's bottom right corner, two second ends"},
    {472, 320, kWindowTextPixel, "water room's bottom right corner, two second ends"},
    {112, 192, kRedPixel, "pool's top left corner"},
    {336, 192, kWindowTextPixel, "water room's top left corner"},
    {139, 215, kBluePixel, "pool's marker, the dash"},
    {363, 215, kBluePixel, "water room's marker, the dash"},
    {337, 172, kWindowTextPixel, "water room's name, the M"},
};

constexpr PixelFact kTeleportyFacts[] = {
    // Pixels that only second ends reach.
    {152, 96, kRedPixel, "left room's sector, top right corner"},
    {168, 208, kWindowTextPixel, "left room's bottom right corner"},
    {232, 280, kRedPixel, "bottom room's left sector, bottom left corner"},
    {336, 280, kRedPixel, "bottom room's right sector, bottom right corner"},
    {352, 344, kWindowTextPixel, "bottom room's bottom right corner"},
    {520, 144, kRedPixel, "right room's sector, bottom right corner"},
    {536, 80, kWindowTextPixel, "right room's top right corner"},
    // The markers, the dash of each.
    {123, 111, kBluePixel, "left room's marker"},
    {491, 111, kBluePixel, "right room's marker"},
    {251, 247, kBluePixel, "bottom room's left marker"},
    {307, 247, kBluePixel, "bottom room's right marker"},
};

TEST(MirrorWaterTeleportPages, PlansWhereLinesMeet) {
  support::expectPixels("frmZrcadla", kZrcadlaFacts);
  support::expectPixels("frmVoda", kVodaFacts);
  support::expectPixels("frmTeleporty", kTeleportyFacts);
}

// The window's own black text colour shows nowhere: the name label keeps
// button text and the walls window text, while the stored colours stay.
TEST(MirrorWaterTeleportPages, WaterPageUnderAnotherScheme) {
  const ui::Scheme scheme = support::otherScheme();
  const PixelFact facts[] = {
      {20, 140, ui::toRgb(scheme.buttonFace), "window background"},
      {24, 152, ui::toRgb(scheme.windowText), "room's wall"},
      {337, 172, ui::toRgb(scheme.buttonText), "water room's name"},
      {112, 192, kRedPixel, "pool"},
      {139, 215, kBluePixel, "pool's marker"},
  };
  support::expectPixels("frmVoda", facts, scheme);
}

const support::PageRoad kRoads[] = {
    {"Menu/Build/Základní věci/Zrcadla", "frmZrcadla", "Zrcadla"},
    {"Menu/Build/Základní věci/Voda", "frmVoda", "Voda"},
    {"Menu/Build/Základní věci/Teleporty", "frmTeleporty", "Teleporty"},
};

TEST(MirrorWaterTeleportPages, OpenAndClose) {
  for (const support::PageRoad& road : kRoads) support::expectRoundTrip(road);
}

}  // namespace
