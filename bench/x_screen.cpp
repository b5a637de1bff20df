/*
 * Reads the root window's size and single pixels through Xlib; width, height and pixel use the
 * display unconditionally, so callers must see open() return true first.
 */
#include "bench/x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

XScreen::XScreen() : display_(XOpenDisplay(nullptr)) {}

XScreen::~XScreen() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

int XScreen::width() const {
  return DisplayWidth(display_, DefaultScreen(display_));
}
int XScreen::height() const {
  return DisplayHeight(display_, DefaultScreen(display_));
}

std::uint32_t XScreen::pixel(int x, int y) const {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
  // Lies outside the 24-bit colour range, so a failed read stays distinct from white, 0xFFFFFF.
  if (image == nullptr) return 0xFFFFFFFF;
  const auto value = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
  XDestroyImage(image);
  return value;
}
