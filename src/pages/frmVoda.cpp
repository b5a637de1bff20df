/*
 * Describes one window as a fixed list of controls and gives it a single action. The constructor
 * passes the description to the base class and then ties a click on the button to unloading the
 * window. The description is built on the first call of describe(), and later windows of this kind
 * share it.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Water: a pool in the level joined by two sprites to a room of water outside it.
class frmVoda final : public forms::Form {
 public:
  // Static because the constructor calls it for the base class, before the derived object exists.
  static const ui::FormDescription& describe();
  explicit frmVoda(forms::Runtime& rt) : Form(rt, describe()) {
    // The string is the button's name in describe(), so the two must change together.
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmVoda::describe() {
  using namespace ui::build;
  // Shared by both sprite labels; an empty back means they name no background colour.
  const LabelColours blueText{.fore = ui::kBlue, .back = std::nullopt};
  // The drawing keeps the rule given in the text that pool and room match: x 112 to 248 and x 336
  // to 472 are both 136 wide, and both run from y 192 to 320. Resizing one outline means resizing
  // the other.
  static const ui::FormDescription d = form(
      "frmVoda", "Voda", {224, 161, 575, 386},
      {
          button("Command1", {448, 344, 105, 25}, 0, "Zpět"),
          label("Label4", {336, 168, 121, 17}, 4, "MÍSTNOST S VODOU"),
          label("Label3", {352, 208, 41, 17}, 3, "S - 0,7", blueText),
          label("Label2", {128, 208, 41, 17}, 2, "S - 0,7", blueText),
          // A plan: the room of the level with the red pool sector, and the room
          // with water of the same size outside the level.
          line("Line12", {472, 192}, {472, 320}),
          line("Line11", {336, 320}, {472, 320}),
          line("Line10", {472, 192}, {336, 192}),
          line("Line9", {336, 192}, {336, 320}),
          line("Line8", {112, 320}, {112, 192}, ui::kRed),
          line("Line7", {112, 320}, {248, 320}, ui::kRed),
          line("Line6", {248, 192}, {248, 320}, ui::kRed),
          line("Line5", {112, 192}, {248, 192}, ui::kRed),
          line("Line4", {288, 360}, {24, 360}),
          line("Line3", {24, 152}, {24, 360}),
          line("Line2", {288, 360}, {288, 152}),
          line("Line1", {24, 152}, {288, 152}),
          label("Label1", {8, 8, 553, 113}, 1,
                "Řekněme, že chcete udělat bazén. V místnosti udělejte červený sektor, trochu "
                "ho snižte a dejte mu texturu vody. Dejte mu ještě LOTAG 1. Mimo svůj level "
                "(nemusí to být nijak daleko) udělejte novou místnost, která bude tvořit "
                "vnitřek bazénu. Možná bude dobré dát texturu vody i stropu, abyste se při "
                "vynoření neocitli třeba v cihlách. Místnost udělejte tak velkou, jak hluboký "
                "chcete mít bazén, a dejte jí LOTAG 2. Musí mít stejné rozměry jako sektor, do "
                "kterého budete skákat. Teď dejte do sektoru, kam budete skákat, SPRITE "
                "„S - 0,7“ a do místnosti, kam se budete potápět, také SPRITE „S - 0,7“. 7 je "
                "parametr přenosu z jednoho sektoru do druhého a 0 je pořadové číslo. Obě "
                "místnosti musí mít stejné pořadové číslo, jinak to nebude fungovat. Pořadové "
                "číslo totiž určuje, které sektory se mají propojit. To je vše."),
      },
      ui::kBlack);
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmVoda);
