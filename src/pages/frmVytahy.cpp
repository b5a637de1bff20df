#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// Lifts: a cabin or a platform, drawn as a plan above an oblique sketch of two
// corridors a storey apart joined by the shaft.
class frmVýtahy final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmVýtahy(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmVýtahy::describe() {
  using namespace ui::build;
  static const ui::FormDescription d = form(
      "frmVýtahy", "Výtahy", {290, 162, 419, 442},
      {
          button("Command1", {288, 400, 113, 25}, 3, "Zpět"),
          label("Label5", {264, 56, 145, 33}, 5, "Zvuk výtahu je M - 0,71."),
          // Oblique sketch: back edges, end faces and the shaft's depth edges.
          line("Line42", {368, 200}, {368, 296}),
          line("Line41", {368, 296}, {408, 336}),
          line("Line40", {368, 200}, {408, 240}),
          line("Line39", {408, 336}, {408, 240}),
          line("Line38", {48, 336}, {8, 296}),
          line("Line37", {8, 296}, {8, 392}),
          line("Line36", {48, 432}, {8, 392}),
          line("Line35", {48, 336}, {48, 432}),
          line("Line34", {256, 336}, {216, 296}, ui::kRed),
          line("Line33", {216, 296}, {368, 296}),
          line("Line32", {256, 432}, {216, 392}, ui::kRed),
          line("Line31", {216, 200}, {216, 392}, ui::kRed),
          line("Line30", {112, 392}, {216, 392}),
          line("Line29", {256, 240}, {216, 200}, ui::kRed),
          line("Line28", {112, 200}, {368, 200}),
          line("Line27", {8, 296}, {112, 296}),
          line("Line26", {152, 336}, {112, 296}, ui::kRed),
          line("Line25", {112, 392}, {112, 200}, ui::kRed),
          line("Line24", {152, 240}, {112, 200}, ui::kRed),
          line("Line23", {8, 392}, {112, 392}),
          line("Line22", {152, 432}, {112, 392}, ui::kRed),
          label("Label4", {168, 400, 49, 17}, 4, "NAHORU"),
          // The arrows: up the shaft, out onto the upper corridor, into the shaft.
          line("Line21", {208, 320}, {224, 352}),
          line("Line20", {208, 320}, {192, 352}),
          line("Line19", {208, 392}, {208, 320}),
          line("Line18", {360, 288}, {328, 272}),
          line("Line17", {360, 288}, {328, 304}),
          line("Line16", {288, 288}, {360, 288}),
          line("Line15", {104, 384}, {72, 400}),
          line("Line14", {104, 384}, {72, 368}),
          line("Line13", {32, 384}, {104, 384}),
          // The front edges of the sketch.
          line("Line12", {256, 336}, {256, 240}, ui::kRed),
          line("Line11", {152, 336}, {152, 432}, ui::kRed),
          line("Line10", {256, 336}, {408, 336}),
          line("Line9", {256, 432}, {256, 336}, ui::kRed),
          line("Line8", {48, 432}, {256, 432}),
          line("Line7", {152, 336}, {48, 336}),
          line("Line6", {152, 240}, {152, 336}, ui::kRed),
          line("Line5", {152, 240}, {408, 240}),
          // The plan: the way's two walls and the lift's sector between them.
          line("Line4", {256, 96}, {256, 192}, ui::kRed),
          line("Line3", {152, 96}, {152, 192}, ui::kRed),
          line("Line2", {8, 192}, {408, 192}),
          line("Line1", {8, 96}, {408, 96}),
          label("Label3", {8, 56, 249, 17}, 2, "Když chcete udělat plošinu tak zadáte LOTAG - 17."),
          label("Label2", {8, 32, 353, 17}, 1,
                "Když chcete udělat kabinu tak do daného sektoru zadáte LOTAG - 18."),
          label("Label1", {8, 8, 353, 17}, 0,
                "Stačí když řeknu že jde udělat výtah jako kabina a nebo jen jako plošina."),
      });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmVýtahy);
