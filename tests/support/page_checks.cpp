/*
 * Paints a window once, compares chosen client-area pixels with their expected colours, and keeps
 * the painted picture when one differs. The same canvas serves both the comparison and the saved
 * file, so the picture shows exactly what was judged.
 */
#include "support/page_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/paint_support.h"

namespace support {

void expectPixels(std::string_view windowName, std::span<const PixelFact> facts,
                  const ui::Scheme& scheme) {
  const ui::FormDescription& form = describe(windowName);
  const ui::Canvas canvas = paintWindow(form, scheme);
  bool failed = false;
  for (const PixelFact& f : facts) {
    const ui::Rgb got = clientPixel(canvas, form, f.x, f.y);
    if (got != f.expected) failed = true;
    // Colours are compared as six-digit hex text, so a failure reads C0C0C0 rather than 12632256.
    char expected[16], actual[16];
    std::snprintf(expected, sizeof expected, "%06X", f.expected);
    std::snprintf(actual, sizeof actual, "%06X", got);
    EXPECT_EQ(std::string(actual), std::string(expected))
        << windowName << " at " << f.x << "," << f.y << ": " << f.what;
  }
  // Saved once after the loop, however many pixels were wrong. The added failure only reports the
  // path.
  if (failed) {
    // Beside the test's other output, in a folder of this test's own, so that
    // neither another test nor another build overwrites it.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::current_path() / "failed" /
        (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / (std::string(windowName) + ".png");
    savePng(canvas, path.c_str());
    ADD_FAILURE() << "painted window saved as " << path.string();
  }
}

ui::Scheme otherScheme() {
  // Colours not set below keep their classic values.
  ui::Scheme scheme = ui::Scheme::classic();
  scheme.buttonFace = ui::Colour::rgb(0, 128, 128);
  scheme.buttonText = ui::Colour::rgb(255, 255, 255);
  scheme.windowText = ui::Colour::rgb(128, 0, 64);
  return scheme;
}

}  // namespace support
