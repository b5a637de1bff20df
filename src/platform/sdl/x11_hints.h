#pragma once

#include <optional>
#include <span>

#include "platform/backend.h"
#include "ui/geometry.h"
#include "ui/picture.h"

struct SDL_Window;

// What SDL offers no call for on X11, done through Xlib. The calls on a
// window do nothing when it is not an X11 window (another video driver).
namespace platform::sdl::x11 {

// Xlib's handling of errors, made before SDL opens the display (SDL passes
// errors on to the handler it finds): a message sent to a window that is
// already gone is no error worth ending the program for. SDL sends one on
// its second connection to wake up its own wait, and the X server may
// process it after the window's destruction. Any other error ends the
// program with a message, as by default.
void tolerateMessagesToDestroyedWindows();

// Requests to the window manager, made on a hidden window before it is
// first shown.

// _NET_WM_ICON with every image given (SDL can set only one size).
void setIcons(SDL_Window* window, std::span<const ui::Bitmap* const> images);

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

// Where the client area is on the screen now, asked of the X server; SDL
// knows only once the window manager's notices have been read.
std::optional<ui::Point> clientPosition(SDL_Window* window);

}  // namespace platform::sdl::x11
