// What holds for every window kind linked into the program.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "forms/registry.h"
#include "forms/runtime.h"
#include "platform/headless/headless_backend.h"
#include "support/paint_support.h"
#include "ui/label.h"

namespace {

// A window's name is written in its class, its registration, its description
// and wherever it is opened; the registration is what Show looks it up by.
TEST(AllWindows, EachKindRegistersUnderTheNameItsDescriptionBears) {
  const forms::KindTable& kinds = forms::builtInKinds();
  ASSERT_FALSE(kinds.all().empty());
  platform::headless::HeadlessBackend backend;
  const ui::Scheme scheme = ui::Scheme::classic();
  forms::Runtime runtime(backend, support::context(scheme), kinds);
  for (const auto& [name, kind] : kinds.all()) {
    SCOPED_TRACE(name);
    ASSERT_NE(kind.describe, nullptr);
    EXPECT_EQ(kind.describe().name, name);
    EXPECT_EQ(&runtime.instance(name).description(), &kind.describe());
  }
}

using LabelName = std::pair<std::string, std::string>;  // window, label

// The lines that texts take as their pages were laid out: the long texts,
// which fill their labels, and the short ones that stand on a line of their
// own beside a drawing or another text.
const std::map<LabelName, int> kLines = {
    {{"frmZadávání", "Label1"}, 1},  // one line high, with its leading blank
    {{"frmZadávání", "Label2"}, 2},
    {{"frmStěny", "Label1"}, 1},
    {{"frmStěny", "Label2"}, 2},
    {{"frmPodlahy", "Label1"}, 3},  // its runs of blanks break it twice
    {{"frmSvětla", "Label1"}, 1},
    {{"frmSvětla", "Label2"}, 3},
    {{"frmSvětla", "Label3"}, 1},
    {{"frmSvětla", "Label4"}, 2},
    {{"frmSvětla", "Label5"}, 1},
    {{"frmTočs", "Label1"}, 5},
    {{"frmTočs", "Label2"}, 1},
    {{"frmTočs", "Label6"}, 1},
    {{"frmTočs", "Label18"}, 1},
    {{"frmDíra", "Label1"}, 3},
    {{"frmDíra", "Label2"}, 1},
    {{"frmDíra", "Label3"}, 3},
    {{"frmDíra", "Label4"}, 3},
    {{"frmDíra", "Label5"}, 1},
    {{"frmDíra", "Label6"}, 1},
    {{"frmDíra", "Label9"}, 1},
    {{"frmZrcadla", "Label1"}, 5},
    {{"frmVoda", "Label1"}, 8},
    {{"frmVoda", "Label2"}, 1},
    {{"frmVoda", "Label3"}, 1},
    {{"frmVoda", "Label4"}, 1},
    {{"frmTeleporty", "Label1"}, 2},
    {{"frmTeleporty", "Label2"}, 1},
    {{"frmTeleporty", "Label3"}, 1},
    {{"frmTeleporty", "Label4"}, 1},
    {{"frmTeleporty", "Label5"}, 1},
    {{"frmImport", "Label1"}, 2},
    {{"frmPostup", "Label1"}, 5},
    {{"frmPostup", "Label2"}, 1},  // the game's name on the option's one line
    {{"frmJnd", "Label2"}, 3},
    {{"frm90", "frm90"}, 7},
    {{"frmZasouvací", "Label1"}, 0},  // empty
    {{"frmDnh", "Label1"}, 3},
    {{"frmDd90", "Label1"}, 3},
    {{"frmDzs", "Label1"}, 2},
    {{"frmOkna", "Label1"}, 5},
    {{"frmUpozornění", "Label1"}, 2},
    {{"frmUpozornění", "Label2"}, 2},
    {{"frmUpozornění", "Label3"}, 4},
    {{"frmAbout", "Label1"}, 2},
    {{"frmAbout", "Label2"}, 1},
    {{"frmAbout", "Label3"}, 1},
    {{"frmAbout", "Label4"}, 1},
    {{"frmTrelkin", "Label1"}, 3},
};

void collectLabels(const std::vector<ui::ControlDescription>& controls,
                   std::vector<const ui::ControlDescription*>& out) {
  for (const ui::ControlDescription& c : controls) {
    if (c.kind == ui::ControlKind::Label) out.push_back(&c);
    if (c.kind == ui::ControlKind::Frame) collectLabels(c.children, out);
  }
}

// A label never grows: a text that needs more lines than its height holds, or
// a line wider than the label, loses what lies past the edge.
TEST(AllWindows, EveryLabelFitsItsTextInTheDialogFont) {
  const ui::Font& font = support::dialogFont();
  std::map<LabelName, int> unchecked = kLines;
  for (const auto& [window, kind] : forms::builtInKinds().all()) {
    std::vector<const ui::ControlDescription*> labels;
    collectLabels(kind.describe().controls, labels);
    for (const ui::ControlDescription* label : labels) {
      const std::string where = window + "." + label->name;
      const auto lines = ui::layoutLabel(label->caption, label->place.width, font);
      EXPECT_LE(static_cast<int>(lines.size()) * font.height(), label->place.height)
          << where << " needs " << lines.size() << " lines";
      for (std::string_view line : lines) {
        EXPECT_LE(font.width(line), label->place.width) << where << ": line too wide: " << line;
      }
      if (const auto it = unchecked.find({window, label->name}); it != unchecked.end()) {
        EXPECT_EQ(static_cast<int>(lines.size()), it->second) << where;
        unchecked.erase(it);
      }
    }
  }
  for (const auto& [label, lines] : unchecked) {
    ADD_FAILURE() << "no label " << label.first << "." << label.second;
  }
}

}  // namespace
