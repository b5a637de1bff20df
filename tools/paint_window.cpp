// paint-window <windowName> <out.png> [menu path]
// Paints a window of the program as it looks when just shown, optionally with
// a menu path open ("Menu/Build/Základní věci"), into a PNG file.
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "assets/embedded.h"
#include "forms/registry.h"
#include "platform/sdl/pictures.h"
#include "ui/description.h"
#include "ui/menu.h"
#include "ui/paint.h"

namespace {

// The menus opened along `path`; the last item is highlighted, and its
// submenu shown when it has one.
ui::MenuState openAlong(const ui::FormDescription& form, std::string_view path) {
  ui::MenuState state;
  const std::vector<ui::ControlDescription>* items = &form.menus;
  for (const int index : ui::menuPath(form, path)) {
    state.selection.push_back(index);
    items = &(*items)[index].children;
    if (!items->empty()) state.open = static_cast<int>(state.selection.size());
  }
  if (state.open == static_cast<int>(state.selection.size())) state.selection.push_back(-1);
  return state;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: paint-window <windowName> <out.png> [menu path like Menu/Build]\n";
    return 2;
  }
  try {
    const forms::WindowKind* kind = forms::builtInKinds().find(argv[1]);
    if (kind == nullptr) {
      std::cerr << "paint-window: no window " << argv[1] << "; the program has:";
      for (const auto& [name, k] : forms::builtInKinds().all()) std::cerr << ' ' << name;
      std::cerr << '\n';
      return 2;
    }
    const ui::FormDescription& form = kind->describe();
    const ui::Scheme scheme = ui::Scheme::classic();
    ui::WindowState state = ui::shownState(form);
    if (argc == 4) state.menu = openAlong(form, argv[3]);
    platform::sdl::writePng(ui::paintWindow(form, state, assets::paintContext(scheme)), argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "paint-window: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
