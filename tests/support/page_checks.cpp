#include "support/page_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/paint_support.h"
#include "ui/focus.h"
#include "ui/label.h"

namespace support {

void expectPixels(std::string_view windowName, std::span<const PixelFact> facts,
                  const ui::Scheme& scheme) {
  const ui::FormDescription& form = describe(windowName);
  const ui::Canvas canvas = paintWindow(form, scheme);
  bool failed = false;
  for (const PixelFact& f : facts) {
    const ui::Rgb got = clientPixel(canvas, form, f.x, f.y);
    if (got != f.expected) failed = true;
    char expected[16], actual[16];
    std::snprintf(expected, sizeof expected, "%06X", f.expected);
    std::snprintf(actual, sizeof actual, "%06X", got);
    EXPECT_EQ(std::string(actual), std::string(expected))
        << windowName << " at " << f.x << "," << f.y << ": " << f.what;
  }
  if (failed) {
    const std::string path = "/tmp/" + std::string(windowName) + "-failed.png";
    savePng(canvas, path.c_str());
    ADD_FAILURE() << "painted window saved as " << path;
  }
}

void expectTextFits(std::string_view windowName, std::string_view labelName, int lines) {
  const ui::FormDescription& form = describe(windowName);
  const auto located = ui::findControl(form, labelName);
  ASSERT_TRUE(located) << labelName;
  const ui::Font& font = dialogFont();
  const auto laidOut = ui::layoutLabel(located->control->caption, located->rect.width, font);
  EXPECT_EQ(static_cast<int>(laidOut.size()), lines) << windowName << "." << labelName;
  EXPECT_LE(static_cast<int>(laidOut.size()) * font.height(), located->rect.height)
      << windowName << "." << labelName << " needs more lines than its label holds";
  for (std::string_view line : laidOut) {
    EXPECT_LE(font.width(line), located->rect.width) << "line too wide: " << line;
  }
}

void expectTextsFit(std::span<const TextFit> texts) {
  for (const TextFit& t : texts) expectTextFits(t.window, t.label, t.lines);
}

ui::Scheme otherScheme() {
  ui::Scheme scheme = ui::Scheme::classic();
  scheme.buttonFace = ui::Colour::rgb(0, 128, 128);
  scheme.buttonText = ui::Colour::rgb(255, 255, 255);
  scheme.windowText = ui::Colour::rgb(128, 0, 64);
  return scheme;
}

}  // namespace support
