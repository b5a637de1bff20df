/*
 * Puts a written procedure and a plan of its result into one window that can only be read and
 * closed. The plan is plain data built once, on the first call of describe(), and the constructor
 * adds the closing action on top of it.
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Mirrors: a niche turned into a transparent wall onto a large room behind it.
class frmZrcadla final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmZrcadla(forms::Runtime& rt) : Form(rt, describe()) {
    // The handler holds a bare pointer to the form, so it must not run after the form is gone; it
    // does nothing more once Unload returns.
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmZrcadla::describe() {
  using namespace ui::build;
  // The plan depends on one shared opening, y 192 to 264. The small room's right wall at x 168 and
  // the large room's left wall at x 184 both break off there, the two short lines at those heights
  // join them into the niche, and both magenta lines span it. Changing the opening means changing
  // all of these lines together.
  static const ui::FormDescription d = form(
      "frmZrcadla", "Zrcadla", {225, 161, 578, 388},
      {
          button("Command1", {456, 344, 105, 25}, 1, "Zpět"),
          // A plan: the room with its niche, the large room behind it, the mirror
          // drawn double in the niche, and an arrow pointing at it.
          line("Line17", {112, 248}, {128, 232}),
          line("Line16", {112, 216}, {128, 232}),
          line("Line15", {64, 232}, {128, 232}),
          line("Line14", {424, 96}, {424, 328}),
          line("Line13", {184, 328}, {424, 328}),
          line("Line12", {184, 96}, {424, 96}),
          line("Line11", {184, 264}, {184, 328}),
          line("Line10", {184, 96}, {184, 192}),
          line("Line9", {168, 192}, {184, 192}),
          line("Line8", {168, 264}, {184, 264}),
          line("Line7", {184, 192}, {184, 264}, ui::kMagenta),
          line("Line6", {176, 192}, {176, 264}, ui::kMagenta),
          line("Line5", {168, 264}, {168, 296}),
          line("Line4", {168, 160}, {168, 192}),
          line("Line3", {40, 160}, {40, 296}),
          line("Line2", {40, 296}, {168, 296}),
          line("Line1", {40, 160}, {168, 160}),
          label("Label1", {8, 8, 561, 73}, 0,
                "Postup je skoro stejný jako u oken. Když už máte v místnosti udělaný výklenek "
                "pro zrcadlo, připojte ke stejné zdi hodně velkou místnost (velká musí být "
                "proto, aby obraz v zrcadle vyšel správně), takže se z výklenku stanou jakési "
                "dveře. Před vchodem do velké místnosti umístěte kurzor myši a stiskněte M. "
                "Nově vzniklé zdi dejte texturu číslo 560. Potom najeďte kurzorem myši na tuto "
                "zeď, která je teď průhledná a mřížkovaná, a stiskněte klávesu 1: zeď zrůžoví. "
                "Nakonec ještě ve 3D režimu stiskněte na té zdi B, aby byla neprůchodná, a H, "
                "aby se dala rozbít střelbou."),
      });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmZrcadla);
