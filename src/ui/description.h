#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/colour.h"
#include "ui/geometry.h"
#include "ui/picture.h"

namespace ui {

// Form is the window itself: its description is a FormDescription, so no
// ControlDescription bears it.
enum class ControlKind { Form, CommandButton, Label, Line, Image, Frame, Menu, OLE };

enum class BorderStyle { FixedSingle };

// The object an object container holds, as it was stored with it.
struct StoredObject {
  std::string userType;                 // Windows-1250: what the object calls itself to the user
  bool linked = false;                  // linked to its file, or embedded with data of its own
  std::string data;                     // the object's own data, as its server keeps it
  PictureId picture = PictureId::None;  // what the container shows of it
};

// One control or menu item. Captions are Windows-1250 bytes; names are the
// program's own identifiers (UTF-8). Places are pixels relative to the
// client area of the container (the window or a frame).
struct ControlDescription {
  std::string name;
  std::optional<int> index;  // array index; only one menu item has one
  ControlKind kind = ControlKind::Label;

  Rect place;                   // every kind but Line and Menu
  Point p1, p2;                 // Line: first and second end point
  std::optional<int> tabIndex;  // labels, frames, buttons and the object container

  std::string caption;       // Windows-1250; menu captions keep their '&'
  StoredColour backColor;    // Label
  StoredColour foreColor;    // Label text
  StoredColour borderColor;  // Line

  PictureId picture = PictureId::None;  // Image

  // OLE: the server that made the object, the file it was made from, and
  // the object itself.
  std::string objectClass;
  std::string sourceDoc;
  StoredObject object;

  // Frame: its controls, top-most first. Menu: its items in menu order.
  std::vector<ControlDescription> children;

  bool isWindowed() const {
    return kind == ControlKind::CommandButton || kind == ControlKind::Frame ||
           kind == ControlKind::OLE;
  }
  // The object container holds its place in the focus sequence but takes no
  // focus: activating its object would do nothing.
  bool takesFocus() const { return kind == ControlKind::CommandButton; }
};

struct FormDescription {
  std::string name;
  std::string caption;  // Windows-1250
  StoredColour foreColor;
  BorderStyle borderStyle = BorderStyle::FixedSingle;
  PictureId icon = PictureId::WindowIcon;
  bool maxButton = false;
  bool minButton = false;
  bool controlBox = true;
  Rect client;  // stored place of the client area on the screen, and its size
  std::vector<ControlDescription> controls;  // top-most first
  std::vector<ControlDescription> menus;     // menu-bar order
};

// Windows-1250 from UTF-8 source text. Throws std::invalid_argument for a
// character the code page lacks, so a mistyped caption fails loudly.
std::string cp1250(std::string_view utf8);
// UTF-8 for the window system (title bars, messages).
std::string utf8FromCp1250(std::string_view cp1250Text);

// The same through one conversion descriptor for the object's life: each
// descriptor opened anew loads the code page's conversion module again.
class Utf8FromCp1250 {
 public:
  Utf8FromCp1250();  // throws std::runtime_error without the conversion
  ~Utf8FromCp1250();
  Utf8FromCp1250(const Utf8FromCp1250&) = delete;
  Utf8FromCp1250& operator=(const Utf8FromCp1250&) = delete;

  std::string operator()(std::string_view cp1250Text);

 private:
  void* descriptor_;
};

// Builders for descriptions written in source. Text arguments are UTF-8 and
// are converted once, here.
namespace build {

struct LabelColours {
  StoredColour fore;
  StoredColour back;
};

ControlDescription button(std::string name, Rect place, int tabIndex, std::string_view caption);
ControlDescription label(std::string name, Rect place, int tabIndex, std::string_view caption,
                         LabelColours colours = {});
ControlDescription line(std::string name, Point p1, Point p2, StoredColour colour = {});
ControlDescription image(std::string name, Rect place, PictureId picture);
ControlDescription frame(std::string name, Rect place, int tabIndex, std::string_view caption,
                         std::vector<ControlDescription> children);
ControlDescription menu(std::string name, std::string_view caption,
                        std::vector<ControlDescription> items = {},
                        std::optional<int> index = std::nullopt);
// The object's user type is UTF-8 here, like every text argument.
ControlDescription ole(std::string name, Rect place, int tabIndex, std::string objectClass,
                       std::string sourceDoc, StoredObject object);

FormDescription form(std::string name, std::string_view caption, Rect client,
                     std::vector<ControlDescription> controls, StoredColour foreColor = {});

}  // namespace build

}  // namespace ui
