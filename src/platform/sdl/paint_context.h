#pragma once

#include "ui/paint.h"
#include "ui/scheme.h"

namespace platform::sdl {

// What the program paints with: its dialog font and its pictures, with
// `scheme`, which must outlive the context. The one place that knows where
// the font and the pictures come from; both are made on first use and kept
// for the run.
ui::PaintContext paintContext(const ui::Scheme& scheme);

}  // namespace platform::sdl
