#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace platform::sdl {

// Pixels decoded from a picture file, 0xAARRGGBB: alpha 0 marks a masked
// icon pixel, every other pixel has alpha 0xFF.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;

  std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

bool isIconFile(std::span<const unsigned char> file);
// The widths of an icon file's images, in the file's order; throws
// platform::Error for data that is not an icon file.
std::vector<int> iconWidths(std::span<const unsigned char> file);

// Decodes a .bmp or .ico file (for an icon, its first image: put 32 x 32
// first). Throws platform::Error for data that is not a picture.
DecodedPicture decodePicture(std::span<const unsigned char> file);
// The image of an icon file whose width is `size`; throws platform::Error
// when the file has none.
DecodedPicture decodeIcon(std::span<const unsigned char> file, int size);

// Writes a canvas as a PNG file; throws platform::Error on failure.
void writePng(const ui::Canvas& canvas, const std::string& path);

}  // namespace platform::sdl
