#pragma once

#include <span>

#include "ui/picture.h"

namespace assets {

// The dialog font file (two faces: 8 and 10 point).
std::span<const unsigned char> dialogFont();

// The file of a picture (.bmp or .ico); empty when the program has none.
std::span<const unsigned char> pictureFile(ui::PictureId id);

}  // namespace assets
