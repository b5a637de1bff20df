/*
 * Shows a help page on two kinds of door, with the longer instructions above a drawing and the
 * shorter ones below it. The description holds both the texts and the drawing as fixed
 * coordinates, and the constructor adds the one behaviour, a button that unloads the window. The
 * menu in frmDveře opens this page by the name "frmJnd".
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Single doors that open upwards, and in two lines downwards.
class frmJnd final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmJnd(forms::Runtime& rt) : Form(rt, describe()) {
    // Nothing follows Unload in the handler, so it does not depend on the form still existing
    // after the call.
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmJnd::describe() {
  using namespace ui::build;
  static const ui::FormDescription d = form(
      "frmJnd", "Jednoduché nahoru / dolu", {223, 162, 580, 387},
      {
          button("Command1", {456, 344, 105, 25}, 4, "Zpět"),
          label("Label4", {8, 360, 385, 17}, 3,
                "Postup je stejný jako u předcházejícího příkladu jen LOTAG je 21 a M je 0,166."),
          label("Label3", {8, 336, 121, 17}, 2, "Dveře otvírajícíse dolu"),
          // An oblique view of the passage with the door's sector lowered from the ceiling.
          line("Line42", {456, 328}, {392, 264}),
          line("Line41", {248, 288}, {264, 256}),
          line("Line40", {248, 288}, {232, 256}),
          line("Line39", {248, 216}, {248, 288}),
          line("Line38", {232, 192}, {232, 104}, ui::kRed),
          line("Line37", {224, 192}, {224, 104}, ui::kRed),
          line("Line36", {216, 192}, {216, 104}, ui::kRed),
          line("Line35", {208, 192}, {208, 104}, ui::kRed),
          line("Line34", {296, 256}, {296, 168}, ui::kRed),
          line("Line33", {288, 256}, {288, 168}, ui::kRed),
          line("Line32", {272, 256}, {272, 168}, ui::kRed),
          line("Line31", {280, 256}, {280, 168}, ui::kRed),
          line("Line30", {208, 200}, {248, 200}, ui::kRed),
          line("Line29", {216, 208}, {256, 208}, ui::kRed),
          line("Line28", {224, 216}, {264, 216}, ui::kRed),
          line("Line27", {232, 224}, {272, 224}, ui::kRed),
          line("Line26", {240, 232}, {280, 232}, ui::kRed),
          line("Line25", {248, 240}, {288, 240}, ui::kRed),
          line("Line24", {256, 248}, {296, 248}, ui::kRed),
          line("Line23", {200, 192}, {240, 192}, ui::kRed),
          line("Line22", {304, 256}, {240, 192}, ui::kRed),
          line("Line21", {264, 256}, {200, 192}, ui::kRed),
          line("Line20", {264, 256}, {304, 256}, ui::kRed),
          line("Line19", {240, 264}, {240, 104}, ui::kRed),
          line("Line18", {112, 328}, {48, 264}),
          line("Line17", {48, 104}, {48, 264}),
          line("Line16", {392, 104}, {392, 264}),
          line("Line15", {456, 328}, {456, 168}),
          line("Line14", {112, 328}, {112, 168}),
          line("Line13", {392, 104}, {48, 104}),
          line("Line12", {112, 168}, {48, 104}),
          line("Line11", {456, 168}, {392, 104}),
          line("Line10", {304, 168}, {240, 104}, ui::kRed),
          line("Line9", {456, 168}, {112, 168}),
          line("Line8", {200, 264}, {200, 104}, ui::kRed),
          line("Line7", {264, 168}, {200, 104}, ui::kRed),
          line("Line6", {48, 264}, {392, 264}),
          line("Line5", {304, 328}, {240, 264}, ui::kRed),
          line("Line4", {264, 328}, {200, 264}, ui::kRed),
          line("Line3", {456, 328}, {112, 328}),
          line("Line2", {304, 328}, {304, 168}, ui::kRed),
          line("Line1", {264, 168}, {264, 328}, ui::kRed),
          label("Label2", {8, 32, 561, 41}, 1,
                "Sektoru dveří dejte LOTAG 22 a zvuk M - 0,260. Pokud se mají dveře po chvíli "
                "samy zavřít, přidejte ještě S - 128,10. Pak se postavte do dveří a stáhněte "
                "strop úplně dolů, až nebude nic vidět nebo se obrazovka rozdělí na dvě barvy. "
                "To je vše."),
          label("Label1", {8, 8, 129, 17}, 0, "Dveře otvírající se nahoru"),
      });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmJnd);
