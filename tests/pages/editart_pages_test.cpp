// The art-editor pages: the key list's two coloured signs and the option
// label that names the game.
#include <gtest/gtest.h>

#include "support/page_checks.h"

namespace {

using support::kFacePixel;
using support::kRedPixel;
using support::kWindowTextPixel;
using support::PixelFact;

TEST(EditartPages, KeySignsKeepTheirStoredColours) {
  const ui::Scheme scheme = support::otherScheme();
  const ui::Rgb face = ui::toRgb(scheme.buttonFace);
  const PixelFact facts[] = {
      {203, 63, kRedPixel, "the plus sign"},
      {207, 70, kFacePixel, "the plus sign's grey background"},
      {201, 87, kRedPixel, "the minus sign"},
      {207, 94, face, "the minus sign's background, the button face"},
  };
  support::expectPixels("frmOvládání", facts, scheme);
}

TEST(EditartPages, OptionLabelShowsTheGameNameOnItsOneLine) {
  const PixelFact facts[] = {
      {309, 87, kWindowTextPixel, "the name's closing bracket"},
  };
  support::expectPixels("frmPostup", facts);
}

}  // namespace
