#pragma once

#include "ui/font.h"
#include "ui/picture.h"

namespace assets {

// The 8-point dialog font.
const ui::Font& dialogFont();

// Every picture of the program, as constant data made when it was built.
const ui::PictureSource& pictures();

}  // namespace assets
