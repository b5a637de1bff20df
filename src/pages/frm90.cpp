/*
 * Shows a help page with a Czech text and two line-drawn plans on how to build a turning door. The
 * page is data in one static description, which the constructor hands to the base class; the only
 * behaviour is the button that closes the window. frmDostr opens the page modally by name, so
 * closing it leaves the user back at that menu.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// A door that turns by 90 degrees between a corridor and a room.
class frm90 final : public forms::Form {
 public:
  // Static because the constructor calls it to feed the base class, at a point where no frm90
  // object can be used yet.
  static const ui::FormDescription& describe();
  explicit frm90(forms::Runtime& rt) : Form(rt, describe()) {
    // The name has to match a button in describe(); the compiler cannot check the two strings
    // against each other.
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frm90::describe() {
  using namespace ui::build;
  // The plans show one door at two stages. The left mouth runs from x 120 to 192 and the right one
  // from 408 to 480, so both are 72 wide and lie 288 apart. The red sector spans y 216 to 232 on
  // the left; on the right it has moved down by 40, to 256 to 272, flush with the corridor. There
  // its lower edge is the mouth line Line10, which is why only three more red lines are drawn for
  // it. If that sector moves, it needs a fourth edge of its own.
  static const ui::FormDescription d = form(
      "frm90", "o 90°", {225, 161, 578, 389},
      {
          button("Command1", {240, 344, 121, 25}, 5, "Zpět"),
          // Right plan: the curved arrow of the turning door.
          line("Line34", {416, 200}, {408, 208}),
          line("Line33", {416, 216}, {408, 208}),
          line("Line32", {408, 208}, {432, 208}),
          line("Line31", {432, 208}, {456, 216}),
          line("Line30", {456, 216}, {472, 232}),
          line("Line29", {480, 248}, {472, 232}),
          label("Label4", {344, 240, 49, 17}, 4, "SPRITE",
                {.fore = ui::kBlue, .back = std::nullopt}),
          line("Line28", {416, 264}, {392, 264}, ui::kBlue),
          line("Line27", {480, 272}, {480, 256}, ui::kRed),
          line("Line26", {480, 256}, {408, 256}, ui::kRed),
          line("Line25", {408, 256}, {408, 272}, ui::kRed),
          // Left plan: the sector and the two arrows towards the corridor.
          line("Line24", {200, 256}, {192, 264}),
          line("Line23", {184, 256}, {192, 264}),
          line("Line22", {192, 240}, {192, 264}),
          line("Line21", {112, 256}, {120, 264}),
          line("Line20", {128, 256}, {120, 264}),
          line("Line19", {120, 240}, {120, 264}),
          line("Line18", {120, 232}, {120, 216}, ui::kRed),
          line("Line17", {192, 232}, {192, 216}, ui::kRed),
          line("Line16", {120, 216}, {192, 216}, ui::kRed),
          line("Line15", {120, 232}, {192, 232}, ui::kRed),
          line("Line14", {568, 272}, {568, 144}),
          line("Line13", {320, 272}, {320, 144}),
          line("Line12", {288, 272}, {288, 144}),
          line("Line11", {8, 272}, {8, 144}),
          label("Label3", {416, 352, 49, 17}, 3, "CHODBA"),
          label("Label2", {128, 352, 49, 17}, 2, "CHODBA"),
          // Walls of both rooms and corridors, and the two mouths.
          line("Line10", {408, 272}, {480, 272}, ui::kRed),
          line("Line9", {120, 272}, {192, 272}, ui::kRed),
          line("Line8", {568, 272}, {480, 272}),
          line("Line7", {480, 376}, {480, 272}),
          line("Line6", {408, 376}, {408, 272}),
          line("Line5", {320, 272}, {408, 272}),
          line("Line4", {288, 272}, {192, 272}),
          line("Line3", {192, 376}, {192, 272}),
          line("Line2", {120, 376}, {120, 272}),
          line("Line1", {8, 272}, {120, 272}),
          label("Label1", {8, 120, 81, 17}, 1, "Pohled ze shora"),
          // The text label bears the window's own name.
          label("frm90", {8, 8, 561, 97}, 0,
                "Toto je příklad dveří, které mají vést z úzké chodby do nějaké místnosti. "
                "Nejdříve udělejte chodbu a místnost, na pořadí nezáleží. Mají-li se dveře "
                "otvírat do místnosti, udělejte v místnosti ještě jeden sektor a na něm další, "
                "aby zčervenal. Potom ho upravte tak, jak mají dveře vypadat, tedy ho zvedněte "
                "nad zem a chcete-li, udělejte mu i tenčí stěny. Pak sektor přisuňte úplně až "
                "k chodbě; musí být stejně široký jako chodba. Sektor zvedněte tak vysoko, aby "
                "nebylo vidět do chodby. Navrch zvednutého sektoru položte SPRITE S - 0,11, kde "
                "0 je pořadové číslo; sprite musí být vždy natočený o dvojnásobek úhlu, o který "
                "se mají dveře otvírat. Potom nastavte LOTAG 23 a M - 165,165 a můžete tam "
                "přidat i S - 128,10. A to je vše."),
      });
  return d;
}

}  // namespace

// The class sits in an unnamed namespace, so this line has to stay in the same file, below the
// class.
FORMS_WINDOW_KIND(frm90);
