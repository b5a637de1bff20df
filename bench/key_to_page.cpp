// Key to painted page: the time from the key that chooses a topic to the
// page's pixels on the screen, for the guide and, in alternating trials, for
// a bare Xlib program that maps and paints a window of the same size and
// place on the same key (xlib-page-peer).
//   key-to-page GUIDE PEER [TRIALS]
// Needs an X display with a window manager and the XTEST extension:
// bench/run_key_to_page.sh provides one.
//
// Neither program is told it is being measured. The keys come through XTEST
// as from a keyboard; the driver then polls one screen pixel of the page
// until it shows the page's colour. Where that pixel is and what it shows
// before and after is learnt from the guide in an untimed first opening.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/spawn.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what);
}

bool waitUntil(const std::function<bool()>& condition, milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  return true;
}

class Process {
 public:
  explicit Process(const std::vector<std::string>& command) : pid_(spawnQuietly(command, true)) {
    if (pid_ < 0) fail("cannot start " + command[0]);
  }
  ~Process() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

class Screen {
 public:
  Screen() : d_(XOpenDisplay(nullptr)) {
    if (d_ == nullptr) fail("no X display; run bench/run_key_to_page.sh");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(d_, &event, &error, &major, &minor)) fail("no XTEST extension");
  }
  ~Screen() { XCloseDisplay(d_); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  std::uint32_t pixel(int x, int y) const {
    XImage* image = XGetImage(d_, root(), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0xFFFFFFFF;
    const auto value = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return value;
  }

  // The client windows the window manager lists, bottom first.
  std::vector<Window> clients() const {
    std::vector<Window> out;
    for (long w : longs(root(), "_NET_CLIENT_LIST_STACKING", XA_WINDOW)) out.push_back(w);
    return out;
  }
  std::optional<long> pidOf(Window w) const {
    const std::vector<long> pid = longs(w, "_NET_WM_PID", XA_CARDINAL);
    if (pid.empty()) return std::nullopt;
    return pid[0];
  }
  // The top-level window of process `pid` shown at the top of the stack.
  std::optional<Window> topWindowOf(pid_t pid) const {
    const std::vector<Window> all = clients();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      if (pidOf(*it) == pid) return *it;
    }
    return std::nullopt;
  }
  Window active() const {
    const std::vector<long> a = longs(root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return a.empty() ? None : static_cast<Window>(a[0]);
  }

  Rect clientRect(Window w) const {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d_, w, &a)) return {};
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(d_, w, root(), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
  }

  // As a pager asks: raise the window and give it the keyboard.
  void activate(Window w) {
    send(root(), w, "_NET_ACTIVE_WINDOW", 2, SubstructureRedirectMask | SubstructureNotifyMask);
  }
  // The close box.
  void close(Window w) {
    send(w, w, "WM_PROTOCOLS", static_cast<long>(XInternAtom(d_, "WM_DELETE_WINDOW", False)),
         NoEventMask);
  }

  void key(KeySym sym, bool withAlt = false) {
    const KeyCode alt = XKeysymToKeycode(d_, XK_Alt_L);
    const KeyCode code = XKeysymToKeycode(d_, sym);
    if (withAlt) XTestFakeKeyEvent(d_, alt, True, 0);
    XTestFakeKeyEvent(d_, code, True, 0);
    XTestFakeKeyEvent(d_, code, False, 0);
    if (withAlt) XTestFakeKeyEvent(d_, alt, False, 0);
    XFlush(d_);
  }

 private:
  Window root() const { return DefaultRootWindow(d_); }
  void send(Window to, Window about, const char* type, long first, long mask) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = about;
    e.xclient.message_type = XInternAtom(d_, type, False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = first;
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d_, to, False, mask, &e);
    XFlush(d_);
  }
  std::vector<long> longs(Window w, const char* name, Atom type) const {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<long> out;
    if (XGetWindowProperty(d_, w, XInternAtom(d_, name, False), 0, 1024, False, type, &actual,
                           &format, &count, &left, &data) == Success &&
        data != nullptr) {
      if (format == 32) {
        const long* items = reinterpret_cast<const long*>(data);
        out.assign(items, items + count);
      }
      XFree(data);
    }
    return out;
  }

  Display* d_;
};

// One of the two programs under test: its main window and what brings it to
// the moment before the key.
struct Subject {
  const char* name = "";
  Window main = None;
  std::function<void(Screen&)> prepare;
  std::vector<double> millis;
};

struct Probe {
  int x = 0, y = 0;
  std::uint32_t before = 0, after = 0;
};

Window waitForMainWindow(Screen& screen, const Process& p) {
  std::optional<Window> w;
  if (!waitUntil([&] { return (w = screen.topWindowOf(p.pid())).has_value(); },
                 milliseconds(20000)))
    fail("no window appeared");
  return *w;
}

void settle() {
  std::this_thread::sleep_for(milliseconds(60));
}

void bringForward(Screen& screen, Window w) {
  screen.activate(w);
  if (!waitUntil([&] { return screen.active() == w; }, milliseconds(5000)))
    fail("the window did not come forward");
  settle();
}

// Opens the page with the key and returns how long the probe took to show
// it; leaves the page open.
double openPage(Screen& screen, const Probe& probe) {
  const auto start = Clock::now();
  screen.key(XK_d);
  if (!waitUntil([&] { return screen.pixel(probe.x, probe.y) == probe.after; }, milliseconds(5000)))
    fail("the page did not show");
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void closePage(Screen& screen, Window main, const Probe& probe) {
  Window page = None;
  if (!waitUntil(
          [&] {
            page = screen.active();
            return page != main && page != None;
          },
          milliseconds(5000)))
    fail("the page did not become the active window");
  screen.close(page);
  if (!waitUntil([&] { return screen.pixel(probe.x, probe.y) != probe.after; }, milliseconds(5000)))
    fail("the page did not close");
  settle();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 != 0 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string hex(std::uint32_t rgb) {
  char s[8];
  std::snprintf(s, sizeof s, "%06X", static_cast<unsigned>(rgb));
  return s;
}

int run(const std::string& guidePath, const std::string& peerPath, int trials) {
  Screen screen;
  const Process guide({guidePath});
  Subject g;
  g.name = "guide";
  g.main = waitForMainWindow(screen, guide);
  // The menus open down to the topic whose accelerator is D ("Dveře").
  g.prepare = [](Screen& s) {
    s.key(XK_m, true);
    s.key(XK_b);
    s.key(XK_z);
    std::this_thread::sleep_for(milliseconds(100));
  };
  bringForward(screen, g.main);

  // An untimed first opening: where the page lies and a pixel of it that
  // changes when it shows.
  g.prepare(screen);
  const Rect mainRect = screen.clientRect(g.main);
  std::vector<std::pair<int, int>> candidates;
  for (int y = 4; y < 200; y += 16) {
    for (int x = 4; x < 400; x += 16) candidates.emplace_back(x, y);
  }
  screen.key(XK_d);
  std::optional<Window> pageWindow;
  if (!waitUntil(
          [&] {
            pageWindow = screen.topWindowOf(guide.pid());
            return pageWindow && *pageWindow != g.main;
          },
          milliseconds(20000)))
    fail("the guide opened no page");
  std::this_thread::sleep_for(milliseconds(500));
  const Rect pageRect = screen.clientRect(*pageWindow);
  std::vector<std::uint32_t> after;
  for (auto [x, y] : candidates) after.push_back(screen.pixel(pageRect.x + x, pageRect.y + y));
  screen.close(*pageWindow);
  std::this_thread::sleep_for(milliseconds(300));
  bringForward(screen, g.main);
  g.prepare(screen);
  Probe probe;
  bool found = false;
  for (std::size_t i = 0; i < candidates.size() && !found; ++i) {
    probe = {pageRect.x + candidates[i].first, pageRect.y + candidates[i].second, 0, after[i]};
    probe.before = screen.pixel(probe.x, probe.y);
    found = probe.before != probe.after;
  }
  if (!found) fail("no pixel of the page differs from what lies beneath it");
  // Back to no open menu: one level each.
  for (int level = 0; level < 4; ++level) screen.key(XK_Escape);
  settle();

  const Process peer({peerPath, std::to_string(mainRect.x), std::to_string(mainRect.y),
                      std::to_string(mainRect.width), std::to_string(mainRect.height),
                      hex(probe.before), std::to_string(pageRect.x), std::to_string(pageRect.y),
                      std::to_string(pageRect.width), std::to_string(pageRect.height),
                      hex(probe.after)});
  Subject p;
  p.name = "bare Xlib peer";
  p.main = waitForMainWindow(screen, peer);
  p.prepare = [](Screen&) { std::this_thread::sleep_for(milliseconds(100)); };

  for (int t = 0; t < trials; ++t) {
    for (Subject* s : {&g, &p}) {
      bringForward(screen, s->main);
      s->prepare(screen);
      if (screen.pixel(probe.x, probe.y) != probe.before)
        fail(std::string(s->name) + ": the probed pixel does not show what lies beneath the page");
      s->millis.push_back(openPage(screen, probe));
      closePage(screen, s->main, probe);
    }
  }
  const double guideMs = median(g.millis), peerMs = median(p.millis);
  std::printf(
      "key to painted page, medians of %d alternating trials: guide %.2f ms, bare Xlib peer "
      "%.2f ms, ratio %.2f\n",
      trials, guideMs, peerMs, guideMs / peerMs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: key-to-page GUIDE PEER [TRIALS]\n");
    return 2;
  }
  try {
    return run(argv[1], argv[2], argc == 4 ? std::atoi(argv[3]) : 50);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "key-to-page: %s\n", e.what());
    return 1;
  }
}
