#include "platform/sdl/x11_hints.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <X11/Xproto.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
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

std::vector<long> longsOf(Display* display, ::Window window, Atom name, Atom type) {
  std::vector<long> items;
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actualType, &format, &count,
                         &remaining, &data) == Success &&
      data != nullptr) {
    if (actualType == type && format == 32) {
      const long* first = reinterpret_cast<const long*>(data);
      items.assign(first, first + count);
    }
    XFree(data);
  }
  return items;
}

// The property notice a window manager's answer brings, looked for without
// taking it from the queue, which SDL reads too.
struct PropertyWatch {
  ::Window window;
  Atom property;
  bool seen = false;
};

Bool notesProperty(Display*, XEvent* event, XPointer watch) {
  auto* w = reinterpret_cast<PropertyWatch*>(watch);
  if (event->type == PropertyNotify && event->xproperty.window == w->window &&
      event->xproperty.atom == w->property && event->xproperty.state == PropertyNewValue) {
    w->seen = true;
  }
  return False;
}

Bool isMapNotifyOf(Display*, XEvent* event, XPointer window) {
  return event->type == MapNotify && event->xmap.window == *reinterpret_cast<::Window*>(window);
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

  std::vector<long> atoms = longsOf(t.display, t.window, state, XA_ATOM);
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

bool requestMap(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return false;
  XMapRaised(t.display, t.window);
  XFlush(t.display);
  return true;
}

void waitUntilMapped(SDL_Window* window) {
  Target t = x11Window(window);
  if (!t) return;
  XEvent event;
  XIfEvent(t.display, &event, isMapNotifyOf, reinterpret_cast<XPointer>(&t.window));
}

std::optional<FrameExtents> frameExtents(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return std::nullopt;
  const ::Window root = DefaultRootWindow(t.display);
  const Atom request = atom(t.display, "_NET_REQUEST_FRAME_EXTENTS");
  const std::vector<long> supported =
      longsOf(t.display, root, atom(t.display, "_NET_SUPPORTED"), XA_ATOM);
  if (std::find(supported.begin(), supported.end(), static_cast<long>(request)) == supported.end())
    return std::nullopt;

  PropertyWatch watch{t.window, atom(t.display, "_NET_FRAME_EXTENTS")};
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = t.window;
  e.xclient.message_type = request;
  e.xclient.format = 32;
  XSendEvent(t.display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(t.display);

  // A window manager answers within a few milliseconds; one that has gone
  // and left its properties behind never does.
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(1);
  for (;;) {
    XEvent ignored;
    XCheckIfEvent(t.display, &ignored, notesProperty, reinterpret_cast<XPointer>(&watch));
    if (watch.seen) break;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd fd{ConnectionNumber(t.display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left.count()));
  }
  const std::vector<long> sides = longsOf(t.display, t.window, watch.property, XA_CARDINAL);
  if (sides.size() != 4) return std::nullopt;
  return FrameExtents{static_cast<int>(sides[0]), static_cast<int>(sides[1]),
                      static_cast<int>(sides[2]), static_cast<int>(sides[3])};
}

void move(SDL_Window* window, ui::Point to) {
  const Target t = x11Window(window);
  if (!t) return;
  XSizeHints hints{};
  long supplied = 0;
  XGetWMNormalHints(t.display, t.window, &hints, &supplied);
  hints.x = to.x;
  hints.y = to.y;
  XSetWMNormalHints(t.display, t.window, &hints);
  XMoveWindow(t.display, t.window, to.x, to.y);
  XFlush(t.display);
}

}  // namespace platform::sdl::x11
