#include <cmath>
#include <vector>

#include "assets/generator/page_pictures.h"
#include "ui/description.h"

namespace gen {
namespace {

constexpr int kW = 180, kH = 252;

// The monitor's picture area, in picture pixels.
constexpr Box kScreen{38, 56, 106, 82};

// What the monitor shows: the editor's plan view of a level in the making.
Image screenImage() {
  Image s(kScreen.w, kScreen.h, {8, 10, 26});
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      if ((x + 3) % 24 == 0 || (y + 5) % 24 == 0)
        s.set(x, y, {30, 40, 86});
      else if ((x + 3) % 6 == 0 || (y + 5) % 6 == 0)
        s.set(x, y, {16, 22, 50});
    }
  const Rgb wall{226, 226, 226}, joined{236, 40, 40};
  auto poly = [&](std::vector<std::pair<int, int>> pts, int joinedEdge) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const auto [ax, ay] = pts[i];
      const auto [bx, by] = pts[(i + 1) % pts.size()];
      line(s, ax, ay, bx, by, static_cast<int>(i) == joinedEdge ? joined : wall);
    }
    for (const auto& [x, y] : pts) s.set(x, y, {255, 255, 255});
  };
  poly({{9, 7}, {45, 7}, {57, 19}, {57, 31}, {33, 31}, {9, 31}}, 4);
  poly({{33, 31}, {57, 31}, {57, 55}, {33, 55}}, 0);
  poly({{15, 55}, {93, 55}, {93, 73}, {15, 73}}, -1);
  poly({{69, 7}, {93, 7}, {93, 37}, {69, 37}}, -1);
  line(s, 45, 55, 57, 55, joined);
  // The mouse pointer, dragging a vertex.
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j <= i / 2; ++j) s.set(74 + j, 44 + i, {255, 255, 255});
  return s;
}

double ellipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy;
}

// Approximate signed distance to an ellipse, in pixels (negative inside).
double ellipseDistance(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = x - cx, dy = y - cy;
  const double f = dx * dx / (rx * rx) + dy * dy / (ry * ry) - 1;
  const double gx = dx / (rx * rx), gy = dy / (ry * ry);
  return f / (2 * std::sqrt(gx * gx + gy * gy) + 1e-9);
}

// The union of two shapes with the seam between them rounded over `k` pixels.
double smoothUnion(double a, double b, double k) {
  const double h = std::max(k - std::abs(a - b), 0.0) / k;
  return std::min(a, b) - h * h * k / 4;
}

// The figure seen from behind, head, ears, neck and shoulders in one outline:
// its signed distance in pixels.
double figure(double x, double y) {
  const double head = ellipseDistance(x, y, 62, 144, 20, 25);
  const double ears =
      std::min(ellipseDistance(x, y, 43, 149, 3, 6), ellipseDistance(x, y, 81, 149, 3, 6));
  const double neck = std::max({std::abs(x - 62) - 12, 158 - y});
  const double shoulders = ellipseDistance(x, y, 62, 270, 84, 80);
  return smoothUnion(smoothUnion(std::min(head, ears), neck, 4), shoulders, 14);
}

// The back of the chair, in front of the figure: a rounded rectangle.
double chair(double x, double y) {
  const double qx = std::abs(x - 62) - 38, qy = std::abs(y - 250) - 34, r = 12;
  const double ox = std::max(qx + r, 0.0), oy = std::max(qy + r, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx + r, qy + r), 0.0) - r;
}

Rgb sceneAt(double x, double y, const Image& screen) {
  // Wall: a dark room lit by the monitor alone.
  Rgb c = mix({26, 30, 50}, {10, 12, 22}, y / kH);
  const double glow = std::max(0.0, 1.0 - ellipse(x, y, 91, 98, 120, 100));
  c = add(c, scale(Rgb{40, 60, 120}, glow * glow));

  // Desk, its top seen a little from above, its front edge darker.
  if (y > 176) c = mix(Rgb{70, 50, 36}, Rgb{48, 34, 26}, (y - 176) / 12);
  if (y > 188) c = {22, 16, 14};
  if (y > 176 && y < 177.5) c = {110, 84, 60};
  if (y > 176 && y < 188) {
    const double lit = std::max(0.0, 1 - ellipse(x, y, 91, 178, 90, 14));
    c = add(c, scale(Rgb{40, 50, 80}, lit));
  }

  // Monitor: casing, stand and base.
  const bool casing = x > 28 && x < 154 && y > 46 && y < 150;
  const bool neck = std::abs(x - 91) < 16 && y >= 150 && y < 166;
  const bool base = ellipse(x, y, 91, 170, 36, 7) < 1;
  if (casing || neck || base) {
    c = {104, 100, 92};
    if (casing && (y < 48 || x < 30)) c = {136, 132, 122};
    if (neck) c = mix(Rgb{70, 68, 62}, Rgb{50, 48, 44}, (y - 150) / 16);
    if (base) c = {84, 80, 74};
    if (casing && y > 140) c = {88, 85, 78};
    // Power light.
    if (ellipse(x, y, 144, 145, 2, 2) < 1) c = {60, 230, 90};
  }
  // Bezel round the screen, then the screen, slightly rounded at the corners.
  const double sx = x - kScreen.x, sy = y - kScreen.y;
  if (sx > -4 && sy > -4 && sx < kScreen.w + 4 && sy < kScreen.h + 4) c = {62, 60, 56};
  if (sx >= 0 && sy >= 0 && sx < kScreen.w && sy < kScreen.h) {
    const double cx = std::max({0.0, 3 - sx, sx - (kScreen.w - 3)});
    const double cy = std::max({0.0, 3 - sy, sy - (kScreen.h - 3)});
    if (cx * cx + cy * cy < 9) {
      Rgb s = screen.at(static_cast<int>(sx), static_cast<int>(sy));
      // The glass: a faint sheen towards the top left.
      s = add(s, scale(Rgb{30, 40, 60}, std::max(0.0, 1 - ellipse(sx, sy, 20, 10, 60, 40))));
      c = s;
    }
  }

  // A stack of discs in their cases at the left.
  for (int i = 0; i < 4; ++i) {
    const double top = 166 + i * 3.0;
    if (x > 6 - i && x < 36 - i && y >= top && y < top + 3)
      c = y < top + 0.8 ? Rgb{150, 156, 170} : i % 2 ? Rgb{60, 70, 96} : Rgb{90, 40, 40};
  }

  // A mug on the desk to the right.
  if (x > 150 && x < 166 && y > 160 && y < 182) c = y < 162 ? Rgb{60, 20, 18} : Rgb{150, 40, 34};
  if (ellipse(x, y, 168, 170, 5, 6) < 1 && ellipse(x, y, 168, 170, 2.5, 3.5) > 1) c = {130, 34, 30};

  // The figure, a silhouette with the screen's light caught along its edges.
  const double f = figure(x, y);
  if (f < 0) {
    c = {14, 14, 22};
    if (f > -2.2) {
      const double up = figure(x, y - 1) - f;  // how much the edge faces the screen
      c = mix(c, {96, 128, 190}, std::clamp(0.35 + up, 0.0, 1.0) * (1 + f / 2.2));
    }
  }
  const double back = chair(x, y);
  if (back < 0) {
    // Padded: lighter along its top, where the screen's light reaches it.
    c = mix(Rgb{40, 40, 52}, Rgb{20, 20, 28}, std::clamp((y - 216) / 30, 0.0, 1.0));
    if (back > -1.5) c = {70, 72, 88};
  }
  return c;
}

}  // namespace

Image authorPicture(const Font& large) {
  Image img(kW, kH);
  const Image screen = screenImage();
  const int n = 3;
  for (int py = 0; py < kH; ++py)
    for (int px = 0; px < kW; ++px) {
      Rgb sum;
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx)
          sum = add(sum, sceneAt(px + (sx + 0.5) / n, py + (sy + 0.5) / n, screen));
      img.set(px, py, scale(sum, 1.0 / (n * n)));
    }
  const Mask name = scale2x(large.render(ui::cp1250("TRELKIN"), true));
  drawTitle(img, name, (kW - name.w) / 2, 10);
  return img;
}

}  // namespace gen
