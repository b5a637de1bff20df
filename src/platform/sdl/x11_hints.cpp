/*
 * Talks to the X server directly for what the SDL backend needs from a window manager: icons,
 * decorations, modal state, stacking, focus, mapping and frame sizes. Functions that take an SDL
 * window first resolve it to an X display and window, and quietly do nothing or return a fallback
 * when SDL is not running on X11. Requests go out on SDL's own connection, whose event queue SDL
 * reads too, so the code that waits for an answer leaves unrelated events in place. Before a
 * window is mapped its properties are written directly; afterwards its state belongs to the window
 * manager and is changed by messages sent to the root window.
 */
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
#include <initializer_list>
#include <vector>

namespace platform::sdl::x11 {
namespace {

struct Target {
  // Null means the window is not an X11 one; callers test this before any Xlib call.
  Display* display = nullptr;
  ::Window window = 0;
  explicit operator bool() const { return display != nullptr; }
};

Target x11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL compares this version to know which layout of the struct the caller was built with, so it
  // must be filled in before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

// False makes the server create a name it does not know yet, so the result is usable even when no
// window manager has mentioned it.
Atom atom(Display* display, const char* name) {
  return XInternAtom(display, name, False);
}

// Xlib takes format-32 properties as arrays of long, whatever long's size.
void replaceProperty(const Target& t, const char* name, Atom type, const std::vector<long>& items) {
  // The last argument counts items, not bytes: with 8-byte longs Xlib still sends 32 bits of each.
  XChangeProperty(t.display, t.window, atom(t.display, name), type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(items.data()),
                  static_cast<int>(items.size()));
  XFlush(t.display);
}

// Errors that only say the window system moved on before a request reached
// it: a message to a window already destroyed, and the focus given to a
// window that was unmapped (minimized, closed) meanwhile.
bool isRace(const XErrorEvent& error) {
  // The request code matters as much as the error: BadWindow from any other request still ends the
  // program in onXError.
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
  // A client message of format 32 has room for five longs, so `data` may hold no more; those not
  // given stay 0 from the initialization above.
  std::copy(data.begin(), data.end(), e.xclient.data.l);
  // These masks deliver the event to whoever manages the root's children, which is the window
  // manager. Nothing is flushed here; callers do that once after their last request.
  XSendEvent(t.display, DefaultRootWindow(t.display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

// Reads a window property as a list of longs. The result is empty when the property is missing,
// has another type or format, or cannot be read, so callers cannot tell these cases apart. At most
// 1024 items are returned.
std::vector<long> longsOf(Display* display, ::Window window, Atom name, Atom type) {
  std::vector<long> items;
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actualType, &format, &count,
                         &remaining, &data) == Success &&
      data != nullptr) {
    // On a type mismatch the call still succeeds, reporting the actual type but no items, so
    // success alone proves nothing about the data.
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

// A predicate for XCheckIfEvent that reports through `watch` instead of its result. Returning
// False makes Xlib go on through the queue and remove nothing, so SDL still gets each event. A
// deleted property does not count, only a newly written value.
Bool notesProperty(Display*, XEvent* event, XPointer watch) {
  auto* w = reinterpret_cast<PropertyWatch*>(watch);
  if (event->type == PropertyNotify && event->xproperty.window == w->window &&
      event->xproperty.atom == w->property && event->xproperty.state == PropertyNewValue) {
    w->seen = true;
  }
  return False;
}

// Unlike notesProperty this one does match, so XIfEvent takes the notice off the queue.
Bool isMapNotifyOf(Display*, XEvent* event, XPointer window) {
  return event->type == MapNotify && event->xmap.window == *reinterpret_cast<::Window*>(window);
}

// Xlib ignores the returned value: returning at all means the program carries on. Errors other
// than the known races are printed and end the program with status 1.
int onXError(Display* display, XErrorEvent* error) {
  if (isRace(*error)) return 0;
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error: %s (request %d, resource 0x%lx)\n", text, error->request_code,
               error->resourceid);
  std::exit(1);
}

}  // namespace

// The handler belongs to the process, not to a display, so it can be set before SDL opens its
// connection.
void tolerateRaces() {
  XSetErrorHandler(onXError);
}

// Returns whether the window is an X11 one, not whether an icon was set: the caller falls back to
// SDL's own call only on false. Null and empty images are skipped.
bool setIcons(SDL_Window* window, std::span<const ui::Bitmap* const> images) {
  const Target t = x11Window(window);
  if (!t) return false;
  std::vector<long> items;
  for (const ui::Bitmap* image : images) {
    if (image == nullptr || image->width <= 0 || image->height <= 0) continue;
    // Each image is its width, its height, then its pixels row by row, one long apiece. A 16 x 16
    // and a 32 x 32 image together make 2 + 256 + 2 + 1024 = 1284 items.
    items.push_back(image->width);
    items.push_back(image->height);
    for (int y = 0; y < image->height; ++y)
      for (int x = 0; x < image->width; ++x) items.push_back(static_cast<long>(image->at(x, y)));
  }
  if (!items.empty()) replaceProperty(t, "_NET_WM_ICON", XA_CARDINAL, items);
  return true;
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
  // Format 8, so the length is in bytes of UTF-8, without the terminating null.
  XChangeProperty(t.display, t.window, atom(t.display, "_NET_WM_ICON_NAME"),
                  atom(t.display, "UTF8_STRING"), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(name.data()),
                  static_cast<int>(name.size()));
  XFlush(t.display);
}

// Builds the two bit masks from the frame's options. A frame with none of them gets functions 4
// (move) and decorations 2 | 8 = 10 (border and title); one with all of them gets functions 62 and
// decorations 126. Bit 0 of either mask is left clear, because it means "all" and turns the other
// bits into exceptions.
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
  // The property has five fields; `flags` marks only functions and decorations as meaningful, so
  // the last two stay 0.
  const std::vector<long> items{hints.flags, hints.functions, hints.decorations, 0, 0};
  replaceProperty(t, "_MOTIF_WM_HINTS", atom(t.display, "_MOTIF_WM_HINTS"), items);
}

// Meant for a window not mapped yet: the window manager reads the property when it maps the
// window, and from then on changes of state have to be asked for by message.
void setModal(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return;
  // Appended to whatever state SDL gave the new window, without a round
  // trip to read it first.
  const long modal = static_cast<long>(atom(t.display, "_NET_WM_STATE_MODAL"));
  XChangeProperty(t.display, t.window, atom(t.display, "_NET_WM_STATE"), XA_ATOM, 32,
                  PropModeAppend, reinterpret_cast<const unsigned char*>(&modal), 1);
  XFlush(t.display);
}

// Makes the position asked for that of the window's contents rather than of its frame. With a
// frame 4 wide at the left and 24 high at the top, a window asked for at (100, 100) keeps its
// contents there and the frame starts at (96, 76).
void keepClientPosition(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return;
  XSizeHints hints{};
  long supplied = 0;
  // Read first and written back whole, so that the size limits already in the hints survive.
  XGetWMNormalHints(t.display, t.window, &hints, &supplied);
  hints.flags |= PWinGravity;
  hints.win_gravity = StaticGravity;
  XSetWMNormalHints(t.display, t.window, &hints);
  XFlush(t.display);
}

// The X server refuses the focus to a window that is not viewable, that is, mapped with all its
// ancestors mapped too. Off X11 there is nothing to wait for, hence true.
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
    // When the query fails, the window reached so far is the best answer there is.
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
  // The server lists children from bottom to top. If it cannot, the order counts as right, so that
  // restack raises nothing on a guess.
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return true;
  std::vector<::Window> frames;
  for (const Target& t : windows) frames.push_back(topLevel(display, t.window));
  std::size_t next = 0;  // the next frame expected, going up
  for (unsigned i = 0; i < count && next < frames.size(); ++i) {
    // For frames A, B and children X, A, Y, B, both are met in turn and the result is true. For
    // children B, A, the first child is B while A is expected, so the scan stops with `next` at 0
    // and the result is false.
    if (children[i] == frames[next]) {
      ++next;
    } else if (std::find(frames.begin() + next, frames.end(), children[i]) != frames.end()) {
      break;  // a frame further up the order lies lower
    }
  }
  if (children != nullptr) XFree(children);
  // Also false when a frame is not among the root's children at all.
  return next == frames.size();
}

}  // namespace

// Brings back minimized windows and puts all of them in the given order. Returns whether it had to
// ask for anything, which tells the caller to activate the top window again. Windows must have
// been mapped once before, or an unmapped one would be taken for a minimized one.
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
    // Compared by address, which works because the loop variable refers to the element itself.
    if (&t == &windows.back()) requestActivation(t);
    changed = true;
  }
  if (!stackedInOrder(display, windows)) {
    // Each raise puts a window above all the others, so going from the bottom up leaves the last
    // one on top.
    for (const Target& t : windows) XRaiseWindow(display, t.window);
    changed = true;
  }
  XFlush(display);
  return changed;
}

// Runs again on the events its own requests cause. It comes to rest because it asks only for what
// is still wrong: once no unwanted state is left and the size matches, it sends nothing.
void keepNormalSize(SDL_Window* window, int width, int height) {
  const Target t = x11Window(window);
  if (!t) return;
  constexpr long kRemove = 0, kFromApplication = 1;
  const Atom unwanted[] = {atom(t.display, "_NET_WM_STATE_MAXIMIZED_VERT"),
                           atom(t.display, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                           atom(t.display, "_NET_WM_STATE_FULLSCREEN")};
  // The window manager owns the state: it is asked to take each back.
  for (long a : longsOf(t.display, t.window, atom(t.display, "_NET_WM_STATE"), XA_ATOM)) {
    if (std::find(std::begin(unwanted), std::end(unwanted), static_cast<Atom>(a)) ==
        std::end(unwanted))
      continue;
    // The fields are the action, the state to change, a second state (none here) and the source of
    // the request.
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

// Asks the server anew at each call, so a window manager that starts or exits while the program
// runs is noticed.
bool underWindowManager(SDL_Window* window) {
  const Target t = x11Window(window);
  if (!t) return false;
  const ::Window root = DefaultRootWindow(t.display);
  const std::vector<long> named =
      longsOf(t.display, root, atom(t.display, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW);
  const ::Window check = named.size() == 1 ? static_cast<::Window>(named[0]) : 0;
  if (check == 0) return false;
  // A window manager that has exited leaves the property behind, naming a
  // window gone with it.
  ::Window rootReturned = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(t.display, root, &rootReturned, &parent, &children, &n)) return false;
  // The window named by the property counts as alive when it is still a direct child of the root.
  const bool alive = std::find(children, children + n, check) != children + n;
  if (children != nullptr) XFree(children);
  return alive;
}

bool isStateChange(const SDL_SysWMmsg& message, SDL_Window* window) {
  if (message.subsystem != SDL_SYSWM_X11) return false;
  const XEvent& e = message.msg.x11.event;
  // Tested before the window is looked up, since the caller asks this for each of its windows on
  // every system message.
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
  // Translates the window's own corner to root coordinates. Its plain x and y would not do: inside
  // a window manager's frame they are relative to that frame.
  if (!XTranslateCoordinates(t.display, t.window, DefaultRootWindow(t.display), 0, 0, &x, &y,
                             &child))
    return std::nullopt;
  return ui::Point{x, y};
}

// Only sends the request and does not wait for it. After true the caller still owes a
// waitUntilMapped before relying on the window being on screen; false means there was nothing to
// ask and SDL has to show it.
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
  // Blocks without a time limit until the notice comes, and consumes it. So call this once per
  // requested mapping: a second call would wait for a notice that has already been taken.
  XIfEvent(t.display, &event, isMapNotifyOf, reinterpret_cast<XPointer>(&t.window));
}

// Asks the window manager how wide a frame it would put around the window, which works before the
// window is mapped. Gives nothing when the window manager does not support the question, does not
// answer within a second or answers in another form.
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
  // Fixed once before the loop, so that a stream of unrelated events cannot prolong the wait.
  const auto deadline = Clock::now() + std::chrono::seconds(1);
  for (;;) {
    XEvent ignored;
    // The queue is searched before each poll: Xlib may already have read the notice from the
    // socket, and poll would then sleep although the answer is there.
    XCheckIfEvent(t.display, &ignored, notesProperty, reinterpret_cast<XPointer>(&watch));
    if (watch.seen) break;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd fd{ConnectionNumber(t.display), POLLIN, 0};
    // The result is not needed: after data, a timeout or an interruption alike, the loop looks at
    // the queue and the clock again.
    poll(&fd, 1, static_cast<int>(left.count()));
  }
  const std::vector<long> sides = longsOf(t.display, t.window, watch.property, XA_CARDINAL);
  if (sides.size() != 4) return std::nullopt;
  // The property lists left, right, top and bottom, in that order.
  return FrameExtents{static_cast<int>(sides[0]), static_cast<int>(sides[1]),
                      static_cast<int>(sides[2]), static_cast<int>(sides[3])};
}

void move(SDL_Window* window, ui::Point to) {
  const Target t = x11Window(window);
  if (!t) return;
  // Starts from the present hints, so the gravity set by keepClientPosition and the size limits
  // stay in force for the new position.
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
