// Writes the program's window icon (window.ico) and main picture (main.bmp).
//
//   make-assets OUTPUT_DIR FONT_FILE
//
// The output depends on nothing but this source and the font file: no clock,
// no random source, and only arithmetic that IEEE rounding fixes (no libm
// transcendentals), so the committed files can be checked byte for byte.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/description.h"

namespace {

// ---------------------------------------------------------------- pixels

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(Rgb c, double k) {
  return {c.r * k, c.g * k, c.b * k};
}
Rgb add(Rgb a, Rgb b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}

std::uint8_t channel(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

class Image {
 public:
  Image(int width, int height, Rgb fill = {}) : w_(width), h_(height), px_(width * height, fill) {}
  int width() const { return w_; }
  int height() const { return h_; }
  Rgb at(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }
  void set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<std::size_t>(y) * w_ + x] = c;
  }
  void blend(int x, int y, Rgb c, double alpha) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) set(x, y, mix(at(x, y), c, alpha));
  }
  void fill(int x0, int y0, int w, int h, Rgb c) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) set(x, y, c);
  }

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

// Deterministic grain for textures.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed = 0) {
  std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
double grain(std::uint32_t x, std::uint32_t y, std::uint32_t seed = 0) {
  return (hash(x, y, seed) & 0xFFFF) / 65535.0 - 0.5;
}

// Integer floor of a double; texture cells are found with it.
long cell(double v) {
  return static_cast<long>(std::floor(v));
}
double frac(double v) {
  return v - std::floor(v);
}

void line(Image& img, int x0, int y0, int x1, int y1, Rgb c, double alpha = 1.0, int dash = 0) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy, step = 0;
  for (;;) {
    if (dash == 0 || (step / dash) % 2 == 0) img.blend(x0, y0, c, alpha);
    ++step;
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// ---------------------------------------------------------------- text

// A one-bit image: glyph coverage.
struct Mask {
  int w = 0, h = 0;
  std::vector<std::uint8_t> bits;
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h && bits[static_cast<std::size_t>(y) * w + x];
  }
};

struct FreeTypeLibrary {
  FT_Library lib = nullptr;
  FreeTypeLibrary() {
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
  }
  ~FreeTypeLibrary() { FT_Done_FreeType(lib); }
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
};

class Font {
 public:
  Font(FT_Library lib, const std::string& path, int faceIndex) {
    if (FT_New_Face(lib, path.c_str(), faceIndex, &face_) != 0 || face_->num_charmaps < 1)
      throw std::runtime_error("cannot read face " + std::to_string(faceIndex) + " of " + path);
    FT_Set_Charmap(face_, face_->charmaps[0]);
  }
  ~Font() { FT_Done_Face(face_); }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The text's glyphs, side by side on one line; `bold` widens every stroke
  // by a pixel, as the window system does for bold bitmap faces.
  Mask render(std::string_view cp1250Text, bool bold) const {
    struct Placed {
      int x;
      std::vector<std::uint8_t> bits;
      int w, rows;
    };
    std::vector<Placed> glyphs;
    int x = 0, height = 0;
    for (unsigned char ch : cp1250Text) {
      if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, ch), FT_LOAD_RENDER) != 0)
        throw std::runtime_error("glyph missing from the font");
      const FT_Bitmap& bm = face_->glyph->bitmap;
      Placed p{x, {}, static_cast<int>(bm.width), static_cast<int>(bm.rows)};
      for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.w; ++c)
          p.bits.push_back((bm.buffer[r * bm.pitch + c / 8] >> (7 - c % 8)) & 1);
      glyphs.push_back(std::move(p));
      x += static_cast<int>(face_->glyph->advance.x >> 6);
      height = std::max(height, static_cast<int>(bm.rows));
    }
    Mask m;
    m.w = x + (bold ? 1 : 0);
    m.h = height;
    m.bits.assign(static_cast<std::size_t>(m.w) * m.h, 0);
    for (const Placed& g : glyphs)
      for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.w; ++c)
          if (g.bits[r * g.w + c])
            for (int b = 0; b <= (bold ? 1 : 0); ++b)
              if (g.x + c + b < m.w) m.bits[r * m.w + g.x + c + b] = 1;
    return m;
  }

 private:
  FT_Face face_ = nullptr;
};

// Enlarges by three, rounding the stair steps of diagonals (the Scale3x rule),
// so a large title keeps the font's shapes without looking blocky.
Mask scale3x(const Mask& s) {
  Mask d;
  d.w = s.w * 3;
  d.h = s.h * 3;
  d.bits.assign(static_cast<std::size_t>(d.w) * d.h, 0);
  for (int y = 0; y < s.h; ++y) {
    for (int x = 0; x < s.w; ++x) {
      const bool A = s.at(x - 1, y - 1), B = s.at(x, y - 1), C = s.at(x + 1, y - 1);
      const bool D = s.at(x - 1, y), E = s.at(x, y), F = s.at(x + 1, y);
      const bool G = s.at(x - 1, y + 1), H = s.at(x, y + 1), I = s.at(x + 1, y + 1);
      std::array<bool, 9> o{E, E, E, E, E, E, E, E, E};
      if (B != H && D != F) {
        o[0] = D == B ? D : E;
        o[1] = (D == B && E != C) || (B == F && E != A) ? B : E;
        o[2] = B == F ? F : E;
        o[3] = (D == B && E != G) || (D == H && E != A) ? D : E;
        o[5] = (B == F && E != I) || (H == F && E != C) ? F : E;
        o[6] = D == H ? D : E;
        o[7] = (D == H && E != I) || (H == F && E != G) ? H : E;
        o[8] = H == F ? F : E;
      }
      for (int i = 0; i < 9; ++i)
        d.bits[static_cast<std::size_t>(y * 3 + i / 3) * d.w + x * 3 + i % 3] = o[i];
    }
  }
  return d;
}

// Whether any set pixel lies within `radius` (a round pen) of (x, y).
bool near(const Mask& m, int x, int y, int radius) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius + radius && m.at(x + dx, y + dy)) return true;
  return false;
}

void drawText(Image& img, const Mask& m, int left, int top, Rgb colour) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) img.set(left + x, top + y, colour);
}

// ---------------------------------------------------------------- the title

void drawTitle(Image& img, const Mask& text, int left, int top) {
  const int pad = 6;
  // Soft drop shadow, then a dark outline, then the lettering itself: a warm
  // gradient with a light top edge on every stroke.
  for (int y = -pad; y < text.h + pad; ++y) {
    for (int x = -pad; x < text.w + pad; ++x) {
      int hits = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) hits += text.at(x - 4 + dx, y - 5 + dy);
      if (hits > 0) img.blend(left + x, top + y, {0, 0, 0}, 0.7 * hits / 25.0);
    }
  }
  for (int y = -pad; y < text.h + pad; ++y)
    for (int x = -pad; x < text.w + pad; ++x)
      if (!text.at(x, y) && near(text, x, y, 2)) img.set(left + x, top + y, {34, 16, 4});
  const Rgb topColour{255, 244, 150}, midColour{255, 200, 40}, bottomColour{214, 96, 16};
  int firstRow = text.h, lastRow = 0;
  for (int y = 0; y < text.h; ++y)
    for (int x = 0; x < text.w; ++x)
      if (text.at(x, y)) {
        firstRow = std::min(firstRow, y);
        lastRow = std::max(lastRow, y);
      }
  for (int y = 0; y < text.h; ++y) {
    const double t = std::clamp((y - firstRow) / double(std::max(1, lastRow - firstRow)), 0.0, 1.0);
    const Rgb base = t < 0.45 ? mix(topColour, midColour, t / 0.45)
                              : mix(midColour, bottomColour, (t - 0.45) / 0.55);
    for (int x = 0; x < text.w; ++x) {
      if (!text.at(x, y)) continue;
      Rgb c = base;
      if (!text.at(x, y - 1) || !text.at(x, y - 2)) c = mix(c, {255, 255, 230}, 0.6);
      if (!text.at(x, y + 1)) c = mix(c, {120, 50, 8}, 0.5);
      img.set(left + x, top + y, c);
    }
  }
}

// ---------------------------------------------------------------- panels

struct Box {
  int x, y, w, h;
};

// An editor's view window: a raised grey frame, a caption strip, and a sunken
// area inside it; returns the inner area.
Box drawPanel(Image& img, Box b, const Mask& caption) {
  const Rgb face{176, 178, 186}, light{236, 238, 244}, shadow{96, 98, 108}, dark{24, 24, 30};
  img.fill(b.x, b.y, b.w, b.h, face);
  for (int i = 0; i < b.w; ++i) {
    img.set(b.x + i, b.y, light);
    img.set(b.x + i, b.y + b.h - 1, dark);
    img.set(b.x + i, b.y + b.h - 2, shadow);
  }
  for (int i = 0; i < b.h; ++i) {
    img.set(b.x, b.y + i, light);
    img.set(b.x + b.w - 1, b.y + i, dark);
    img.set(b.x + b.w - 2, b.y + i, shadow);
  }
  const int capH = 18;
  const Rgb capLeft{0, 0, 128}, capRight{24, 120, 200};
  for (int x = 3; x < b.w - 3; ++x) {
    const Rgb c = mix(capLeft, capRight, (x - 3) / double(b.w - 7));
    img.fill(b.x + x, b.y + 3, 1, capH, c);
  }
  drawText(img, caption, b.x + 8, b.y + 3 + (capH - 13) / 2 + 1, {255, 255, 255});
  const Box in{b.x + 5, b.y + 3 + capH + 3, b.w - 10, b.h - capH - 11};
  for (int i = -1; i <= in.w; ++i) {
    img.set(in.x + i, in.y - 1, shadow);
    img.set(in.x + i, in.y + in.h, light);
  }
  for (int i = -1; i <= in.h; ++i) {
    img.set(in.x - 1, in.y + i, shadow);
    img.set(in.x + in.w, in.y + i, light);
  }
  return in;
}

// ---------------------------------------------------------------- 2D map

struct Pt {
  int x, y;
};

void drawMap(Image& img, Box v) {
  // Drawn on its own sheet, so nothing reaches past the view's edges.
  Image map(v.w, v.h, {6, 8, 20});
  const int ox = 10, oy = 4;  // centres the plan in the view
  for (int x = 0; x < v.w; ++x)
    for (int y = 0; y < v.h; ++y) {
      const int gx = x - ox + 64, gy = y - oy + 64;
      if (gx % 64 == 8 || gy % 64 == 8)
        map.set(x, y, {34, 44, 92});
      else if (gx % 16 == 8 || gy % 16 == 8)
        map.set(x, y, {18, 24, 52});
    }

  const Rgb wall{232, 232, 232}, joined{236, 40, 40}, vertex{255, 255, 255};
  struct Edge {
    Pt a, b;
    bool isJoined;
  };
  // A room at the top, a door and a corridor leading down from it into a
  // hall, an alcove off the hall and a pillar standing in it. Every corner
  // lies on the grid.
  std::vector<Edge> edges;
  auto poly = [&](std::vector<Pt> pts, std::vector<int> joinedEdges) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const bool j = std::find(joinedEdges.begin(), joinedEdges.end(), static_cast<int>(i)) !=
                     joinedEdges.end();
      const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
      edges.push_back({{a.x + ox, a.y + oy}, {b.x + ox, b.y + oy}, j});
    }
  };
  poly({{88, 24}, {200, 24}, {248, 56}, {248, 72}, {168, 72}, {120, 72}, {40, 72}, {40, 56}}, {4});
  poly({{120, 72}, {168, 72}, {168, 88}, {120, 88}}, {0, 2});
  poly({{120, 88}, {168, 88}, {168, 184}, {120, 184}}, {0, 2});
  poly({{24, 184},
        {120, 184},
        {168, 184},
        {264, 184},
        {264, 248},
        {232, 280},
        {56, 280},
        {24, 248},
        {24, 232},
        {24, 200}},
       {1, 8});
  poly({{24, 200}, {24, 232}, {8, 232}, {8, 200}}, {0});
  poly({{200, 216}, {232, 216}, {232, 232}, {200, 232}}, {});

  // The door sector is selected: the editor marks it with a light hatching.
  for (int y = 73; y < 88; ++y)
    for (int x = 121; x < 168; ++x)
      if ((x + y) % 6 == 0) map.blend(x + ox, y + oy, {255, 0, 255}, 0.55);

  // The player in the hall, looking up the corridor, and what it sees.
  const Pt eye{144 + ox, 252 + oy};
  line(map, eye.x, eye.y, eye.x - 60, eye.y - 216, {255, 220, 90}, 0.5, 3);
  line(map, eye.x, eye.y, eye.x + 60, eye.y - 216, {255, 220, 90}, 0.5, 3);

  for (const Edge& e : edges)
    if (!e.isJoined) line(map, e.a.x, e.a.y, e.b.x, e.b.y, wall);
  for (const Edge& e : edges)
    if (e.isJoined) line(map, e.a.x, e.a.y, e.b.x, e.b.y, joined);
  for (const Edge& e : edges)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) map.set(e.a.x + dx, e.a.y + dy, vertex);

  // Sprites: small rings with a tick for their facing.
  auto sprite = [&](int x, int y, Rgb c) {
    x += ox;
    y += oy;
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) {
        const int d = dx * dx + dy * dy;
        if (d >= 10 && d <= 18) map.set(x + dx, y + dy, c);
      }
    line(map, x, y, x, y - 7, c);
  };
  sprite(72, 48, {0, 220, 220});
  sprite(216, 48, {0, 220, 220});
  sprite(56, 256, {0, 220, 220});
  sprite(144, 136, {255, 255, 0});

  for (int dy = 0; dy <= 12; ++dy)
    for (int dx = -dy / 2; dx <= dy / 2; ++dx) map.set(eye.x + dx, eye.y - 6 + dy, {255, 255, 255});
  map.fill(eye.x - 1, eye.y + 6, 3, 6, {255, 255, 255});

  for (int y = 0; y < v.h; ++y)
    for (int x = 0; x < v.w; ++x) img.set(v.x + x, v.y + y, map.at(x, y));
}

// ---------------------------------------------------------------- 3D view

// A corridor seen from inside: brick walls, tiled floor, lamps in the
// ceiling and a door at its end, found by casting a ray per sample.
Rgb corridorSample(double u, double v) {
  const double halfWidth = 1.0, floorY = -0.8, ceilY = 0.95, endZ = 7.0;
  double z = endZ;
  enum { End, Left, Right, Floor, Ceiling } surface = End;
  if (u < 0 && -halfWidth / u < z) z = -halfWidth / u, surface = Left;
  if (u > 0 && halfWidth / u < z) z = halfWidth / u, surface = Right;
  if (v < 0 && floorY / v < z) z = floorY / v, surface = Floor;
  if (v > 0 && ceilY / v < z) z = ceilY / v, surface = Ceiling;
  const double x = u * z, y = v * z;

  // Lamps every 2.5 units light the floor and walls around them.
  const double lampPhase = frac((z + 0.6) / 2.5);
  const double nearLamp = 1.0 - std::abs(lampPhase - 0.5) * 2.0;
  const double fog = 1.0 / (1.0 + 0.16 * z + 0.015 * z * z);
  double light = (0.55 + 0.5 * nearLamp * nearLamp) * fog;

  Rgb c;
  auto bricks = [&](double s, double t, std::uint32_t seed) {
    const double rowH = 0.22, brickW = 0.55;
    const long row = cell(t / rowH);
    const double shifted = s / brickW + (row % 2 ? 0.5 : 0.0);
    const long col = cell(shifted);
    const double fs = frac(shifted), ft = frac(t / rowH);
    const bool mortar = fs < 0.05 || ft < 0.1;
    const double tint =
        grain(static_cast<std::uint32_t>(col), static_cast<std::uint32_t>(row), seed);
    const Rgb brick{128 + 30 * tint, 74 + 14 * tint, 54 + 8 * tint};
    return mortar ? Rgb{78, 72, 66} : brick;
  };
  switch (surface) {
    case Left:
    case Right: {
      if (y > 0.5) {
        c = {92, 94, 102};  // concrete band under the ceiling
        if (y < 0.56) c = {150, 130, 60};
      } else {
        c = bricks(z, y - floorY, surface == Left ? 1 : 2);
        if (y < floorY + 0.12) c = {60, 62, 70};  // skirting
      }
      c = scale(c, 1.0 + 0.25 * grain(static_cast<std::uint32_t>(cell(z * 40)),
                                      static_cast<std::uint32_t>(cell(y * 40)), 3));
      if (surface == Right) light *= 0.85;
      break;
    }
    case Floor: {
      const long tx = cell(x / 0.5), tz = cell(z / 0.5);
      const bool grout = frac(x / 0.5) < 0.04 || frac(z / 0.5) < 0.04;
      c = (tx + tz) % 2 ? Rgb{84, 86, 96} : Rgb{66, 68, 78};
      if (grout) c = {40, 40, 46};
      c = scale(c, 1.0 + 0.2 * grain(static_cast<std::uint32_t>(cell(x * 30) + 1000),
                                     static_cast<std::uint32_t>(cell(z * 30)), 4));
      break;
    }
    case Ceiling: {
      c = {58, 60, 68};
      if (frac(z / 1.25) < 0.04 || std::abs(x) > 0.96) c = {36, 36, 42};
      const bool lamp =
          std::abs(x) < 0.2 && frac((z + 0.6) / 2.5) > 0.38 && frac((z + 0.6) / 2.5) < 0.62;
      if (lamp) return add(scale(Rgb{255, 246, 214}, 0.35 + 0.65 * fog), {0, 0, 0});
      break;
    }
    case End: {
      const bool door = std::abs(x) < 0.5 && y < 0.45;
      const bool frame = std::abs(x) < 0.62 && y < 0.57 && !door;
      if (door) {
        const bool seam = std::abs(x) < 0.015;
        const bool rib = frac((y - floorY) / 0.18) < 0.12;
        c = seam ? Rgb{30, 34, 40} : rib ? Rgb{70, 92, 120} : Rgb{96, 122, 156};
      } else if (frame) {
        // Warning stripes round the door.
        const bool stripe = frac((x + y) / 0.16) < 0.5;
        c = stripe ? Rgb{230, 190, 20} : Rgb{30, 30, 30};
      } else {
        c = bricks(x + 3, y - floorY, 5);
      }
      if (std::abs(x) < 0.1 && y > 0.64 && y < 0.76)
        return {255, 60, 40};  // the lamp over the door
      light = 0.9 * fog + 0.1;
      break;
    }
  }
  return scale(c, light);
}

void drawCorridor(Image& img, Box v) {
  const int n = 3;  // samples a side
  const double half = v.w / 2.0;
  for (int py = 0; py < v.h; ++py) {
    for (int px = 0; px < v.w; ++px) {
      Rgb sum;
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) {
          const double u = (px + (sx + 0.5) / n - half) / half;
          const double vv = -(py + (sy + 0.5) / n - v.h * 0.46) / half;
          sum = add(sum, corridorSample(u, vv));
        }
      img.set(v.x + px, v.y + py, scale(sum, 1.0 / (n * n)));
    }
  }
}

// ---------------------------------------------------------------- main picture

Image mainPicture(const Font& small, const Font& large) {
  const int W = 640, H = 480;
  Image img(W, H);
  // Night-blue backdrop, darker towards the bottom and the edges.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double t = y / double(H - 1);
      Rgb c = mix({24, 30, 62}, {6, 8, 20}, t);
      const double dx = (x - 319.0) / 420.0, dy = (y - 160.0) / 420.0;
      c = scale(c, 1.0 - 0.35 * std::min(1.0, dx * dx + dy * dy));
      img.set(x, y, c);
    }

  const Mask title = scale3x(large.render(ui::cp1250("Návod k BUILDu MORVAX"), true));
  drawTitle(img, title, (638 - title.w) / 2, 8);

  const Mask subtitle = large.render(ui::cp1250("BUILD a EDITART krok za krokem"), false);
  const int subLeft = (638 - subtitle.w) / 2, subTop = 64;
  drawText(img, subtitle, subLeft + 1, subTop + 1, {0, 0, 0});
  drawText(img, subtitle, subLeft, subTop, {200, 212, 255});
  for (int x = 40; x < 598; ++x) {
    const double edge = std::min(1.0, std::min(x - 40, 597 - x) / 120.0);
    if (x < subLeft - 12 || x > subLeft + subtitle.w + 12) {
      img.blend(x, subTop + 9, {120, 140, 220}, 0.6 * edge);
    }
  }

  const Box mapBox{12, 94, 302, 322};
  const Box viewBox{326, 94, 300, 322};
  drawMap(img, drawPanel(img, mapBox, small.render(ui::cp1250("Mapa"), true)));
  drawCorridor(img, drawPanel(img, viewBox, small.render(ui::cp1250("Pohled"), true)));

  const Mask topics =
      small.render(ui::cp1250("Stěny  •  Podlahy  •  Dveře  •  Okna  •  Zrcadla  •  Světla  •  "
                              "Voda  •  Teleporty"),
                   false);
  drawText(img, topics, 16 + 1, 438 + 1, {0, 0, 0});
  drawText(img, topics, 16, 438, {150, 160, 204});
  return img;
}

// ---------------------------------------------------------------- the icon

// A 16-colour icon image: palette indices and a mask (true: transparent).
struct IconImage {
  int size = 0;
  std::vector<std::uint8_t> index;
  std::vector<bool> transparent;
};

constexpr std::array<std::array<std::uint8_t, 3>, 16> kPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};
constexpr std::uint8_t kBlack = 0, kOlive = 3, kYellow = 11;

// The radiation symbol on a black disc: a hub and three blades of 60
// degrees each, two up and one down. Coordinates relative to the centre, in
// units of the disc's radius, y upwards.
enum class Paint { None, Disc, Symbol };
Paint symbolAt(double x, double y, double hub, double inner, double outer) {
  const double r2 = x * x + y * y;
  if (r2 > 1.0) return Paint::None;
  if (r2 <= hub * hub) return Paint::Symbol;
  if (r2 < inner * inner || r2 > outer * outer) return Paint::Disc;
  const double r = std::sqrt(r2), c30 = std::sqrt(3.0) / 2;
  const double blades[3][2] = {{c30, 0.5}, {-c30, 0.5}, {0.0, -1.0}};
  for (const auto& d : blades)
    if (x * d[0] + y * d[1] >= r * c30) return Paint::Symbol;
  return Paint::Disc;
}

IconImage icon(int size, double hub, double inner, double outer) {
  IconImage img;
  img.size = size;
  const int n = 8;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      int disc = 0, symbol = 0;
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) {
          const double x = ((px + (sx + 0.5) / n) - size / 2.0) / (size / 2.0);
          const double y = -((py + (sy + 0.5) / n) - size / 2.0) / (size / 2.0);
          const Paint p = symbolAt(x, y, hub, inner, outer);
          disc += p != Paint::None;
          symbol += p == Paint::Symbol;
        }
      const bool shown = disc * 2 >= n * n;
      const double f = disc ? symbol / double(disc) : 0.0;
      img.transparent.push_back(!shown);
      img.index.push_back(!shown ? kBlack : f >= 0.7 ? kYellow : f >= 0.3 ? kOlive : kBlack);
    }
  }
  return img;
}

// ---------------------------------------------------------------- file formats

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

void bitmapInfoHeader(std::vector<std::uint8_t>& out, int w, int h, int bits, std::uint32_t size) {
  put32(out, 40);
  put32(out, w);
  put32(out, h);
  put16(out, 1);
  put16(out, bits);
  put32(out, 0);  // no compression
  put32(out, size);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);  // palette: as many colours as the depth allows
  put32(out, 0);
}

std::vector<std::uint8_t> bmpFile(const Image& img) {
  const int rowBytes = (img.width() * 3 + 3) / 4 * 4;
  const std::uint32_t imageSize = rowBytes * img.height();
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  put32(out, 14 + 40 + imageSize);
  put32(out, 0);
  put32(out, 14 + 40);
  bitmapInfoHeader(out, img.width(), img.height(), 24, imageSize);
  for (int y = img.height() - 1; y >= 0; --y) {
    const std::size_t start = out.size();
    for (int x = 0; x < img.width(); ++x) {
      const Rgb c = img.at(x, y);
      out.push_back(channel(c.b));
      out.push_back(channel(c.g));
      out.push_back(channel(c.r));
    }
    out.resize(start + rowBytes, 0);
  }
  return out;
}

std::vector<std::uint8_t> iconEntryImage(const IconImage& img) {
  const int s = img.size;
  const int xorRow = (s * 4 / 8 + 3) / 4 * 4, andRow = (s / 8 + 3) / 4 * 4;
  std::vector<std::uint8_t> out;
  bitmapInfoHeader(out, s, 2 * s, 4, (xorRow + andRow) * s);
  for (const auto& c : kPalette) {
    out.push_back(c[2]);
    out.push_back(c[1]);
    out.push_back(c[0]);
    out.push_back(0);
  }
  for (int y = s - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(xorRow, 0);
    for (int x = 0; x < s; ++x) row[x / 2] |= img.index[y * s + x] << (x % 2 ? 0 : 4);
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = s - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(andRow, 0);
    for (int x = 0; x < s; ++x)
      if (img.transparent[y * s + x]) row[x / 8] |= 0x80 >> (x % 8);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::vector<std::uint8_t> icoFile(const std::vector<IconImage>& images) {
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);
  put16(out, images.size());
  std::vector<std::vector<std::uint8_t>> bodies;
  for (const IconImage& img : images) bodies.push_back(iconEntryImage(img));
  std::uint32_t offset = 6 + 16 * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    out.push_back(images[i].size);
    out.push_back(images[i].size);
    out.push_back(16);
    out.push_back(0);
    put16(out, 1);
    put16(out, 4);
    put32(out, bodies[i].size());
    put32(out, offset);
    offset += bodies[i].size();
  }
  for (const auto& b : bodies) out.insert(out.end(), b.begin(), b.end());
  return out;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make-assets OUTPUT_DIR FONT_FILE\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    FreeTypeLibrary ft;
    const Font small(ft.lib, argv[2], 0), large(ft.lib, argv[2], 1);
    writeFile(dir / "window.ico", icoFile({icon(32, 0.2, 0.3, 0.82), icon(16, 0.22, 0.36, 0.86)}));
    writeFile(dir / "main.bmp", bmpFile(mainPicture(small, large)));
  } catch (const std::exception& e) {
    std::cerr << "make-assets: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
