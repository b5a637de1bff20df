#include <string>

#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// The author: name, e-mail and web address beside a picture.
class frmTrelkin final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmTrelkin(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmTrelkin::describe() {
  using namespace ui::build;
  // Each run of blanks alone reaches past the label's edge, so every item
  // starts a line of its own.
  static const std::string contact = "Jan Trelkin" + std::string(29, ' ') + "trelkin@example.cz" +
                                     std::string(16, ' ') + "www.example.cz/trelkin";
  static const ui::FormDescription d =
      form("frmTrelkin", "TRELKIN", {346, 246, 342, 298},
           {
               frame("Frame1", {8, 8, 329, 281}, 0, "",
                     {
                         button("Command1", {8, 232, 97, 33}, 2, "Zpět"),
                         image("Image1", {144, 16, 180, 252}, ui::PictureId::AuthorPicture),
                         label("Label1", {8, 96, 137, 73}, 1, contact),
                     }),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmTrelkin);
