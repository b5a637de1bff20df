#include <cmath>
#include <vector>

#include "assets/generator/page_pictures.h"

namespace gen {
namespace {

struct P {
  double x, y;
};

double dot(P a, P b) {
  return a.x * b.x + a.y * b.y;
}
P sub(P a, P b) {
  return {a.x - b.x, a.y - b.y};
}

// Distance from p to the segment a-b.
double segmentDistance(P p, P a, P b) {
  const P ab = sub(b, a), ap = sub(p, a);
  const double t = std::clamp(dot(ap, ab) / dot(ab, ab), 0.0, 1.0);
  const P d{ap.x - ab.x * t, ap.y - ab.y * t};
  return std::sqrt(dot(d, d));
}

// Signed distance to a triangle given clockwise on screen (negative inside).
double triangleDistance(P p, P a, P b, P c) {
  const double d =
      std::min({segmentDistance(p, a, b), segmentDistance(p, b, c), segmentDistance(p, c, a)});
  auto side = [&](P s, P e) { return (e.x - s.x) * (p.y - s.y) - (e.y - s.y) * (p.x - s.x); };
  const bool inside = side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0;
  return inside ? -d : d;
}

// The editor's plan view behind the sign: the grid, a few sectors, vertices
// and a sprite.
void drawPlan(Image& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      Rgb c = mix({10, 14, 34}, {4, 6, 16}, y / double(img.height() - 1));
      const int gx = x + 64 - 4, gy = y + 64 - 6;
      if (gx % 32 == 0 || gy % 32 == 0)
        c = {34, 44, 92};
      else if (gx % 8 == 0 || gy % 8 == 0)
        c = add(c, {10, 13, 26});
      img.set(x, y, c);
    }

  struct Edge {
    int ax, ay, bx, by;
    bool joined;
  };
  const Rgb wall{232, 232, 232}, joined{236, 40, 40};
  std::vector<Edge> edges;
  auto poly = [&](std::vector<std::pair<int, int>> pts, std::vector<int> joinedEdges) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const auto [ax, ay] = pts[i];
      const auto [bx, by] = pts[(i + 1) % pts.size()];
      const bool j = std::find(joinedEdges.begin(), joinedEdges.end(), static_cast<int>(i)) !=
                     joinedEdges.end();
      edges.push_back({ax + 4, ay + 6, bx + 4, by + 6, j});
    }
  };
  // A room on the left, a passage through a door into a hall on the right.
  poly({{8, 16}, {64, 16}, {80, 32}, {80, 48}, {80, 64}, {80, 80}, {56, 104}, {8, 104}}, {3});
  poly({{80, 48}, {112, 48}, {112, 64}, {80, 64}}, {1, 3});
  poly({{112, 16}, {184, 16}, {184, 104}, {112, 104}, {112, 64}, {112, 48}}, {4});
  poly({{24, 40}, {40, 40}, {40, 56}, {24, 56}}, {});
  for (const Edge& e : edges)
    if (!e.joined) line(img, e.ax, e.ay, e.bx, e.by, wall);
  for (const Edge& e : edges)
    if (e.joined) line(img, e.ax, e.ay, e.bx, e.by, joined);
  for (const Edge& e : edges)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) img.set(e.ax + dx, e.ay + dy, {255, 255, 255});

  auto sprite = [&](int x, int y, Rgb c) {
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) {
        const int d = dx * dx + dy * dy;
        if (d >= 10 && d <= 18) img.set(x + dx, y + dy, c);
      }
    line(img, x, y, x, y - 7, c);
  };
  sprite(32, 86, {0, 220, 220});
  sprite(60, 34, {255, 255, 0});
}

// The sign: a yellow triangle with rounded corners, a black border and an
// exclamation mark, lit from above, casting a soft shadow on the plan.
void drawSign(Image& img, P centre, double size) {
  const double h = size * 0.8660254037844386;
  const P a{centre.x, centre.y - h * 2 / 3}, b{centre.x + size / 2, centre.y + h / 3},
      c{centre.x - size / 2, centre.y + h / 3};
  const double round = 7, border = 6;
  const int n = 4;
  for (int py = 0; py < img.height(); ++py) {
    for (int px = 0; px < img.width(); ++px) {
      Rgb sum;
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) {
          const P p{px + (sx + 0.5) / n, py + (sy + 0.5) / n};
          const double d = triangleDistance(p, a, b, c) - round;
          const double ds = triangleDistance({p.x - 4, p.y - 5}, a, b, c) - round;
          // A warm glow spreads round the sign over the plan; its shadow
          // falls to the bottom right.
          const double glow = std::max(0.0, 1 - std::max(0.0, d) / 22);
          Rgb col = add(img.at(px, py), scale(Rgb{90, 64, 0}, glow * glow * glow));
          col = scale(col, 1 - 0.7 * std::clamp(0.5 - ds / 6, 0.0, 1.0));
          if (d <= 0) {
            if (d > -border) {
              col = {18, 14, 6};
            } else {
              const double t = (p.y - a.y) / (c.y - a.y);
              col = mix({255, 226, 70}, {236, 160, 0}, t);
              if (d > -border - 2) col = mix(col, {255, 248, 190}, 0.5);
              // The mark: a bar narrowing downwards and a dot.
              const double markTop = a.y + h * 0.36, markBottom = a.y + h * 0.72;
              const double dotY = a.y + h * 0.84;
              const double w =
                  5.0 - 2.2 * std::clamp((p.y - markTop) / (markBottom - markTop), 0.0, 1.0);
              const double bar =
                  segmentDistance(p, {centre.x, markTop}, {centre.x, markBottom}) - w;
              const P toDot = sub(p, {centre.x, dotY});
              const double spot = std::sqrt(dot(toDot, toDot)) - 4.6;
              if (bar <= 0 || spot <= 0) col = {18, 14, 6};
            }
          }
          sum = add(sum, col);
        }
      img.set(px, py, scale(sum, 1.0 / (n * n)));
    }
  }
}

}  // namespace

Image warningPicture() {
  Image img(200, 123);
  drawPlan(img);
  // The sign's rounded outline spans its height plus the rounding; it is
  // centred in the picture's height.
  const double size = 90, h = size * 0.8660254037844386;
  drawSign(img, {141, 61.5 + h / 6}, size);
  return img;
}

}  // namespace gen
