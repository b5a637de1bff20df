// The art-editor pages: the key list's two coloured signs, the option label
// that names the game, and the long texts.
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
  support::expectTextFits("frmPostup", "Label2", 1);
  const PixelFact facts[] = {
      {309, 87, kWindowTextPixel, "the name's closing bracket"},
  };
  support::expectPixels("frmPostup", facts);
}

TEST(EditartPages, TextsFitTheirLabels) {
  support::expectTextFits("frmImport", "Label1", 2);
  support::expectTextFits("frmPostup", "Label1", 5);
}

}  // namespace
