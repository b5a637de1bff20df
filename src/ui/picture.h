#pragma once

#include <cstdint>
#include <span>

namespace ui {

// The pictures that descriptions refer to. The build turns each picture file
// into pixels embedded in the program; a PictureSource hands them out.
enum class PictureId {
  None,
  WindowIcon,      // icon of every window and of the program
  MainPicture,     // 640 x 480, the main window's background
  WarningPicture,  // 200 x 123
  DiscIcon,        // 32 x 32 icon
  AuthorPicture,   // 180 x 252
  VideoStill,      // 320 x 267, the stored picture of the video box
};

// Pixels row by row, painted as they stand. An opaque picture holds canvas
// pixels (0x00RRGGBB), so its rows are copied; one with transparent pixels
// holds 0xAARRGGBB, alpha 0 where what lies beneath shows and 0xFF elsewhere.
struct Bitmap {
  int width = 0;
  int height = 0;
  bool opaque = true;
  std::span<const std::uint32_t> pixels;

  // The pixel as 0xAARRGGBB, whichever way it is held.
  constexpr std::uint32_t at(int x, int y) const {
    const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
    return opaque ? p | 0xFF000000u : p;
  }
};

class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The picture as an Image control shows it (an icon's 32 x 32 image);
  // nullptr when the picture is not available.
  virtual const Bitmap* picture(PictureId id) const = 0;
  // An icon's small (16 x 16) image, for title bars.
  virtual const Bitmap* smallIcon(PictureId id) const = 0;
};

}  // namespace ui
