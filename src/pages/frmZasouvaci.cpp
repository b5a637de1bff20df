/*
 * Builds a window that shows two states of the same door side by side, made up almost entirely of
 * single line segments. The constructor fetches the shared description, hands it to the base class
 * and makes the button unload the window. Nothing changes after construction, so the drawing is
 * altered only by editing the coordinates in describe().
 */
#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// A sliding door in two drawings; the text label above them is left empty.
class frmZasouvací final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  // The base class is initialised first, so the button is already described when the handler is
  // attached.
  explicit frmZasouvací(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
  }
};

const ui::FormDescription& frmZasouvací::describe() {
  using namespace ui::build;
  // The right drawing repeats the left one 320 further along x: the walls at 104 and 240 return at
  // 424 and 560. On the left the door's tip at x 208 stops 32 short of the wall at 240, and the
  // red sector's edge at 224 stops 16 short. On the right both reach the wall at 560. Moving a
  // wall therefore means moving its twin, the door tip and the red edge. Line22 and Line17 overlap
  // on y 176 from x 408 to 544, as do Line21 and Line16 on y 208, so keep their order in the list.
  static const ui::FormDescription d =
      form("frmZasouvací", "zasouvací", {225, 161, 577, 388},
           {
               button("Command1", {240, 344, 121, 25}, 1, "Zpět"),
               // Left drawing: arrows at the notch, along the door and beside the sector.
               line("Line38", {88, 152}, {96, 160}),
               line("Line37", {104, 152}, {96, 160}),
               line("Line36", {96, 160}, {96, 128}),
               line("Line35", {104, 232}, {96, 224}),
               line("Line34", {88, 232}, {96, 224}),
               line("Line33", {96, 224}, {96, 256}),
               line("Line32", {208, 200}, {216, 192}),
               line("Line31", {208, 184}, {216, 192}),
               line("Line30", {216, 192}, {184, 192}),
               line("Line29", {216, 144}, {224, 152}, ui::kRed),
               line("Line28", {216, 160}, {224, 152}, ui::kRed),
               line("Line27", {216, 224}, {224, 232}, ui::kRed),
               line("Line26", {216, 240}, {224, 232}, ui::kRed),
               line("Line25", {224, 232}, {192, 232}, ui::kRed),
               line("Line24", {192, 152}, {224, 152}, ui::kRed),
               label("Label2", {512, 152, 41, 17}, 2, "SPRITE",
                     {.fore = ui::kBlue, .back = std::nullopt}),
               // Right drawing: marker, sector stretched to the opposite wall, door.
               line("Line23", {544, 184}, {568, 184}, ui::kBlue),
               line("Line22", {408, 176}, {560, 176}, ui::kRed),
               line("Line21", {408, 208}, {560, 208}, ui::kRed),
               line("Line20", {560, 176}, {560, 208}, ui::kRed),
               line("Line19", {544, 176}, {560, 192}),
               line("Line18", {560, 192}, {544, 208}),
               line("Line17", {408, 176}, {544, 176}),
               line("Line16", {408, 208}, {544, 208}),
               // Left drawing: sector outline, door and the wall with its notch.
               line("Line15", {224, 216}, {224, 168}, ui::kRed),
               line("Line14", {88, 176}, {224, 168}, ui::kRed),
               line("Line13", {88, 208}, {224, 216}, ui::kRed),
               line("Line12", {88, 208}, {104, 216}),
               line("Line11", {88, 176}, {104, 168}),
               line("Line10", {192, 208}, {208, 192}),
               line("Line9", {192, 176}, {208, 192}),
               line("Line8", {88, 176}, {192, 176}),
               // The four walls.
               line("Line7", {424, 208}, {424, 320}),
               line("Line6", {104, 320}, {104, 216}),
               line("Line5", {424, 64}, {424, 176}),
               line("Line4", {88, 208}, {192, 208}),
               line("Line3", {104, 64}, {104, 168}),
               line("Line2", {560, 64}, {560, 320}),
               line("Line1", {240, 64}, {240, 320}),
               label("Label1", {8, 8, 561, 57}, 0, ""),
           });
  // The reference stays valid after the call because d has static storage.
  return d;
}

}  // namespace

// Stands outside the unnamed namespace but in the same file, the only place where the class can be
// named.
FORMS_WINDOW_KIND(frmZasouvací);
