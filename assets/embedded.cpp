#include "assets/embedded.h"

#define GUIDE_EMBEDDED_RANGE(symbol)                       \
  extern "C" const unsigned char guide_##symbol##_begin[]; \
  extern "C" const unsigned char guide_##symbol##_end[];   \
  static std::span<const unsigned char> symbol##_bytes() { \
    return {guide_##symbol##_begin, guide_##symbol##_end}; \
  }

GUIDE_EMBEDDED_RANGE(dialog_font)
GUIDE_EMBEDDED_RANGE(window_icon)
GUIDE_EMBEDDED_RANGE(main_picture)
GUIDE_EMBEDDED_RANGE(disc_icon)
GUIDE_EMBEDDED_RANGE(warning_picture)
GUIDE_EMBEDDED_RANGE(author_picture)
GUIDE_EMBEDDED_RANGE(video_still)

namespace assets {

std::span<const unsigned char> dialogFont() {
  return dialog_font_bytes();
}

std::span<const unsigned char> pictureFile(ui::PictureId id) {
  switch (id) {
    case ui::PictureId::WindowIcon:
      return window_icon_bytes();
    case ui::PictureId::MainPicture:
      return main_picture_bytes();
    case ui::PictureId::DiscIcon:
      return disc_icon_bytes();
    case ui::PictureId::WarningPicture:
      return warning_picture_bytes();
    case ui::PictureId::AuthorPicture:
      return author_picture_bytes();
    case ui::PictureId::VideoStill:
      return video_still_bytes();
    case ui::PictureId::None:
      break;
  }
  return {};
}

}  // namespace assets
