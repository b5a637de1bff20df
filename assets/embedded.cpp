/*
 * Gives the painting code its font and pictures by wrapping the generated lookup functions in the
 * ui::PictureSource interface; the accessors return references to constant objects, so callers own
 * nothing.
 */
#include "assets/embedded.h"

#include "assets/embedded_data.h"

namespace assets {
namespace {

class BuiltInPictures final : public ui::PictureSource {
 public:
  const ui::Bitmap* picture(ui::PictureId id) const override { return data::picture(id); }
  const ui::Bitmap* smallIcon(ui::PictureId id) const override { return data::smallIcon(id); }
};

// constinit guarantees initialisation before any dynamic initialiser runs.
constinit const BuiltInPictures kPictures{};

}  // namespace

const ui::Font& dialogFont() {
  return data::dialogFont;
}

const ui::PictureSource& pictures() {
  return kPictures;
}

ui::PaintContext paintContext(const ui::Scheme& scheme) {
  return {scheme, dialogFont(), pictures()};
}

}  // namespace assets
