#pragma once

#include <SDL.h>

#include <memory>

namespace platform::sdl {

// An SDL surface that frees itself.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace platform::sdl
