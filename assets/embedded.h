#pragma once

#include "ui/font.h"
#include "ui/paint.h"
#include "ui/picture.h"
#include "ui/scheme.h"

namespace assets {

// The 8-point dialog font.
const ui::Font& dialogFont();

// Every picture of the program, as constant data made when it was built.
const ui::PictureSource& pictures();

// What the program paints with: its dialog font and its pictures, with
// `scheme`, which must outlive the context.
ui::PaintContext paintContext(const ui::Scheme& scheme);

}  // namespace assets
