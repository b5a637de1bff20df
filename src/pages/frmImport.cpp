/*
 * Shows a small notice with the picture formats and the size that can be imported, and a button
 * that unloads the window; the limits are only text, and nothing here checks a picture.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Which pictures the art editor takes in.
class frmImport final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmImport(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmImport::describe() {
  using namespace ui::build;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const ui::FormDescription d =
      form("frmImport", "Import", {317, 323, 360, 112},
           {
               button("Command1", {232, 64, 105, 25}, 1, "Zpět"),
               label("Label1", {8, 8, 337, 33}, 0,
                     "Do EDITARTu lze importovat pouze obrázky ve formátu BMP, PCX nebo GIF, které "
                     "musí mít velikost 320 x 200 ve 256 barvách."),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmImport);
