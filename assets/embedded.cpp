#include "assets/embedded.h"

#define GUIDE_EMBEDDED_RANGE(symbol)                                   \
  extern "C" const unsigned char guide_##symbol##_begin[];            \
  extern "C" const unsigned char guide_##symbol##_end[];              \
  static std::span<const unsigned char> symbol##_bytes() {            \
    return {guide_##symbol##_begin, guide_##symbol##_end};            \
  }

GUIDE_EMBEDDED_RANGE(dialog_font)
#ifdef GUIDE_HAS_window_icon
GUIDE_EMBEDDED_RANGE(window_icon)
#endif
#ifdef GUIDE_HAS_main_picture
GUIDE_EMBEDDED_RANGE(main_picture)
#endif

namespace assets {

std::span<const unsigned char> dialogFont() { return dialog_font_bytes(); }

std::span<const unsigned char> pictureFile(ui::PictureId id) {
  switch (id) {
#ifdef GUIDE_HAS_window_icon
    case ui::PictureId::WindowIcon:
      return window_icon_bytes();
#endif
#ifdef GUIDE_HAS_main_picture
    case ui::PictureId::MainPicture:
      return main_picture_bytes();
#endif
    default:
      return {};
  }
}

}  // namespace assets
