/*
 * Combines the caller's scheme with one font and one picture set shared by all calls.
 */
#include "platform/sdl/paint_context.h"

#include "assets/embedded.h"
#include "platform/sdl/pictures.h"
#include "ui/font.h"

namespace platform::sdl {

ui::PaintContext paintContext(const ui::Scheme& scheme) {
  // If loading throws, the next call tries again.
  static const ui::Font font = ui::Font::load(assets::dialogFont());
  static const EmbeddedPictures pictures;
  return {scheme, font, pictures};
}

}  // namespace platform::sdl
