#pragma once

#include <string>

#include "ui/picture.h"

namespace platform::sdl {

// Writes an image with its transparency as a PNG file; throws
// platform::Error on failure.
void writeIconPng(const ui::Bitmap& image, const std::string& path);

}  // namespace platform::sdl
