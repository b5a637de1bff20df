#pragma once

#include "ui/colour.h"

namespace ui {

// The system colours that hold wherever a description stores none, and the
// colours of the window furniture (bevels, menus). Painting takes it as a
// parameter so that a user's scheme never touches the stored colours.
struct Scheme {
  Colour buttonFace;     // window, label and frame backgrounds, button faces
  Colour buttonText;     // label, frame and button captions
  Colour windowText;     // lines that store no colour
  Colour highlight3d;    // lit edge of a bevel
  Colour shadow3d;       // shaded edge of a bevel
  Colour darkShadow3d;   // outer shaded edge of a raised button
  Colour selection;      // highlighted menu item
  Colour selectionText;  // text of the highlighted menu item
  Colour menu;           // menu bar and pull-down background
  Colour menuText;       // menu captions

  static constexpr Scheme classic() {
    const Colour face = Colour::rgb(192, 192, 192);
    const Colour black = Colour::rgb(0, 0, 0);
    return Scheme{face,
                  black,
                  black,
                  Colour::rgb(255, 255, 255),
                  Colour::rgb(128, 128, 128),
                  black,
                  Colour::rgb(0, 0, 128),
                  Colour::rgb(255, 255, 255),
                  face,
                  black};
  }
};

}  // namespace ui
