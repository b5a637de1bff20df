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
#include <initializer_list>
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

// Errors that only say the window system moved on before a request reached
// it: a message to a window already destroyed, and the focus given to a
// window that was unmapped (minimized, closed) meanwhile.
bool isRace(const XErrorEvent& error) {
  switch (error.request_code) {
    case X_SendEvent:
      return error.error_code == BadWindow;
    case X_SetInputFocus:
      return error.error_code == BadMatch || error.error_code == BadWindow;
    default:
      return false;
  }
}

// A message about the window to the window manager, by way of the root.
void askWindowManager(const Target& t, const char* type, std::initializer_list<long> data) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = t.window;
  e.xclient.message_type = atom(t.display, type);
  e.xclient.format = 32;
  std::copy(data.begin(), data.end(), e.xclient.data.l);
  XSendEvent(t.display, DefaultRootWindow(t.display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

// The atoms a window's property lists; none when it has no such property.
std::vector<long> atomList(const Target& t, Atom property) {
  std::vector<long> atoms;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(t.display, t.window, property, 0, 64, False, XA_ATOM, &type, &format,
                         &count, &remaining, &data) == Success &&
      data != nullptr) {
    if (type == XA_ATOM && format == 32) {
      const long* items = reinterpret_cast<const long*>(data);
      atoms.assign(items, items + count);
    }
    XFree(data);
  }
  return atoms;
}

int onXError(Display* display, XErrorEvent* error) {
  if (isRace(*error)) return 0;
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error: %s (request %d, resource 0x%lx)\n", text, error->request_code,
               error->resourceid);
  std::exit(1);
}

}  // namespace

void tolerateRaces() {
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
    for (std::uint32_t argb : image->argb) items.push_back(static_cast<long>(argb));
  }
  if (!items.empty()) replaceProperty(t, "_NET_WM_ICON", XA_CARDINAL, items);
}

void setIconName(SDL_Window* window, const std::string& name) {
  const Target t = x11Window(window);
  if (!t) return;
  // As SDL sets the title: WM_ICON_NAME in UTF-8 and _NET_WM_ICON_NAME.
  char* text = const_cast<char*>(name.c_str());
  XTextProperty property{};
  if (Xutf8TextListToTextProperty(t.display, &text, 1, XUTF8StringStyle, &property) == Success) {
    XSetWMIconName(t.display, t.window, &property);
    XFree(property.value);
  }
  XChangeProperty(t.display, t.window, atom(t.display, "_NET_WM_ICON_NAME"),
                  atom(t.display, "UTF8_STRING"), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(name.data()),
                  static_cast<int>(name.size()));
  XFlush(t.display);
}

void setCloseOnlyDecorations(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return;
  constexpr long kFunctionsAndDecorations = 1 | 2;
  constexpr long kMove = 1L << 2, kClose = 1L << 5;
  constexpr long kBorder = 1L << 1, kTitle = 1L << 3, kMenu = 1L << 4;
  const std::vector<long> hints{kFunctionsAndDecorations, kMove | kClose, kBorder | kTitle | kMenu,
                                0, 0};
  replaceProperty(t, "_MOTIF_WM_HINTS", atom(t.display, "_MOTIF_WM_HINTS"), hints);
}

void setModal(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return;
  const Atom state = atom(t.display, "_NET_WM_STATE");
  const Atom modal = atom(t.display, "_NET_WM_STATE_MODAL");
  std::vector<long> atoms = atomList(t, state);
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

bool canTakeFocus(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return true;
  XWindowAttributes attributes{};
  return XGetWindowAttributes(t.display, t.window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

namespace {

// The child of the root that holds the window: the window manager's frame
// around it, or the window itself.
::Window topLevel(Display* display, ::Window window) {
  for (;;) {
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
    if (children != nullptr) XFree(children);
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}

// _NET_ACTIVE_WINDOW, as from an application.
void requestActivation(const Target& t) {
  constexpr long kFromApplication = 1;
  askWindowManager(t, "_NET_ACTIVE_WINDOW", {kFromApplication, CurrentTime});
}

// Whether the windows' frames lie in this order, bottom first, whatever lies
// between them.
bool stackedInOrder(Display* display, std::span<const Target> windows) {
  ::Window root = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return true;
  std::vector<::Window> frames;
  for (const Target& t : windows) frames.push_back(topLevel(display, t.window));
  std::size_t next = 0;  // the next frame expected, going up
  for (unsigned i = 0; i < count && next < frames.size(); ++i) {
    if (children[i] == frames[next]) {
      ++next;
    } else if (std::find(frames.begin() + next, frames.end(), children[i]) != frames.end()) {
      break;  // a frame further up the order lies lower
    }
  }
  if (children != nullptr) XFree(children);
  return next == frames.size();
}

}  // namespace

bool restack(std::span<SDL_Window* const> bottomFirst) {
  std::vector<Target> windows;
  for (SDL_Window* w : bottomFirst) {
    if (const Target t = x11Window(w)) windows.push_back(t);
  }
  if (windows.empty()) return false;
  Display* display = windows.front().display;
  bool changed = false;
  for (const Target& t : windows) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, t.window, &attributes) || attributes.map_state != IsUnmapped)
      continue;
    // Minimized: mapping it again asks for it back. The top one is asked
    // for as the active window as well, which also restores it, so that the
    // window manager gives it the keyboard itself.
    XMapWindow(display, t.window);
    if (&t == &windows.back()) requestActivation(t);
    changed = true;
  }
  if (!stackedInOrder(display, windows)) {
    for (const Target& t : windows) XRaiseWindow(display, t.window);
    changed = true;
  }
  XFlush(display);
  return changed;
}

void keepNormalSize(SDL_Window* window, int width, int height) {
  const Target t = x11Window(window);
  if (!t) return;
  constexpr long kRemove = 0, kFromApplication = 1;
  const Atom unwanted[] = {atom(t.display, "_NET_WM_STATE_MAXIMIZED_VERT"),
                           atom(t.display, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                           atom(t.display, "_NET_WM_STATE_FULLSCREEN")};
  // The window manager owns the state: it is asked to take each back.
  for (long a : atomList(t, atom(t.display, "_NET_WM_STATE"))) {
    if (std::find(std::begin(unwanted), std::end(unwanted), static_cast<Atom>(a)) ==
        std::end(unwanted))
      continue;
    askWindowManager(t, "_NET_WM_STATE", {kRemove, a, 0, kFromApplication});
  }
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned w = 0, h = 0, border = 0, depth = 0;
  if (XGetGeometry(t.display, t.window, &root, &x, &y, &w, &h, &border, &depth) &&
      (static_cast<int>(w) != width || static_cast<int>(h) != height)) {
    XResizeWindow(t.display, t.window, width, height);
  }
  XFlush(t.display);
}

bool underWindowManager(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return false;
  const ::Window root = DefaultRootWindow(t.display);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  ::Window check = 0;
  if (XGetWindowProperty(t.display, root, atom(t.display, "_NET_SUPPORTING_WM_CHECK"), 0, 1, False,
                         XA_WINDOW, &type, &format, &count, &remaining, &data) == Success &&
      data != nullptr) {
    if (type == XA_WINDOW && format == 32 && count == 1)
      check = static_cast<::Window>(*reinterpret_cast<const long*>(data));
    XFree(data);
  }
  if (check == 0) return false;
  // A window manager that has exited leaves the property behind, naming a
  // window gone with it.
  ::Window rootReturned = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(t.display, root, &rootReturned, &parent, &children, &n)) return false;
  const bool alive = std::find(children, children + n, check) != children + n;
  if (children != nullptr) XFree(children);
  return alive;
}

bool isStateChange(const SDL_SysWMmsg& message, SDL_Window* window) {
  if (message.subsystem != SDL_SYSWM_X11) return false;
  const XEvent& e = message.msg.x11.event;
  if (e.type != PropertyNotify) return false;
  const Target t = x11Window(window);
  return t && e.xproperty.window == t.window &&
         e.xproperty.atom == atom(t.display, "_NET_WM_STATE");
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
