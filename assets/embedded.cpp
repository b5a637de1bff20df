#include "assets/embedded.h"

#define GUIDE_EMBEDDED_RANGE(symbol)                       \
  extern "C" const unsigned char guide_##symbol##_begin[]; \
  extern "C" const unsigned char guide_##symbol##_end[];   \
  static std::span<const unsigned char> symbol##_bytes() { \
    return {guide_##symbol##_begin, guide_##symbol##_end}; \
  }

GUIDE_EMBEDDED_RANGE(dialog_font)
#ifdef GUIDE_HAS_window_icon
GUIDE_EMBEDDED_RANGE(window_icon)
#endif
#ifdef GUIDE_HAS_main_picture
GUIDE_EMBEDDED_RANGE(main_picture)
#endif
#ifdef GUIDE_HAS_disc_icon
GUIDE_EMBEDDED_RANGE(disc_icon)
#endif
#ifdef GUIDE_HAS_warning_picture
GUIDE_EMBEDDED_RANGE(warning_picture)
#endif
#ifdef GUIDE_HAS_author_picture
GUIDE_EMBEDDED_RANGE(author_picture)
#endif
#ifdef GUIDE_HAS_video_still
GUIDE_EMBEDDED_RANGE(video_still)
#endif

namespace assets {

std::span<const unsigned char> dialogFont() {
  return dialog_font_bytes();
}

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
#ifdef GUIDE_HAS_disc_icon
    case ui::PictureId::DiscIcon:
      return disc_icon_bytes();
#endif
#ifdef GUIDE_HAS_warning_picture
    case ui::PictureId::WarningPicture:
      return warning_picture_bytes();
#endif
#ifdef GUIDE_HAS_author_picture
    case ui::PictureId::AuthorPicture:
      return author_picture_bytes();
#endif
#ifdef GUIDE_HAS_video_still
    case ui::PictureId::VideoStill:
      return video_still_bytes();
#endif
    default:
      return {};
  }
}

}  // namespace assets
