#include "platform/sdl/x11_hints.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <X11/Xproto.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform::sdl::x11 {
namespace {

struct Target {
  Display* display = nullptr;
  ::Window window = 0;
  explicit operator bool() const { return display != nullptr; }
};

Target x11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

Atom atom(Display* display, const char* name) {
  return XInternAtom(display, name, False);
}

// Xlib takes format-32 properties as arrays of long, whatever long's size.
void replaceProperty(const Target& t, const char* name, Atom type, const std::vector<long>& items) {
  XChangeProperty(t.display, t.window, atom(t.display, name), type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(items.data()),
                  static_cast<int>(items.size()));
  XFlush(t.display);
}

int onXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error: %s (request %d, resource 0x%lx)\n", text, error->request_code,
               error->resourceid);
  std::exit(1);
}

}  // namespace

void tolerateMessagesToDestroyedWindows() {
  XSetErrorHandler(onXError);
}

void setIcons(SDL_Window* window, std::span<const ui::Bitmap* const> images) {
  const Target t = x11Window(window);
  if (!t) return;
  std::vector<long> items;
  for (const ui::Bitmap* image : images) {
    if (image == nullptr || image->width <= 0 || image->height <= 0) continue;
    items.push_back(image->width);
    items.push_back(image->height);
    for (int y = 0; y < image->height; ++y)
      for (int x = 0; x < image->width; ++x) items.push_back(static_cast<long>(image->at(x, y)));
  }
  if (!items.empty()) replaceProperty(t, "_NET_WM_ICON", XA_CARDINAL, items);
}

MotifHints motifHints(const WindowFrame& frame) {
  constexpr long kFunctionsAndDecorations = 1 | 2;
  constexpr long kResize = 1L << 1, kMove = 1L << 2, kMinimize = 1L << 3, kMaximize = 1L << 4,
                 kClose = 1L << 5;
  constexpr long kBorder = 1L << 1, kResizeHandles = 1L << 2, kTitle = 1L << 3, kMenu = 1L << 4,
                 kMinimizeButton = 1L << 5, kMaximizeButton = 1L << 6;
  MotifHints h{kFunctionsAndDecorations, kMove, kBorder | kTitle};
  if (frame.resizable()) {
    h.functions |= kResize;
    h.decorations |= kResizeHandles;
  }
  if (frame.controlBox) {
    h.functions |= kClose;
    h.decorations |= kMenu;
  }
  if (frame.minButton) {
    h.functions |= kMinimize;
    h.decorations |= kMinimizeButton;
  }
  if (frame.maxButton) {
    h.functions |= kMaximize;
    h.decorations |= kMaximizeButton;
  }
  return h;
}

void setMotifHints(SDL_Window* window, const MotifHints& hints) {
  const Target t = x11Window(window);
  if (!t) return;
  const std::vector<long> items{hints.flags, hints.functions, hints.decorations, 0, 0};
  replaceProperty(t, "_MOTIF_WM_HINTS", atom(t.display, "_MOTIF_WM_HINTS"), items);
}

void setModal(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return;
  const Atom state = atom(t.display, "_NET_WM_STATE");
  const Atom modal = atom(t.display, "_NET_WM_STATE_MODAL");

  std::vector<long> atoms;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(t.display, t.window, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                         &remaining, &data) == Success &&
      data != nullptr) {
    if (type == XA_ATOM && format == 32) {
      const long* existing = reinterpret_cast<const long*>(data);
      atoms.assign(existing, existing + count);
    }
    XFree(data);
  }
  if (std::find(atoms.begin(), atoms.end(), static_cast<long>(modal)) == atoms.end())
    atoms.push_back(static_cast<long>(modal));
  replaceProperty(t, "_NET_WM_STATE", XA_ATOM, atoms);
}

void keepClientPosition(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return;
  XSizeHints hints{};
  long supplied = 0;
  XGetWMNormalHints(t.display, t.window, &hints, &supplied);
  hints.flags |= PWinGravity;
  hints.win_gravity = StaticGravity;
  XSetWMNormalHints(t.display, t.window, &hints);
  XFlush(t.display);
}

std::optional<ui::Point> clientPosition(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return std::nullopt;
  int x = 0, y = 0;
  ::Window child = 0;
  if (!XTranslateCoordinates(t.display, t.window, DefaultRootWindow(t.display), 0, 0, &x, &y,
                             &child))
    return std::nullopt;
  return ui::Point{x, y};
}

}  // namespace platform::sdl::x11
