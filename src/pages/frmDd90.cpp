/*
 * Shows a help page on double turning doors: a drawing in two stages, one above the other, a short
 * Czech text and a button that closes the window. frmDd opens it by name as a modal window.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

class frmDd90 final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmDd90(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmDd90::describe() {
  using namespace ui::build;
  using ui::kBlue;
  using ui::kRed;
  // The upper plan shows the two leaves loose above the mouth, the lower one shows them in place.
  // Each leaf is 88 wide (x 176 to 264 and 280 to 368), so the pair fills the mouth of 176 from x
  // 184 to 360 and meets at Line26, x 272. The blue marks mirror each other: each starts 8 inside
  // the outer edge and ends 16 beyond it, as in 352 to 376 on the right. A width changed in one
  // plan has to be changed in the other too.
  static const ui::FormDescription d = form(
      "frmDd90", "o 90°", {225, 161, 577, 389},
      {
          button("Command1", {456, 344, 105, 25}, 0, "Zpět"),
          line("Line28", {352, 256}, {376, 256}, kBlue),
          line("Line27", {192, 256}, {168, 256}, kBlue),
          line("Line26", {272, 264}, {272, 248}, kRed),
          line("Line25", {360, 264}, {360, 248}, kRed),
          line("Line24", {184, 264}, {184, 248}, kRed),
          line("Line23", {184, 248}, {360, 248}, kRed),
          line("Line22", {184, 264}, {360, 264}, kRed),
          line("Line21", {40, 264}, {184, 264}),
          line("Line20", {360, 264}, {504, 264}),
          line("Line19", {360, 264}, {360, 296}),
          line("Line18", {184, 264}, {184, 296}),
          line("Line17", {504, 264}, {504, 216}),
          line("Line16", {40, 264}, {40, 216}),
          // The right part of the upper wall starts inside the mouth and hides its last pixels.
          line("Line15", {496, 96}, {496, 144}),
          line("Line14", {352, 144}, {496, 144}),
          line("Line13", {40, 96}, {40, 144}),
          line("Line12", {184, 144}, {40, 144}),
          line("Line11", {360, 176}, {360, 144}),
          line("Line10", {184, 176}, {184, 144}),
          line("Line9", {184, 144}, {360, 144}, kRed),
          line("Line8", {176, 120}, {176, 104}, kRed),
          line("Line7", {176, 104}, {264, 104}, kRed),
          line("Line6", {176, 120}, {264, 120}, kRed),
          line("Line5", {368, 104}, {368, 120}, kRed),
          line("Line4", {280, 120}, {368, 120}, kRed),
          line("Line3", {280, 104}, {368, 104}, kRed),
          line("Line2", {280, 120}, {280, 104}, kRed),
          line("Line1", {264, 104}, {264, 120}, kRed),
          label("Label1", {8, 8, 345, 49}, 1,
                "Tyto dveře se dělají přesně jako jednoduché, jen se na druhé straně udělají ještě "
                "jedny. Na obou dveřích musí mít SPRITE stejné pořadové číslo, aby se otevíraly "
                "stejně."),
      });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmDd90);
