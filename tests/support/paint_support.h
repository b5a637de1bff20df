#pragma once

#include <ostream>
#include <string_view>

#include "ui/canvas.h"
#include "ui/description.h"
#include "ui/font.h"
#include "ui/paint.h"
#include "ui/picture.h"
#include "ui/scheme.h"
#include "ui/window_state.h"

// What tests need to paint windows headless.
namespace support {

const ui::Font& dialogFont();                        // the embedded 8-point face
const ui::PictureSource& pictures();                 // the embedded pictures
ui::PaintContext context(const ui::Scheme& scheme);  // scheme must outlive it

// The description of a window kind linked into the program.
const ui::FormDescription& describe(std::string_view windowName);

// The window as it looks when just shown, or in a given state.
ui::Canvas paintWindow(const ui::FormDescription& form,
                       const ui::Scheme& scheme = ui::Scheme::classic());
ui::Canvas paintWindow(const ui::FormDescription& form, const ui::WindowState& state,
                       const ui::Scheme& scheme = ui::Scheme::classic());

// A pixel of the client area (below any menu bar), as 0x00RRGGBB.
ui::Rgb clientPixel(const ui::Canvas& canvas, const ui::FormDescription& form, int x, int y);

// Writes the canvas as a PNG (for looking at a failure).
void savePng(const ui::Canvas& canvas, const char* path);

}  // namespace support

namespace ui {

// How a test failure shows a canvas: its size and its first few pixels, not
// a megabyte of them.
void PrintTo(const Canvas& canvas, std::ostream* out);

}  // namespace ui
