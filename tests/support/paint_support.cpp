#include "support/paint_support.h"

#include <stdexcept>
#include <string>

#include "assets/embedded.h"
#include "forms/registry.h"
#include "platform/sdl/pictures.h"
#include "ui/focus.h"
#include "ui/menu.h"

namespace support {

const ui::Font& dialogFont() {
  static const ui::Font font = ui::Font::load(assets::dialogFont());
  return font;
}

const ui::PictureSource& pictures() {
  static const platform::sdl::EmbeddedPictures embedded;
  return embedded;
}

ui::PaintContext context(const ui::Scheme& scheme) {
  return {scheme, dialogFont(), pictures()};
}

const ui::FormDescription& describe(std::string_view windowName) {
  const forms::WindowKind* kind = forms::builtInKinds().find(windowName);
  if (kind == nullptr) throw std::invalid_argument("no window kind " + std::string(windowName));
  return kind->describe();
}

ui::WindowState freshState(const ui::FormDescription& form) {
  ui::WindowState state;
  state.focus = ui::firstFocus(form);
  return state;
}

ui::Canvas paintWindow(const ui::FormDescription& form, const ui::Scheme& scheme) {
  return paintWindow(form, freshState(form), scheme);
}

ui::Canvas paintWindow(const ui::FormDescription& form, const ui::WindowState& state,
                       const ui::Scheme& scheme) {
  const ui::Size size = ui::windowCanvasSize(form);
  ui::Canvas canvas(size.width, size.height);
  ui::paint(form, state, context(scheme), canvas);
  return canvas;
}

ui::Rgb clientPixel(const ui::Canvas& canvas, const ui::FormDescription& form, int x, int y) {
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
