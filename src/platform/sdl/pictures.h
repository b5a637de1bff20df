#pragma once

#include <map>
#include <optional>
#include <span>

#include <string>

#include "ui/canvas.h"
#include "ui/picture.h"

namespace platform::sdl {

// Decodes a .bmp or .ico file (for an icon, its first image: put 32 x 32
// first). Throws platform::Error for data that is not a picture.
ui::Bitmap decodePicture(std::span<const unsigned char> file);
// The image of an icon file whose width is `size`; throws platform::Error
// when the file has none.
ui::Bitmap decodeIcon(std::span<const unsigned char> file, int size);

// Writes a canvas as a PNG file; throws platform::Error on failure.
void writePng(const ui::Canvas& canvas, const std::string& path);

// Every picture embedded in the program, each decoded on first use, so that
// start-up pays only for what the first window shows.
class EmbeddedPictures final : public ui::PictureSource {
 public:
  const ui::Bitmap* picture(ui::PictureId id) const override;
  const ui::Bitmap* smallIcon(ui::PictureId id) const override;

 private:
  struct Decoded {
    std::optional<ui::Bitmap> picture;
    std::optional<ui::Bitmap> smallIcon;
  };
  const Decoded& decoded(ui::PictureId id) const;

  mutable std::map<ui::PictureId, Decoded> cache_;
};

}  // namespace platform::sdl
