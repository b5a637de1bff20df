// The pictures of the information pages.

#pragma once

#include "assets/generator/draw.h"

namespace gen {

// A compact disc, transparent around the disc; `size` is 32 or 16.
IconImage discIcon(int size);

// 200 x 123: a warning sign before an editor's plan view.
Image warningPicture(const Font& small, const Font& large);

// 180 x 252: the level maker at work, seen from behind at the desk.
Image authorPicture(const Font& small, const Font& large);

// 320 x 267: a still of the video clip in a black outline above a grey
// caption bar that names the clip.
Image videoStill(const Font& small);

}  // namespace gen
