/*
 * Paints a whole window: the client background, the controls, then the menu bar with its open
 * pull-downs, which come last so that they cover the controls. Painter works in the coordinates of
 * the current container; a Canvas::Region sets the origin to a control's place for as long as it
 * lives. frame() calls container() for its children while its own region is in force, so nesting
 * needs no offsets passed along. paint() expects a canvas of windowCanvasSize(form), which
 * paintWindow creates.
 */
#include "ui/paint.h"

#include "ui/draw.h"
#include "ui/focus.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/menu.h"

namespace ui {

namespace {

// Classic push-button metrics.
constexpr int kButtonFocusInset = 4;  // dotted focus mark, from the outer edge
constexpr int kFrameCaptionLeft = 8;  // frame caption, from the frame's left
constexpr int kFrameCaptionGap = 2;   // border left open either side of it

// Keeps references only, so the state, context and canvas must outlive it; paint() uses it as a
// temporary within one statement.
class Painter {
 public:
  Painter(const WindowState& state, const PaintContext& context, Canvas& canvas)
      : state_(state), ctx_(context), scheme_(context.scheme), canvas_(canvas) {}

  // The controls of one container, already set as the canvas region:
  // graphical ones below windowed ones, and within each layer the one
  // stored earlier above.
  void container(const std::vector<ControlDescription>& controls) {
    // Walking backwards paints the first stored control last, and so on top.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
      if (it->kind != ControlKind::Menu && !it->isWindowed()) control(*it);
    }
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
      if (it->isWindowed()) control(*it);
    }
  }

 private:
  void control(const ControlDescription& c) {
    switch (c.kind) {
      case ControlKind::Label:
        label(c);
        break;
      case ControlKind::Line:
        // A line opens no region: p1 and p2 are already in the container's coordinates.
        drawLine(canvas_, c.p1, c.p2, draw::colourOr(c.borderColor, scheme_.windowText));
        break;
      case ControlKind::Image:
        image(c);
        break;
      case ControlKind::CommandButton:
        button(c);
        break;
      case ControlKind::Frame:
        frame(c);
        break;
      case ControlKind::OLE:
        ole(c);
        break;
      case ControlKind::Form:
      case ControlKind::Menu:
        break;
    }
  }

  void label(const ControlDescription& c) {
    const Canvas::Region region(canvas_, c.place);
    canvas_.fill({0, 0, c.place.width, c.place.height},
                 draw::colourOr(c.backColor, scheme_.buttonFace));
    const Rgb text = draw::colourOr(c.foreColor, scheme_.buttonText);
    int y = 0;
    for (const std::string_view line : layoutLabel(c.caption, c.place.width, ctx_.font)) {
      // A line that starts inside the label is still drawn even if it does not fit whole: with
      // height 30 and a line spacing of 13, lines go at 0, 13 and 26, and the one at 39 is
      // dropped.
      if (y >= c.place.height) break;
      ctx_.font.draw(canvas_, {0, y}, line, text);
      y += ctx_.font.height();
    }
  }

  void image(const ControlDescription& c) {
    const Bitmap* bitmap = ctx_.pictures.picture(c.picture);
    // Without its picture an image paints nothing, and what lies beneath stays.
    if (bitmap == nullptr) return;
    const Canvas::Region region(canvas_, c.place);
    draw::picture(canvas_, *bitmap, {0, 0});
  }

  void ole(const ControlDescription& c) {
    const Canvas::Region region(canvas_, c.place);
    // The box has no border; wherever its picture falls short, the face shows.
    canvas_.fill({0, 0, c.place.width, c.place.height}, toRgb(scheme_.buttonFace));
    if (const Bitmap* bitmap = ctx_.pictures.picture(c.object.picture)) {
      draw::picture(canvas_, *bitmap, {0, 0});
    }
  }

  void button(const ControlDescription& c) {
    const Canvas::Region region(canvas_, c.place);
    const Rect r{0, 0, c.place.width, c.place.height};
    const bool pressed = state_.pressed == c.name;
    // The focus shows only while the window is active; a pressed look does not depend on that.
    // Both are matched by name, so buttons sharing a name would look alike.
    const bool focused = state_.active && state_.focus == c.name;
    const Rgb face = toRgb(scheme_.buttonFace);
    const Rgb light = toRgb(scheme_.highlight3d);
    const Rgb shadow = toRgb(scheme_.shadow3d);
    const Rgb dark = toRgb(scheme_.darkShadow3d);

    canvas_.fill(r, face);
    Rect bevel = r;
    if (focused || pressed) {
      // A focused or pressed button wears a dark outline around its bevel.
      draw::ring(canvas_, bevel, dark, dark);
      bevel = draw::inset(bevel, 1);
    }
    if (pressed) {
      draw::ring(canvas_, bevel, shadow, shadow);
    } else {
      draw::ring(canvas_, bevel, light, dark);
      draw::ring(canvas_, draw::inset(bevel, 1), face, shadow);
    }

    // Taken from r and not from bevel, so the caption stays put when the focus outline appears.
    const Rect inside = draw::inset(r, 2);
    {
      // This region must end before the focus mark is drawn, whose rectangle is in button
      // coordinates.
      const Canvas::Region textRegion(canvas_, inside);
      const int shift = pressed ? 1 : 0;
      // Centred on the whole button, then moved into the text region: width 75 and a caption of 41
      // give 17, less the inset of 2 makes 15, or 16 when pressed. A caption wider than the button
      // gives a negative x and is cut on both sides.
      const int x = (r.width - ctx_.font.width(c.caption)) / 2 + shift - inside.left;
      const int y = (r.height - ctx_.font.height()) / 2 + shift - inside.top;
      ctx_.font.draw(canvas_, {x, y}, c.caption, toRgb(scheme_.buttonText));
    }
    if (focused) {
      draw::dottedRect(canvas_, draw::inset(r, kButtonFocusInset), toRgb(scheme_.buttonText));
    }
  }

  void frame(const ControlDescription& c) {
    const Canvas::Region region(canvas_, c.place);
    const int w = c.place.width, h = c.place.height;
    canvas_.fill({0, 0, w, h}, toRgb(scheme_.buttonFace));

    // Etched group box: a sunken ring outside a raised one, so each edge is a
    // shaded line beside a lit one.
    // The top edge runs through the middle of the caption; without one it
    // runs along the frame's own top.
    const bool hasCaption = !c.caption.empty();
    // A font height of 13 puts the edge at row 6 and leaves h - 6 rows for the box.
    const int top = hasCaption ? ctx_.font.height() / 2 : 0;
    const Rgb light = toRgb(scheme_.highlight3d);
    const Rgb shadow = toRgb(scheme_.shadow3d);
    const Rect box{0, top, w, h - top};
    draw::ring(canvas_, box, shadow, light);
    draw::ring(canvas_, draw::inset(box, 1), light, shadow);
    if (hasCaption) {
      const int textWidth = ctx_.font.width(c.caption);
      // Must follow the rings, since it wipes out the stretch of border behind the caption: a
      // caption of 40 clears columns 6 to 49.
      canvas_.fill({kFrameCaptionLeft - kFrameCaptionGap, 0, textWidth + 2 * kFrameCaptionGap,
                    ctx_.font.height()},
                   toRgb(scheme_.buttonFace));
      ctx_.font.draw(canvas_, {kFrameCaptionLeft, 0}, c.caption, toRgb(scheme_.buttonText));
    }
    // Children come last, so they lie over the border and caption.
    container(c.children);
  }

  const WindowState& state_;
  const PaintContext& ctx_;
  const Scheme& scheme_;
  Canvas& canvas_;
};

}  // namespace

Size windowCanvasSize(const FormDescription& form) {
  return {form.client.width, form.client.height + menuBarHeight(form)};
}

void paint(const FormDescription& form, const WindowState& state, const PaintContext& context,
           Canvas& canvas) {
  const int barHeight = menuBarHeight(form);
  {
    // Starting the region below the bar lets controls keep client coordinates. It closes with the
    // block because paintMenus works in window coordinates.
    const Rect client{0, barHeight, form.client.width, form.client.height};
    const Canvas::Region region(canvas, client);
    canvas.fill({0, 0, client.width, client.height}, toRgb(context.scheme.buttonFace));
    Painter(state, context, canvas).container(form.controls);
  }
  if (barHeight > 0) paintMenus(form, state.menu, context, canvas);
}

WindowState shownState(const FormDescription& form) {
  WindowState state;
  // Stays empty when no control takes the focus.
  state.focus = firstFocus(form);
  return state;
}

Canvas paintWindow(const FormDescription& form, const WindowState& state,
                   const PaintContext& context) {
  const Size size = windowCanvasSize(form);
  Canvas canvas(size.width, size.height);
  paint(form, state, context, canvas);
  return canvas;
}

}  // namespace ui
