#pragma once

#include <cstdint>
#include <vector>

namespace ui {

// The pictures that descriptions refer to. The bytes behind each are embedded
// into the program; a PictureSource turns them into pixels.
enum class PictureId {
  None,
  WindowIcon,      // icon of every window and of the program
  MainPicture,     // 640 x 480, the main window's background
  WarningPicture,  // 200 x 123
  DiscIcon,        // 32 x 32 icon
  AuthorPicture,   // 180 x 252
  VideoStill,      // 320 x 267, the stored picture of the video box
};

// Decoded pixels, 0xAARRGGBB; alpha 0 marks a transparent icon pixel.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;

  std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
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
