/*
 * Paints described windows into canvases with no display, from the assets embedded in the program.
 * The font and the pictures come from one shared context in the classic scheme, while a painting
 * call makes a context for the scheme it is given. The shorter paintWindow supplies the just-shown
 * state and passes on to the longer one.
 */
#include "support/paint_support.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "assets/embedded.h"
#include "forms/registry.h"
#include "platform/sdl/pictures.h"
#include "ui/menu.h"

namespace support {

namespace {

// Both statics are built on the first call. The scheme stands first because the context needs a
// scheme that outlives it.
const ui::PaintContext& classicContext() {
  static const ui::Scheme scheme = ui::Scheme::classic();
  static const ui::PaintContext context = assets::paintContext(scheme);
  return context;
}

}  // namespace

const ui::Font& dialogFont() {
  return classicContext().font;
}

const ui::PictureSource& pictures() {
  return classicContext().pictures;
}

ui::PaintContext context(const ui::Scheme& scheme) {
  return assets::paintContext(scheme);
}

const ui::FormDescription& describe(std::string_view windowName) {
  const forms::WindowKind* kind = forms::builtInKinds().find(windowName);
  if (kind == nullptr) throw std::invalid_argument("no window kind " + std::string(windowName));
  return kind->describe();
}

ui::Canvas paintWindow(const ui::FormDescription& form, const ui::Scheme& scheme) {
  return paintWindow(form, ui::shownState(form), scheme);
}

ui::Canvas paintWindow(const ui::FormDescription& form, const ui::WindowState& state,
                       const ui::Scheme& scheme) {
  return ui::paintWindow(form, state, context(scheme));
}

ui::Rgb clientPixel(const ui::Canvas& canvas, const ui::FormDescription& form, int x, int y) {
  // Client row 0 lies right below the menu bar: under frmMorvax's 19-pixel bar, y 5 is canvas row
  // 24.
  const int row = y + ui::menuBarHeight(form);
  if (x < 0 || x >= canvas.width() || row < 0 || row >= canvas.height()) {
    throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) +
                            " lies outside the window");
  }
  return canvas.at(x, row);
}

void savePng(const ui::Canvas& canvas, const char* path) {
  platform::sdl::writePng(canvas, path);
}

}  // namespace support

namespace ui {

void PrintTo(const Canvas& canvas, std::ostream* out) {
  *out << canvas.width() << " x " << canvas.height() << " canvas:";
  const auto pixels = canvas.pixels();
  // The minimum also covers a canvas of fewer than four pixels.
  for (std::size_t i = 0; i < std::min<std::size_t>(pixels.size(), 4); ++i) {
    *out << ' ' << std::hex << pixels[i] << std::dec;
  }
  *out << " ...";
}

}  // namespace ui
