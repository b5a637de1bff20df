/*
 * Wraps a copy of the picture's pixels in an SDL surface and saves that as PNG, turning SDL
 * failures into Error.
 */
#include "platform/sdl/icon_png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "platform/backend.h"
#include "platform/sdl/surface.h"

namespace platform::sdl {

void writeIconPng(const DecodedPicture& image, const std::string& path) {
  std::vector<std::uint32_t> pixels = image.argb;
  // The surface borrows the pixels, so the vector is declared first and outlives it.
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw Error(std::string("cannot make a surface: ") + SDL_GetError());
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
    throw Error("cannot write " + path + ": " + IMG_GetError());
}

}  // namespace platform::sdl
