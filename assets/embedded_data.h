#pragma once

// What embed-assets makes of the font file and the picture files when the
// program is built; reached through assets/embedded.h.

#include "ui/font.h"
#include "ui/picture.h"

namespace assets::data {

extern const ui::Font dialogFont;
const ui::Bitmap* picture(ui::PictureId id);
const ui::Bitmap* smallIcon(ui::PictureId id);

}  // namespace assets::data
