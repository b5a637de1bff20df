/*
 * Converts text between UTF-8 and Windows-1250 with iconv, and fills in descriptions of forms and
 * controls. Both directions end in the same convert on an open descriptor, which the free
 * functions open for one call and Utf8FromCp1250 holds for its lifetime. Builders that take a
 * caption pass it through cp1250, so one that cannot be converted throws out of the builder;
 * fields a builder does not set keep the defaults of their struct.
 */
#include "ui/description.h"

#include <iconv.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

namespace ui {

namespace {

iconv_t open(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  // iconv_open reports failure as -1, not null; throwing here means no caller ever holds, or
  // closes, an invalid descriptor.
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(std::string("no text conversion from ") + from + " to " + to);
  }
  return cd;
}

std::string convert(iconv_t cd, std::string_view in) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a failed conversion leaves no state behind
  // Room for the worst case, so one iconv call is enough: a Windows-1250 byte becomes at most
  // three in UTF-8. The euro sign, one byte, gets 8 bytes here, uses 3 and leaves dstLeft at 5, so
  // the resize below keeps 3.
  std::string out(in.size() * 4 + 4, '\0');
  // iconv takes a non-const pointer but only reads the input.
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  char* dst = out.data();
  std::size_t dstLeft = out.size();
  // Malformed input and a sequence cut off at the end of the text fail here too, not just
  // characters the target lacks.
  if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) {
    throw std::invalid_argument("text not representable: " + std::string(in));
  }
  out.resize(out.size() - dstLeft);
  return out;
}

std::string convert(std::string_view in, const char* to, const char* from) {
  // The unique_ptr closes the descriptor even when convert throws.
  std::unique_ptr<void, int (*)(iconv_t)> cd(open(to, from), iconv_close);
  return convert(cd.get(), in);
}

}  // namespace

std::string cp1250(std::string_view utf8) {
  return convert(utf8, "CP1250", "UTF-8");
}

std::string utf8FromCp1250(std::string_view text) {
  return convert(text, "UTF-8", "CP1250");
}

Utf8FromCp1250::Utf8FromCp1250() : descriptor_(open("UTF-8", "CP1250")) {}

Utf8FromCp1250::~Utf8FromCp1250() {
  iconv_close(descriptor_);
}

// Calls share the descriptor and its conversion state, so one object must not be used by two
// threads at once.
std::string Utf8FromCp1250::operator()(std::string_view text) {
  return convert(descriptor_, text);
}

namespace build {

ControlDescription button(std::string name, Rect place, int tabIndex, std::string_view caption) {
  ControlDescription c;
  c.name = std::move(name);
  c.kind = ControlKind::CommandButton;
  c.place = place;
  c.tabIndex = tabIndex;
  c.caption = cp1250(caption);
  return c;
}

ControlDescription label(std::string name, Rect place, int tabIndex, std::string_view caption,
                         LabelColours colours) {
  ControlDescription c;
  c.name = std::move(name);
  c.kind = ControlKind::Label;
  c.place = place;
  c.tabIndex = tabIndex;
  c.caption = cp1250(caption);
  c.foreColor = colours.fore;
  c.backColor = colours.back;
  return c;
}

ControlDescription line(std::string name, Point p1, Point p2, StoredColour colour) {
  ControlDescription c;
  c.name = std::move(name);
  c.kind = ControlKind::Line;
  c.p1 = p1;
  c.p2 = p2;
  c.borderColor = colour;
  return c;
}

ControlDescription image(std::string name, Rect place, PictureId picture) {
  ControlDescription c;
  c.name = std::move(name);
  c.kind = ControlKind::Image;
  c.place = place;
  c.picture = picture;
  return c;
}

// The children come with captions already converted by their own builders; only the frame's own is
// converted here.
ControlDescription frame(std::string name, Rect place, int tabIndex, std::string_view caption,
                         std::vector<ControlDescription> children) {
  ControlDescription c;
  c.name = std::move(name);
  c.kind = ControlKind::Frame;
  c.place = place;
  c.tabIndex = tabIndex;
  c.caption = cp1250(caption);
  c.children = std::move(children);
  return c;
}

ControlDescription menu(std::string name, std::string_view caption,
                        std::vector<ControlDescription> items, std::optional<int> index) {
  ControlDescription c;
  c.name = std::move(name);
  c.kind = ControlKind::Menu;
  c.caption = cp1250(caption);
  c.children = std::move(items);
  c.index = index;
  return c;
}

ControlDescription ole(std::string name, Rect place, int tabIndex, std::string objectClass,
                       std::string sourceDoc, StoredObject object) {
  ControlDescription c;
  c.name = std::move(name);
  c.kind = ControlKind::OLE;
  c.place = place;
  c.tabIndex = tabIndex;
  c.objectClass = std::move(objectClass);
  c.sourceDoc = std::move(sourceDoc);
  c.object = std::move(object);
  // The caller's object must still hold UTF-8 here: text already in Windows-1250 would be
  // converted a second time.
  c.object.userType = cp1250(c.object.userType);
  return c;
}

// Menus are not a parameter: the list stays empty until the caller fills it.
FormDescription form(std::string name, std::string_view caption, Rect client,
                     std::vector<ControlDescription> controls, StoredColour foreColor) {
  FormDescription f;
  f.name = std::move(name);
  f.caption = cp1250(caption);
  f.client = client;
  f.controls = std::move(controls);
  f.foreColor = foreColor;
  return f;
}

}  // namespace build

}  // namespace ui
