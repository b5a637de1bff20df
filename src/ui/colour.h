#pragma once

#include <cstdint>
#include <optional>

namespace ui {

// A colour as window descriptions store it: 0x00BBGGRR.
struct Colour {
  std::uint32_t value = 0;

  static constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Colour{static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
                  (static_cast<std::uint32_t>(b) << 16)};
  }
  constexpr std::uint8_t red() const { return value & 0xFF; }
  constexpr std::uint8_t green() const { return (value >> 8) & 0xFF; }
  constexpr std::uint8_t blue() const { return (value >> 16) & 0xFF; }
  friend constexpr bool operator==(Colour, Colour) = default;
};

// A description either stores a colour or leaves the system colour to hold.
using StoredColour = std::optional<Colour>;

// The seven colours that descriptions store.
inline constexpr Colour kRed = Colour::rgb(255, 0, 0);
inline constexpr Colour kYellow = Colour::rgb(255, 255, 0);
inline constexpr Colour kBlue = Colour::rgb(0, 0, 255);
inline constexpr Colour kMagenta = Colour::rgb(255, 0, 255);
inline constexpr Colour kGreen = Colour::rgb(0, 255, 0);
inline constexpr Colour kBlack = Colour::rgb(0, 0, 0);
inline constexpr Colour kGrey = Colour::rgb(192, 192, 192);

// A canvas pixel: 0x00RRGGBB, the layout of an RGB888 surface.
using Rgb = std::uint32_t;

constexpr Rgb toRgb(Colour c) {
  return (static_cast<Rgb>(c.red()) << 16) | (static_cast<Rgb>(c.green()) << 8) | c.blue();
}
constexpr Rgb makeRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | b;
}

}  // namespace ui
