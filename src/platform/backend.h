#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "ui/canvas.h"
#include "ui/geometry.h"
#include "ui/picture.h"

namespace platform {

using WindowId = std::uint32_t;  // 0 is never a window

enum class Key { Other, Tab, Enter, Space, Escape, Left, Right, Up, Down, F10, Alt, Character };

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

struct Event {
  enum class Type {
    MouseDown,
    MouseUp,
    MouseMove,
    KeyDown,
    KeyUp,
    Close,        // the close box or the window menu's close command
    Exposed,      // the window's pixels must be presented again
    FocusGained,  // the window system gave the window the keyboard
    Quit,         // the session is ending
  };
  Type type = Type::Quit;
  WindowId window = 0;
  ui::Point position;     // mouse events: window (canvas) coordinates
  int button = 1;         // mouse events: 1 left, 2 middle, 3 right
  Key key = Key::Other;   // key events
  char character = 0;     // Key::Character: the lower-case ASCII letter or digit
  Modifiers modifiers;
};

struct WindowSpec {
  std::string title;  // UTF-8
  int width = 0;      // canvas size: the client area plus any menu bar
  int height = 0;
  ui::Point position;  // top-left of the canvas on the screen
  WindowId modalFor = 0;  // the window beneath a modal one
  const ui::Bitmap* icon = nullptr;       // 32 x 32
  const ui::Bitmap* smallIcon = nullptr;  // 16 x 16
};

// The window system refused to do something.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Top-level windows whose contents the program paints itself.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual ui::Rect screen() const = 0;
  // Throws Error when the window system cannot make the window.
  virtual WindowId createWindow(const WindowSpec& spec) = 0;
  virtual void destroyWindow(WindowId id) = 0;
  // Shows `canvas` as the window's contents; the backend keeps what it needs
  // to repaint the window on its own.
  virtual void present(WindowId id, const ui::Canvas& canvas) = 0;
  // Raises the window and gives it the keyboard.
  virtual void activate(WindowId id) = 0;
  // Where the window's canvas currently is on the screen.
  virtual ui::Point position(WindowId id) const = 0;
  // Blocks until the next event.
  virtual Event waitEvent() = 0;
};

}  // namespace platform
