#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/surface.h"
#include "platform/sdl/x11_hints.h"

namespace platform::sdl {
namespace {

std::string sdlError(const char* what) {
  return std::string(what) + ": " + SDL_GetError();
}

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

// A view of an icon's pixels as an SDL surface; it borrows the bitmap.
SurfacePtr iconSurface(const ui::Bitmap& icon) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(icon.pixels.data()), icon.width, icon.height, 32, icon.width * 4,
      icon.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888));
}

Modifiers modifiersOf(Uint16 mod) {
  return Modifiers{(mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0};
}

struct KeyName {
  Key key;
  char character;
};

KeyName keyOf(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_TAB:
      return {Key::Tab, 0};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return {Key::Enter, 0};
    case SDLK_SPACE:
      return {Key::Space, 0};
    case SDLK_ESCAPE:
      return {Key::Escape, 0};
    case SDLK_LEFT:
      return {Key::Left, 0};
    case SDLK_RIGHT:
      return {Key::Right, 0};
    case SDLK_UP:
      return {Key::Up, 0};
    case SDLK_DOWN:
      return {Key::Down, 0};
    case SDLK_F10:
      return {Key::F10, 0};
    case SDLK_LALT:
    case SDLK_RALT:
      return {Key::Alt, 0};
    default:
      break;
  }
  // Letter keycodes are the lower-case letters whatever Shift says.
  if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9))
    return {Key::Character, static_cast<char>(sym)};
  return {Key::Other, 0};
}

// Environment variables of this process changed until the scope ends, then
// put back as they were. Only for the start-up of SDL, while the program has
// a single thread; the program starts no other program, so no one else ever
// sees the changed values.
class EnvironmentScope {
 public:
  EnvironmentScope(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
      setenv(name, value, 1);
    }
  }
  ~EnvironmentScope() {
    for (const Saved& s : saved_) {
      if (s.value) {
        setenv(s.name.c_str(), s.value->c_str(), 1);
      } else {
        unsetenv(s.name.c_str());
      }
    }
  }
  EnvironmentScope(const EnvironmentScope&) = delete;
  EnvironmentScope& operator=(const EnvironmentScope&) = delete;

 private:
  struct Saved {
    std::string name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved_;
};

}  // namespace

struct SdlBackend::Impl {
  struct Window {
    WindowPtr sdl;
    bool shown = false;  // false: asked to be mapped, and not waited for yet
    int width = 0;       // the window's one size, unless it is resizable
    int height = 0;
    bool fixedSize = true;
    // What the run time paints: the framebuffer's own pixels where they
    // are laid out as a canvas's, or pixels of its own copied in on present.
    ui::Canvas canvas;
    const void* framebuffer = nullptr;  // the pixels `canvas` was made for
  };
  std::map<WindowId, Window> windows;
  // The frame around a main window and around a modal one, learnt from the
  // first window of each kind: asking keeps the window manager busy for a
  // millisecond, and windows of one kind get the same frame.
  std::array<std::optional<FrameExtents>, 2> frames;
  // The window to get the keyboard once it can take it.
  WindowId pendingFocus = 0;

  template <typename Self>
  static auto& window(Self& self, WindowId id) {
    auto it = self.windows.find(id);
    if (it == self.windows.end()) throw Error("no such window: " + std::to_string(id));
    return it->second;
  }

  // SDL_ShowWindow then finds the window mapped and only takes note.
  static void finishShowing(Window& w) {
    if (w.shown) return;
    x11::waitUntilMapped(w.sdl.get());
    SDL_ShowWindow(w.sdl.get());
    w.shown = true;
  }

  // The window's framebuffer, made anew by SDL after the window changed
  // size; the canvas follows it.
  static ui::Canvas& canvas(Window& w) {
    SDL_Surface* surface = SDL_GetWindowSurface(w.sdl.get());
    if (surface == nullptr) throw Error(sdlError("SDL_GetWindowSurface"));
    if (surface->pixels != w.framebuffer || surface->w != w.canvas.width() ||
        surface->h != w.canvas.height()) {
      w.framebuffer = surface->pixels;
      // Canvas pixels are 0x00RRGGBB, which is RGB888.
      if (surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->pitch == surface->w * 4) {
        w.canvas = ui::Canvas::over({static_cast<ui::Rgb*>(surface->pixels),
                                     static_cast<std::size_t>(surface->w) * surface->h},
                                    surface->w, surface->h);
      } else {
        w.canvas = ui::Canvas(surface->w, surface->h);
      }
    }
    return w.canvas;
  }

  // Onto the screen, once the window manager has mapped a new window.
  static void present(Window& w) {
    SDL_Window* sdl = w.sdl.get();
    SDL_Surface* surface = SDL_GetWindowSurface(sdl);
    if (surface == nullptr) throw Error(sdlError("SDL_GetWindowSurface"));
    if (w.canvas.pixels().data() != surface->pixels) {
      // A framebuffer of another layout: SDL converts.
      const int width = std::min(surface->w, w.canvas.width());
      const int height = std::min(surface->h, w.canvas.height());
      if (width > 0 && height > 0 &&
          SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, w.canvas.pixels().data(),
                            w.canvas.width() * 4, surface->format->format, surface->pixels,
                            surface->pitch) != 0) {
        throw Error(sdlError("SDL_ConvertPixels"));
      }
    }
    if (!w.shown) x11::waitUntilMapped(sdl);
    if (SDL_UpdateWindowSurface(sdl) != 0) throw Error(sdlError("SDL_UpdateWindowSurface"));
    if (!w.shown) {
      SDL_ShowWindow(sdl);
      w.shown = true;
    }
  }

  // Without a window manager, gives the window the keyboard now, or once it
  // can take it. Under one, the keyboard is the window manager's to give, on
  // the request SDL_RaiseWindow makes: the X server drops a focus change
  // stamped earlier than one the program made itself, so setting it here
  // would make it drop the window manager's next ones.
  void focus(WindowId id) {
    SDL_Window* w = window(*this, id).sdl.get();
    if (x11::underWindowManager(w)) {
      pendingFocus = 0;
    } else if (x11::canTakeFocus(w)) {
      pendingFocus = 0;
      SDL_SetWindowInputFocus(w);
    } else {
      pendingFocus = id;
    }
  }

  // A window of one size has no other size nor state (maximized,
  // fullscreen): what a window manager changes anyway goes back.
  static void keepNormalSize(const Window& w) {
    if (w.fixedSize) x11::keepNormalSize(w.sdl.get(), w.width, w.height);
  }

  // The event for the program, or nothing for one it has no use for.
  std::optional<Event> translate(const SDL_Event& e) {
    Event out;
    const auto known = [&](Uint32 sdlId) {
      out.window = sdlId;
      return windows.contains(sdlId);
    };
    switch (e.type) {
      case SDL_QUIT:
        out.type = Event::Type::Quit;
        return out;
      case SDL_WINDOWEVENT:
        if (!known(e.window.windowID)) return std::nullopt;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            out.type = Event::Type::Close;
            return out;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.type = Event::Type::FocusGained;
            return out;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            out.type = Event::Type::FocusLost;
            return out;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            keepNormalSize(window(*this, out.window));
            return std::nullopt;
          case SDL_WINDOWEVENT_EXPOSED:
            // Exposed, it is viewable.
            if (pendingFocus == out.window) focus(out.window);
            // The run time paints the window again.
            out.type = Event::Type::Exposed;
            return out;
          default:
            return std::nullopt;
        }
      case SDL_SYSWMEVENT:
        // A window manager may change a window's state (maximized, fullscreen)
        // after the change of size it comes with, or with none.
        for (const auto& [id, w] : windows) {
          if (e.syswm.msg != nullptr && x11::isStateChange(*e.syswm.msg, w.sdl.get()))
            keepNormalSize(w);
        }
        return std::nullopt;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (!known(e.key.windowID)) return std::nullopt;
        // Losing the keyboard, SDL lets go of every key still held, before it
        // says the focus went. Those releases are not the user's: a held Alt
        // would open the menus, a held Space click its button.
        if (e.type == SDL_KEYUP && SDL_GetKeyboardFocus() != SDL_GetWindowFromID(e.key.windowID)) {
          return std::nullopt;
        }
        out.type = e.type == SDL_KEYDOWN ? Event::Type::KeyDown : Event::Type::KeyUp;
        out.repeat = e.key.repeat != 0;
        const KeyName k = keyOf(e.key.keysym.sym);
        out.key = k.key;
        out.character = k.character;
        out.modifiers = modifiersOf(e.key.keysym.mod);
        return out;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (!known(e.button.windowID)) return std::nullopt;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? Event::Type::MouseDown : Event::Type::MouseUp;
        out.position = {e.button.x, e.button.y};
        out.button = e.button.button;
        return out;
      case SDL_MOUSEMOTION:
        if (!known(e.motion.windowID)) return std::nullopt;
        out.type = Event::Type::MouseMove;
        out.position = {e.motion.x, e.motion.y};
        return out;
      default:
        // Text input among them: Alt+letter arrives as a key as well.
        return std::nullopt;
    }
  }
};

SdlBackend::SdlBackend() : impl_(std::make_unique<Impl>()) {
  // SDL drops or refuses some non-ASCII titles in the C locale.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  // A software surface per window; with acceleration the first surface
  // replaces the X window and loses what was set on it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The click that focuses a window is a click like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Closing the last window is the program's decision, not a quit request.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // X11 only: the window hints (icons, the modal state, the decorations)
  // are X11's, so a Wayland desktop runs the program through XWayland.
  // Without a display SDL would otherwise try Wayland, whose library prints
  // its own complaint first, and then fall back to its offscreen driver and
  // run with nothing to see. The SDL_VIDEODRIVER variable still takes
  // precedence.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // A guide left open on the desktop must let the screen saver start.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  x11::tolerateRaces();
  {
    // SDL_Init sets up input methods and a session-bus connection whatever
    // the program asks for, and offers no hint against either; the program
    // takes no text input and has no use for the bus. What SDL and its
    // libraries read at that moment:
    const EnvironmentScope noInputMethods{
        // An address of no known transport: the connection fails at once
        // and SDL leaves D-Bus alone for the rest of the run. Without an
        // address libdbus would start dbus-launch, looked up through PATH.
        {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
        // Xlib's own input method, not an input-method server,
        {"XMODIFIERS", "@im=none"},
        // with an empty compose table instead of the locale's (half a
        // megabyte parsed at every start).
        {"XCOMPOSEFILE", "/dev/null"},
    };
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error(sdlError("SDL_Init"));
  }
  // SDL tells of no change of a window's state that comes without another
  // change; the window system's own messages do.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_StopTextInput();
}

SdlBackend::~SdlBackend() {
  impl_->windows.clear();
  SDL_Quit();
}

ui::Rect SdlBackend::screen() const {
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) != 0) throw Error(sdlError("SDL_GetDisplayUsableBounds"));
  return {r.x, r.y, r.w, r.h};
}

WindowId SdlBackend::createWindow(const WindowSpec& spec) {
  const ui::Rect usable = screen();
  std::optional<FrameExtents>& frame = impl_->frames[spec.modalFor != 0 ? 1 : 0];
  const auto placed = [&] {
    return keepFrameOnScreen(spec.position, spec.width, spec.height, frame.value_or(FrameExtents{}),
                             usable);
  };
  const ui::Point at = placed();
  // Made hidden, so that everything asked of the window manager is in place
  // before it first sees the window. Without SDL_WINDOW_RESIZABLE, SDL asks
  // for a minimum and a maximum size equal to the window's.
  const Uint32 flags = SDL_WINDOW_HIDDEN | (spec.frame.resizable() ? SDL_WINDOW_RESIZABLE : 0);
  WindowPtr sdl(SDL_CreateWindow(spec.title.c_str(), at.x, at.y, spec.width, spec.height, flags));
  if (!sdl) throw Error(sdlError("SDL_CreateWindow"));
  SDL_Window* w = sdl.get();

  // Both sizes through Xlib; SDL's own call takes one, and converts it with
  // code the program otherwise never runs.
  const std::array<const ui::Bitmap*, 2> icons{spec.smallIcon, spec.icon};
  if (!x11::setIcons(w, icons) && spec.icon != nullptr) {
    if (SurfacePtr surface = iconSurface(*spec.icon)) SDL_SetWindowIcon(w, surface.get());
  }
  x11::setIconName(w, spec.title);

  if (spec.modalFor != 0) {
    auto parent = impl_->windows.find(spec.modalFor);
    if (parent != impl_->windows.end()) {
      // Fails on drivers other than X11, where there is nothing to mark.
      if (SDL_SetWindowModalFor(w, parent->second.sdl.get()) == 0) x11::setModal(w);
    }
  }
  x11::setMotifHints(w, x11::motifHints(spec.frame));
  x11::keepClientPosition(w);
  if (!frame) {
    frame = x11::frameExtents(w).value_or(FrameExtents{});
    if (const ui::Point p = placed(); p != at) x11::move(w, p);
  }
  const WindowId id = SDL_GetWindowID(w);
  if (id == 0) throw Error(sdlError("SDL_GetWindowID"));
  Impl::Window& made = impl_->windows
                           .emplace(id, Impl::Window{.sdl = std::move(sdl),
                                                     .width = spec.width,
                                                     .height = spec.height,
                                                     .fixedSize = !spec.frame.resizable(),
                                                     .canvas = {},
                                                     .framebuffer = nullptr})
                           .first->second;
  // The framebuffer is made while the X server has nothing else to do; the
  // run time paints into it while the window manager maps the window.
  try {
    Impl::canvas(made);
  } catch (const Error&) {
    impl_->windows.erase(id);
    throw;
  }
  made.shown = !x11::requestMap(w);
  if (made.shown) SDL_ShowWindow(w);
  return id;
}

void SdlBackend::destroyWindow(WindowId id) {
  if (impl_->pendingFocus == id) impl_->pendingFocus = 0;
  impl_->windows.erase(id);
}

ui::Canvas& SdlBackend::canvas(WindowId id) {
  return Impl::canvas(Impl::window(*impl_, id));
}

void SdlBackend::present(WindowId id) {
  Impl::present(Impl::window(*impl_, id));
}

void SdlBackend::activate(WindowId id) {
  Impl::Window& shown = Impl::window(*impl_, id);
  Impl::finishShowing(shown);
  SDL_RaiseWindow(shown.sdl.get());
  impl_->focus(id);
}

void SdlBackend::restack(std::span<const WindowId> bottomFirst) {
  if (bottomFirst.empty()) return;
  std::vector<SDL_Window*> windows;
  for (WindowId id : bottomFirst) {
    Impl::Window& w = Impl::window(*impl_, id);
    Impl::finishShowing(w);
    windows.push_back(w.sdl.get());
  }
  const bool changed = x11::restack(windows);
  if (changed || SDL_GetKeyboardFocus() != windows.back()) activate(bottomFirst.back());
}

ui::Point SdlBackend::position(WindowId id) const {
  SDL_Window* w = Impl::window(*impl_, id).sdl.get();
  if (std::optional<ui::Point> p = x11::clientPosition(w)) return *p;
  int x = 0, y = 0;
  SDL_GetWindowPosition(w, &x, &y);
  return {x, y};
}

Event SdlBackend::waitEvent() {
  for (;;) {
    SDL_Event e;
    if (SDL_WaitEvent(&e) == 0) throw Error(sdlError("SDL_WaitEvent"));
    if (std::optional<Event> out = impl_->translate(e)) return *out;
  }
}

}  // namespace platform::sdl
