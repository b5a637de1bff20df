#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/backend.h"
#include "ui/geometry.h"
#include "ui/picture.h"

struct SDL_Window;
struct SDL_SysWMmsg;

// What SDL offers no call for on X11, done through Xlib. The calls on a
// window do nothing when it is not an X11 window (another video driver).
namespace platform::sdl::x11 {

// Xlib's handling of errors, made before SDL opens the display (SDL passes
// errors on to the handler it finds). Two errors only say that a request
// lost a race with the window's state, and are no reason to end the
// program: a message sent to a window already gone (SDL sends one on its
// second connection to wake up its own wait, and the X server may process it
// after the window's destruction), and the focus given to a window that is
// not, or no longer, viewable. Any other error ends the program with a
// message, as by default.
void tolerateRaces();

// Requests to the window manager, made on a hidden window before it is
// first shown.

// _NET_WM_ICON with every image given (SDL can set only one size); false
// where the window is not an X11 one.
bool setIcons(SDL_Window* window, std::span<const ui::Bitmap* const> images);

// WM_ICON_NAME and _NET_WM_ICON_NAME, which task bars show; without them
// some show the class instead of the title.
void setIconName(SDL_Window* window, const std::string& name);

// _MOTIF_WM_HINTS: the functions the window manager offers and the
// decorations it draws, from the frame a description asks for. A window
// manager that honours them shows a minimize or maximize button only where
// the description has one.
struct MotifHints {
  long flags = 0;
  long functions = 0;
  long decorations = 0;
};
MotifHints motifHints(const WindowFrame& frame);
void setMotifHints(SDL_Window* window, const MotifHints& hints);

// Adds _NET_WM_STATE_MODAL; transient-for is set through SDL.
void setModal(SDL_Window* window);

// Makes the requested position that of the client area itself: by default a
// window manager puts its frame's corner there, and the client lands lower
// by the height of the title bar.
void keepClientPosition(SDL_Window* window);

// While the windows are shown.

// Whether the window can be given the keyboard now: the X server refuses the
// focus to a window that is not viewable, which a newly shown one is not
// until the window manager has mapped its frame.
bool canTakeFocus(SDL_Window* window);

// Whether a window manager that follows the common conventions runs on the
// window's display.
bool underWindowManager(SDL_Window* window);

// Brings back any of the windows that is minimized and, unless their frames
// already lie in this order (bottom first), raises each in turn. Whether it
// asked the window manager for anything.
bool restack(std::span<SDL_Window* const> bottomFirst);

// Asks the window manager to take back any maximized or fullscreen state it
// gave the window, and for the window's own size if it has another.
void keepNormalSize(SDL_Window* window, int width, int height);

// Whether the window system's message says that the window manager changed
// the window's state (_NET_WM_STATE).
bool isStateChange(const SDL_SysWMmsg& message, SDL_Window* window);

// Where the client area is on the screen now, asked of the X server; SDL
// knows only once the window manager's notices have been read.
std::optional<ui::Point> clientPosition(SDL_Window* window);

// The frame the window manager will put around the window, asked for
// before it is first shown. Nothing when the window manager offers no such
// request or does not answer within a while.
std::optional<FrameExtents> frameExtents(SDL_Window* window);

// Moves a window not yet shown, canvas top-left to `to`.
void move(SDL_Window* window, ui::Point to);

// Asks for the window to be shown and returns at once: SDL_ShowWindow waits
// until the window manager has mapped it, time the program can spend
// painting. False when it is not an X11 window.
bool requestMap(SDL_Window* window);

// Waits until the window requested so is mapped, as SDL_ShowWindow does;
// SDL_ShowWindow then finds it mapped and only takes note.
void waitUntilMapped(SDL_Window* window);

}  // namespace platform::sdl::x11
