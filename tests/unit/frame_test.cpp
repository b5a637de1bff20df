#include <gtest/gtest.h>

#include "platform/backend.h"

namespace {

TEST(Frame, StaysOnTheUsableScreenWholeWhereItFitsTitleBarFirstWhereNot) {
  // A canvas of 100 x 50 in a frame of 1 at the sides, 20 on top, 5 below;
  // a usable screen of 640 x 456 below a panel 24 high.
  constexpr platform::FrameExtents frame{1, 1, 20, 5};
  constexpr ui::Rect screen{0, 24, 640, 456};
  struct Case {
    const char* what;
    ui::Point at;
    int width, height;
    ui::Point placed;
  };
  const Case cases[] = {
      {"inside: stays", {200, 200}, 100, 50, {200, 200}},
      {"title bar under the panel", {200, 30}, 100, 50, {200, 44}},
      {"off the left edge", {0, 200}, 100, 50, {1, 200}},
      {"off the right edge", {600, 200}, 100, 50, {539, 200}},
      {"off the bottom", {200, 450}, 100, 50, {200, 425}},
      {"taller than the screen: title bar at the top", {200, 0}, 100, 500, {200, 44}},
      {"wider than the screen: left edge at the left", {-30, 200}, 700, 50, {1, 200}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::keepFrameOnScreen(c.at, c.width, c.height, frame, screen), c.placed)
        << c.what;
  }
}

}  // namespace
