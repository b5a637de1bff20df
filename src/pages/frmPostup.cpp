#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Importing a picture step by step; the three keys that end it follow the text.
class frmPostup final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmPostup(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmPostup::describe() {
  using namespace ui::build;
  static const ui::FormDescription d = form(
      "frmPostup", "Postup", {281, 273, 451, 194},
      {
          button("Command1", {328, 152, 105, 25}, 0, "Zpět"),
          label("Label4", {8, 128, 265, 17}, 4,
                "P - nahradí paletu vlastní paletou vytaženou z obrázku"),
          label("Label3", {8, 104, 209, 17}, 3, "SPACE - pouze importuje bez změny palety"),
          // 305 wide rather than 297: at 297 the game's name would wrap onto a second
          // line that this one-line label cuts off.
          label("Label2", {8, 80, 305, 17}, 2,
                "ENTER - překonvertuje obrázek do palety použité v [morvaxovi]"),
          label("Label1", {8, 8, 433, 65}, 1,
                "Po spuštění EDITARTu stiskněte V, najděte prázdné okno, ve kterém chcete mít svůj "
                "obrázek, a stiskněte ENTER. Potom stiskněte U: otevře se okno, ve kterém "
                "přejdete do adresáře, kde máte svůj obrázek uložený. Pak se obrázek zobrazí a vy "
                "myší označíte oblast, kterou chcete importovat; můžete označit i celý obrázek. "
                "Označená oblast začne blikat a vy máte několik možností :"),
      });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmPostup);
