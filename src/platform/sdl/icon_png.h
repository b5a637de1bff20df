#pragma once

#include <string>

#include "platform/sdl/pictures.h"

namespace platform::sdl {

// Writes an image with its transparency as a PNG file; throws
// platform::Error on failure.
void writeIconPng(const DecodedPicture& image, const std::string& path);

}  // namespace platform::sdl
