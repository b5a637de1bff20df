/*
 * Renders a view down a hall by casting nine rays through each pixel of the still, then draws the
 * outline and caption bar round it. For each ray, shade asks trace for the nearest surface,
 * surfaceColour paints and lights the point found, and shade fades the result with distance. A ray
 * that meets the pool sends one mirrored ray back through shade, so those two functions call each
 * other. The scene lives in constants, with x to the right, y up from the floor and z away from
 * the viewer.
 */
#include <cmath>
#include <limits>

#include "assets/generator/page_pictures.h"
#include "ui/description.h"

namespace gen {
namespace {

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator-(V3 a, V3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 operator*(V3 a, double k) {
  return {a.x * k, a.y * k, a.z * k};
}
double dot(V3 a, V3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The vector must not be zero, as its length is a divisor. Rays are made unit length so that
// Hit::t is a true distance, which the fog relies on.
V3 normalised(V3 a) {
  return a * (1.0 / std::sqrt(dot(a, a)));
}

// A triangle wave from -1 to 1 with period 1: ripples without libm.
double wave(double t) {
  // For example, t = 0 gives 1, t = 0.25 gives 0 and t = 0.5 gives -1.
  return std::abs(frac(t) - 0.5) * 4 - 1;
}

// A hall: brick walls, a tiled floor with a pool of water in it, two
// pillars, lamps in the ceiling and a door in the far wall.
constexpr double kLeft = -3.2, kRight = 3.2, kFloor = 0, kCeiling = 2.7, kBack = 13;
// Blocks standing in the hall: two pillars from floor to ceiling and a few
// crates.
enum class Block { Pillar, Crate };
// Each lo coordinate must lie below its hi: the parallel-ray test in trace and the face
// coordinates of crates both depend on it.
struct Solid {
  V3 lo, hi;
  Block kind;
};
constexpr Solid kSolids[] = {
    {{-2.2, 0, 5.2}, {-1.6, kCeiling, 5.8}, Block::Pillar},
    {{1.6, 0, 5.2}, {2.2, kCeiling, 5.8}, Block::Pillar},
    {{-3.2, 0, 3.0}, {-2.4, 0.8, 3.8}, Block::Crate},
    {{-3.2, 0, 3.9}, {-2.5, 0.7, 4.6}, Block::Crate},
    {{-3.1, 0.8, 3.1}, {-2.5, 1.4, 3.7}, Block::Crate},
    {{2.2, 0, 3.0}, {3.2, 1.0, 4.0}, Block::Crate},
    {{2.5, 1.0, 3.2}, {3.1, 1.6, 3.8}, Block::Crate},
};
constexpr double kPoolX0 = -1.2, kPoolX1 = 1.2, kPoolZ0 = 2.8, kPoolZ1 = 8.6;
// The ceiling code tests lamps by z alone and takes x as 0. They hang 0.1 below the ceiling, so no
// lit point coincides with one and lighting never divides by zero.
constexpr V3 kLamps[] = {{0, 2.6, 2.2}, {0, 2.6, 5.5}, {0, 2.6, 8.8}, {0, 2.6, 11.8}};

enum class Surface { Floor, Ceiling, LeftWall, RightWall, BackWall, Solid };
// solid is set only for Surface::Solid, and points into kSolids. With nothing ahead t would stay
// infinite, but the rays cast here all have a positive z and so meet at least the back wall.
struct Hit {
  double t = std::numeric_limits<double>::infinity();
  Surface surface = Surface::BackWall;
  V3 normal;
  const Solid* solid = nullptr;
};

Hit trace(V3 o, V3 d) {
  Hit h;
  auto consider = [&](double t, Surface s, V3 n, const Solid* solid = nullptr) {
    // The lower bound keeps a mirrored ray from hitting the surface it starts on. The strict
    // comparison lets the first candidate win a tie.
    if (t > 1e-6 && t < h.t) h = {t, s, n, solid};
  };
  if (d.y < 0) consider((kFloor - o.y) / d.y, Surface::Floor, {0, 1, 0});
  if (d.y > 0) consider((kCeiling - o.y) / d.y, Surface::Ceiling, {0, -1, 0});
  if (d.x < 0) consider((kLeft - o.x) / d.x, Surface::LeftWall, {1, 0, 0});
  if (d.x > 0) consider((kRight - o.x) / d.x, Surface::RightWall, {-1, 0, 0});
  if (d.z > 0) consider((kBack - o.z) / d.z, Surface::BackWall, {0, 0, -1});
  for (const Solid& s : kSolids) {
    // Slabs: the ray enters the block where it has entered all three.
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    V3 normal;
    const double o3[] = {o.x, o.y, o.z}, d3[] = {d.x, d.y, d.z};
    const double lo[] = {s.lo.x, s.lo.y, s.lo.z}, hi[] = {s.hi.x, s.hi.y, s.hi.z};
    bool missed = false;
    for (int a = 0; a < 3 && !missed; ++a) {
      // A ray parallel to a slab would divide by zero. It misses if it starts outside the slab;
      // otherwise that axis sets no limit.
      if (d3[a] == 0) {
        missed = o3[a] < lo[a] || o3[a] > hi[a];
        continue;
      }
      double t0 = (lo[a] - o3[a]) / d3[a], t1 = (hi[a] - o3[a]) / d3[a];
      if (t0 > t1) std::swap(t0, t1);
      // The last slab entered decides the face that is hit. From (0.5, 1.15, 0) along (0.25, 0,
      // 1), the right pillar's x slab spans t 4.4 to 6.8 and its z slab 5.2 to 5.8, so the ray
      // enters at 5.2 through the face with normal (0, 0, -1).
      if (t0 > enter) {
        enter = t0;
        normal = {};
        const double n = d3[a] > 0 ? -1.0 : 1.0;
        (a == 0 ? normal.x : a == 1 ? normal.y : normal.z) = n;
      }
      leave = std::min(leave, t1);
    }
    if (!missed && enter < leave && enter > 0) consider(enter, Surface::Solid, normal, &s);
  }
  return h;
}

Rgb bricks(double s, double t, std::uint32_t seed) {
  const double rowH = 0.22, brickW = 0.55;
  const long row = cell(t / rowH);
  // Odd rows move by half a brick. With s = 1.0 and t = 0.3, row is 1, shifted is 2.32 and col is
  // 2.
  const double shifted = s / brickW + (row % 2 ? 0.5 : 0.0);
  const long col = cell(shifted);
  const bool mortar = frac(shifted) < 0.05 || frac(t / rowH) < 0.1;
  const double tint = grain(static_cast<std::uint32_t>(col), static_cast<std::uint32_t>(row), seed);
  return mortar ? Rgb{78, 72, 66} : Rgb{128 + 30 * tint, 74 + 14 * tint, 54 + 8 * tint};
}

bool inPool(V3 p) {
  return p.x > kPoolX0 && p.x < kPoolX1 && p.z > kPoolZ0 && p.z < kPoolZ1;
}

// The lamps' light on a surface, with a little ambient light.
double lighting(V3 p, V3 n) {
  double sum = 0.26;
  for (const V3& lamp : kLamps) {
    const V3 l = lamp - p;
    const double d2 = dot(l, l);
    // l is not unit length, so dividing by its length leaves the cosine of the angle; surfaces
    // facing away get nothing. Blocks cast no shadows, since nothing is traced towards the lamp.
    const double lambert = std::max(0.0, dot(n, l)) / std::sqrt(d2);
    sum += 1.6 * lambert / (1.0 + 0.22 * d2);
  }
  return sum;
}

// Declared ahead because surfaceColour needs it for the water.
Rgb shade(V3 o, V3 d, bool reflected);

Rgb surfaceColour(V3 o, V3 d, const Hit& h, bool reflected) {
  const V3 p = o + d * h.t;
  Rgb c;
  switch (h.surface) {
    case Surface::Floor: {
      if (inPool(p) && !reflected) {
        // Water: the hall mirrored in a rippled surface over a dark blue
        // tiled bottom.
        V3 r{d.x + 0.02 * wave(p.z * 1.7 + p.x * 0.6), -d.y, d.z + 0.03 * wave(p.x * 2.3)};
        // The flipped y sends this ray upwards, and passing true limits mirroring to one bounce.
        // The inner call fogs the path from the water, the outer one the path to the eye.
        const Rgb mirrored = shade(p, normalised(r), true);
        const bool grout = frac(p.x / 0.4) < 0.06 || frac(p.z / 0.4) < 0.06;
        const Rgb bottom = grout ? Rgb{10, 40, 60} : Rgb{20, 70, 100};
        return mix(scale(bottom, lighting(p, h.normal)), mirrored, 0.55);
      }
      const double rim = std::min({std::abs(p.x - kPoolX0), std::abs(p.x - kPoolX1),
                                   std::abs(p.z - kPoolZ0), std::abs(p.z - kPoolZ1)});
      // rim measures to the pool's edge lines, which run on without end. At x = -1.3, z = 10 it is
      // 0.1, yet the point is plain tile because nearPool is false.
      const bool nearPool =
          p.x > kPoolX0 - 0.2 && p.x < kPoolX1 + 0.2 && p.z > kPoolZ0 - 0.2 && p.z < kPoolZ1 + 0.2;
      if (nearPool && rim < 0.2) {
        c = {150, 146, 132};
      } else {
        const long tx = cell(p.x / 0.6), tz = cell(p.z / 0.6);
        const bool grout = frac(p.x / 0.6) < 0.04 || frac(p.z / 0.6) < 0.04;
        c = (tx + tz) % 2 ? Rgb{84, 86, 96} : Rgb{66, 68, 78};
        if (grout) c = {40, 40, 46};
      }
      // The offset keeps the cell positive: x reaches -3.2, or cell -96.
      c = scale(c, 1.0 + 0.2 * grain(static_cast<std::uint32_t>(cell(p.x * 30) + 1000),
                                     static_cast<std::uint32_t>(cell(p.z * 30)), 4));
      break;
    }
    case Surface::Ceiling: {
      for (const V3& lamp : kLamps)
        if (std::abs(p.x) < 0.3 && std::abs(p.z - lamp.z) < 0.3) return {255, 246, 214};
      c = {58, 60, 68};
      if (frac(p.z / 1.1) < 0.04 || frac(p.x / 1.1) < 0.04) c = {36, 36, 42};
      // The lamps light the panels round them.
      for (const V3& lamp : kLamps) {
        const double dx = std::max(0.0, std::abs(p.x) - 0.3),
                     dz = std::max(0.0, std::abs(p.z - lamp.z) - 0.3);
        c = add(c, scale(Rgb{120, 112, 90}, 1 / (1 + 12 * (dx * dx + dz * dz))));
      }
      // Light thrown back by the floor.
      return scale(c, lighting(p, h.normal) + 0.5 * lighting({p.x, 0, p.z}, {0, 1, 0}) * 0.4);
    }
    case Surface::LeftWall:
    case Surface::RightWall: {
      if (p.y > 2.0) {
        c = p.y < 2.08 ? Rgb{150, 130, 60} : Rgb{92, 94, 102};
      } else {
        c = bricks(p.z, p.y, h.surface == Surface::LeftWall ? 1 : 2);
        if (p.y < 0.14) c = {60, 62, 70};
      }
      break;
    }
    case Surface::BackWall: {
      const bool door = std::abs(p.x) < 0.7 && p.y < 1.8;
      const bool frame = std::abs(p.x) < 0.86 && p.y < 1.96 && !door;
      if (door) {
        const bool seam = std::abs(p.x) < 0.02;
        const bool rib = frac(p.y / 0.22) < 0.12;
        c = seam ? Rgb{30, 34, 40} : rib ? Rgb{70, 92, 120} : Rgb{96, 122, 156};
      } else if (frame) {
        c = frac((p.x + p.y) / 0.2) < 0.5 ? Rgb{230, 190, 20} : Rgb{30, 30, 30};
      } else {
        c = bricks(p.x + 3.2, p.y, 5);
      }
      // Returning here skips the lighting, so the lamp glows by itself; shade still fogs it.
      if (std::abs(p.x) < 0.12 && p.y > 2.08 && p.y < 2.22) return {255, 60, 40};
      break;
    }
    case Surface::Solid: {
      if (h.solid->kind == Block::Pillar) {
        c = p.y < 0.2 ? Rgb{60, 62, 70} : Rgb{112, 110, 104};
        if (frac(p.y / 0.45) < 0.05) c = {70, 68, 64};
        c = scale(c, 1.0 + 0.2 * grain(static_cast<std::uint32_t>(cell((p.x + p.z) * 40)),
                                       static_cast<std::uint32_t>(cell(p.y * 40)), 6));
      } else {
        // A wooden crate: planks in a frame, a brace across each face.
        const V3 lo = h.solid->lo, hi = h.solid->hi;
        const bool side = h.normal.x != 0, top = h.normal.y != 0;
        // s0 and t0 run from 0 to 1 across whichever face was hit. On the front of the crate from
        // (2.2, 0, 3.0) to (3.2, 1.0, 4.0), the point (2.45, 0.41) gives 0.25 and 0.41: outside
        // frame and brace, with plank at 0.05, so it is a dark gap.
        const double s0 = side ? (p.z - lo.z) / (hi.z - lo.z) : (p.x - lo.x) / (hi.x - lo.x);
        const double t0 = top ? (p.z - lo.z) / (hi.z - lo.z) : (p.y - lo.y) / (hi.y - lo.y);
        const bool frame = s0 < 0.1 || s0 > 0.9 || t0 < 0.1 || t0 > 0.9;
        const bool brace = std::abs(s0 - t0) < 0.07;
        const double plank = frac(t0 * 5);
        c = frame || brace ? Rgb{150, 104, 52} : Rgb{120, 80, 40};
        if (!frame && !brace && plank < 0.08) c = {70, 46, 24};
        c = scale(c, 1.0 + 0.25 * grain(static_cast<std::uint32_t>(cell(s0 * 60)),
                                        static_cast<std::uint32_t>(cell(t0 * 12)), 7));
      }
      break;
    }
  }
  return scale(c, lighting(p, h.normal));
}

Rgb shade(V3 o, V3 d, bool reflected) {
  const Hit h = trace(o, d);
  const Rgb c = surfaceColour(o, d, h, reflected);
  // At distance 5 about 77% of the colour remains, at 13 about 33%.
  const double fog = 1.0 / (1.0 + 0.012 * h.t * h.t);
  return mix({8, 8, 14}, c, fog);
}

}  // namespace

Image videoStill(const Font& small) {
  const int W = 320, H = 267, stillH = 241;
  Image img(W, H, {192, 192, 192});
  const V3 eye{0.5, 1.15, 0};
  const int n = 3;
  const int viewW = W - 2, viewH = stillH - 2;
  const double half = viewW / 2.0;
  for (int py = 0; py < viewH; ++py)
    for (int px = 0; px < viewW; ++px) {
      Rgb sum;
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) {
          const double u = (px + (sx + 0.5) / n - half) / half;
          // Dividing by half the width here too keeps the proportions square. The 0.02 taken off
          // below tilts the view slightly down.
          const double v = -(py + (sy + 0.5) / n - viewH * 0.5) / half;
          sum = add(sum, shade(eye, normalised({u, v - 0.02, 1}), false));
        }
      img.set(1 + px, 1 + py, scale(sum, 1.0 / (n * n)));
    }
  for (int x = 0; x < W; ++x) {
    img.set(x, 0, {});
    img.set(x, stillH - 1, {});
    img.set(x, H - 1, {});
  }
  // The side lines stop with the still, leaving the caption bar open at both ends.
  for (int y = 0; y < stillH; ++y) {
    img.set(0, y, {});
    img.set(W - 1, y, {});
  }
  const Mask caption = small.render(ui::cp1250("trelkin.avi"), false);
  // Rows 241 to 265 are free for the caption; one 11 pixels high starts at 241 + 14 / 2 = 248.
  drawText(img, caption, 6, stillH + (H - 1 - stillH - caption.h) / 2, {0, 0, 0});
  return img;
}

}  // namespace gen
