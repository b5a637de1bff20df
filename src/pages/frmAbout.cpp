#include <string>
#include <string_view>

#include "forms/form.h"
#include "forms/registry.h"
#include "ui/description.h"

namespace {

// About the guide: what it is for, who made it, where to write, and a still
// of the clip in its video box.
class frmAbout final : public forms::Form {
 public:
  static const ui::FormDescription& describe();
  explicit frmAbout(forms::Runtime& rt) : Form(rt, describe()) {
    onClick("Command1", [this] { forms::Unload(*this); });
    onClick("Command2", [this] { instance("frmTrelkin").Show(forms::kModal); });
  }
};

// The video clip the video box's object was made from. The media player
// keeps the clip's path as the object's data.
constexpr std::string_view kClip = "C:\\WINDOWS\\Plocha\\Video\\trelkin.avi";

const ui::FormDescription& frmAbout::describe() {
  using namespace ui::build;
  static const ui::FormDescription d =
      form("frmAbout", "About Návod", {296, 179, 372, 404},
           {
               button("Command2", {280, 88, 65, 17}, 5, "TRELKIN"),
               button("Command1", {280, 24, 65, 41}, 3, "Zpět"),
               label("Label4", {24, 112, 241, 17}, 6, "Tento program je volně šiřitelný"),
               label("Label3", {24, 88, 241, 17}, 4,
                     "Případné dotazy i vaše levely zasílejte na adresu :"),
               // The clip lives outside the program and is never opened; only the
               // object's stored still is shown.
               ole("OLE1", {24, 136, 321, 241}, 2, "avifile", std::string(kClip),
                   {.userType = "Videoklip",
                    .linked = false,
                    .data = std::string(kClip),
                    .picture = ui::PictureId::VideoStill}),
               label("Label2", {88, 64, 185, 25}, 1, "TRELKIN 1998 - 1999"),
               label("Label1", {88, 24, 177, 33}, 0,
                     "Návod k BUILDu MORVAX pro Windows 95 a 98.                        "),
               image("Image1", {24, 24, 32, 32}, ui::PictureId::DiscIcon),
           });
  return d;
}

}  // namespace

FORMS_WINDOW_KIND(frmAbout);
