// What the SDL backend asks of the window manager for each kind of frame.
#include <gtest/gtest.h>

#include "platform/sdl/x11_hints.h"

namespace {

TEST(WindowManagerHints, FrameDecidesFunctionsAndDecorations) {
  struct Case {
    const char* what;
    platform::WindowFrame frame;
    long functions;
    long decorations;
  };
  const Case cases[] = {
      // Every window of the program: move and close; border, title and window menu.
      {"fixed border with a close box", {}, 0x24, 0x1a},
      {"minimize button", {.minButton = true}, 0x2c, 0x3a},
      {"maximize button", {.maxButton = true}, 0x34, 0x5a},
      {"no control box", {.controlBox = false}, 0x04, 0x0a},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const platform::sdl::x11::MotifHints h = platform::sdl::x11::motifHints(c.frame);
    EXPECT_EQ(h.flags, 0x3);
    EXPECT_EQ(h.functions, c.functions);
    EXPECT_EQ(h.decorations, c.decorations);
  }
  EXPECT_FALSE(platform::WindowFrame{}.resizable());
}

}  // namespace
