#pragma once

#include <cstdint>

struct _XDisplay;

// The X display named by DISPLAY, read pixel by pixel. Kept apart from the
// program's headers: Xlib's macros clash with their names.
class XScreen {
 public:
  XScreen();
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;

  bool open() const { return display_ != nullptr; }
  int width() const;
  int height() const;
  // 0xRRGGBB of a pixel as the screen shows it.
  std::uint32_t pixel(int x, int y) const;

 private:
  _XDisplay* display_;
};
