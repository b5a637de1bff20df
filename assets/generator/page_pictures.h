// The pictures of the information pages.

#pragma once

#include "assets/generator/draw.h"

namespace gen {

// A compact disc, transparent around the disc; `size` is 32 or 16.
IconImage discIcon(int size);

// 200 x 123: a warning sign before an editor's plan view.
Image warningPicture();

// 180 x 252: the level maker at work, seen from behind at the desk, under
// the name in the title lettering of the main picture; `large` is the
// dialog font's 10-point face.
Image authorPicture(const Font& large);

// 320 x 267: a still of the video clip in a black outline above a grey
// caption bar that names the clip in `small`, the dialog font's 8-point face.
Image videoStill(const Font& small);

}  // namespace gen
