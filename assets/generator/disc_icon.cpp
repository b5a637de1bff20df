#include <cmath>

#include "assets/generator/page_pictures.h"

namespace gen {
namespace {

// Indices into kPalette.
constexpr std::uint8_t kBlack = 0, kSilver = 7, kGrey = 8, kYellow = 11, kMagenta = 13, kCyan = 14,
                       kWhite = 15;

// Whether a pixel centre (in units of the radius from the disc's centre)
// lies on the disc. The icon's mask has 208 transparent pixels; a true
// circle on the 32-pixel grid leaves either 212 or 204, so the outline is a
// circle pushed out very slightly along the diagonals. Every term is exact
// in binary.
bool onDisc(double u, double v) {
  return u * u + v * v - u * u * v * v / 8 <= 1.0;
}

// Half the pixels of a checkerboard: a blend of two colours.
bool checker(int x, int y) {
  return (x + y) % 2 == 0;
}

// The colour of a disc pixel: the silver data area with a streak of light
// across it, split into colours at its flanks, around a clear hub with a
// hole in it.
std::uint8_t discColour(int px, int py, double u, double v, int size) {
  const double r = std::sqrt(u * u + v * v);
  const double pixel = 2.0 / size;  // one pixel in units of the radius
  if (r < 0.19) return kSilver;     // the hole: the page shows through
  if (r < 0.19 + pixel) return kGrey;
  // The clear hub and its edge; too fine to show at 16 pixels.
  if (size > 16) {
    if (r < 0.36) return r < 0.3 ? kWhite : kSilver;
    if (r < 0.36 + pixel) return kGrey;
  }
  // The streak: wedges along the diagonal from top right to bottom left,
  // white at their middle, in the colours of the rainbow at their flanks,
  // the colours changing along the radius.
  const double along = 2 * u * v / (r * r);  // cos of twice the angle from the diagonal
  if (along > 0.94) return kWhite;
  if (along > 0.72) {
    static constexpr std::uint8_t kBands[] = {kMagenta, kMagenta, kCyan, kCyan, kYellow};
    const int band = std::clamp(static_cast<int>((r - 0.4) / 0.6 * 5), 0, 4);
    return along > 0.8 || checker(px, py) ? kBands[band] : kSilver;
  }
  // Elsewhere the silver brightens towards the top left.
  const double lit = (v - u) / 2;
  return lit > 0.18 || (lit > -0.12 && checker(px, py)) ? kWhite : kSilver;
}

}  // namespace

IconImage discIcon(int size) {
  IconImage img;
  img.size = size;
  const double half = size / 2.0;
  auto shown = [&](int px, int py) {
    return px >= 0 && py >= 0 && px < size && py < size &&
           onDisc((px + 0.5 - half) / half, -(py + 0.5 - half) / half);
  };
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      const double u = (px + 0.5 - half) / half, v = -(py + 0.5 - half) / half;
      const bool on = shown(px, py);
      img.transparent.push_back(!on);
      if (!on) {
        img.index.push_back(kBlack);
      } else if (!shown(px - 1, py) || !shown(px, py - 1) || !shown(px + 1, py) ||
                 !shown(px, py + 1)) {
        // The rim: dark grey on the lit top left, black in the shade.
        img.index.push_back(v - u > -0.3 ? kGrey : kBlack);
      } else {
        img.index.push_back(discColour(px, py, u, v, size));
      }
    }
  }
  return img;
}

}  // namespace gen
