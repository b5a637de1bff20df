// Writes the program's pictures and icons:
//
//   make-assets OUTPUT_DIR FONT_FILE
//
// The output depends on nothing but these sources and the font file (see
// draw.h), so the committed files can be checked byte for byte.

#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "assets/generator/draw.h"
#include "assets/generator/page_pictures.h"
#include "ui/description.h"

namespace {

using namespace gen;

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

// What the map's marks mean, in a small table under the map: each mark as the
// map draws it, then its name. A legend, not a row of topics, so that nothing
// here looks like a link.
void drawMapLegend(Image& img, const Font& small, int left, int top) {
  const Rgb wall{232, 232, 232}, joined{236, 40, 40}, vertex{255, 255, 255};
  const int markW = 19, gap = 6, columnGap = 24, rowPitch = 15;
  auto edge = [&](int x, int y, Rgb c) {
    line(img, x, y + 6, x + markW - 1, y + 6, c);
    for (const int end : {x, x + markW - 1})
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) img.set(end + dx, y + 6 + dy, vertex);
  };
  auto selected = [&](int x, int y) {
    for (int dy = 1; dy < 12; ++dy)
      for (int dx = 0; dx < markW; ++dx)
        if ((x + dx + y + dy) % 6 == 0) img.blend(x + dx, y + dy, {255, 0, 255}, 0.55);
  };
  auto sprite = [&](int x, int y) {
    const int cx = x + markW / 2, cy = y + 8;
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) {
        const int d = dx * dx + dy * dy;
        if (d >= 10 && d <= 18) img.set(cx + dx, cy + dy, {0, 220, 220});
      }
    line(img, cx, cy, cx, cy - 7, {0, 220, 220});
  };
  auto player = [&](int x, int y) {
    const int cx = x + markW / 2;
    for (int dy = 0; dy <= 8; ++dy)
      for (int dx = -dy / 2; dx <= dy / 2; ++dx) img.set(cx + dx, y + 1 + dy, vertex);
    img.fill(cx - 1, y + 10, 3, 3, vertex);
  };
  auto view = [&](int x, int y) {
    line(img, x, y + 6, x + markW - 1, y + 6, {255, 220, 90}, 0.5, 3);
  };

  struct Entry {
    std::function<void(int, int)> mark;
    const char* name;
  };
  const Entry columns[2][3] = {
      {{[&](int x, int y) { edge(x, y, wall); }, "stěna"},
       {[&](int x, int y) { edge(x, y, joined); }, "společná stěna dvou sektorů"},
       {selected, "vybraný sektor"}},
      {{sprite, "sprite"}, {player, "hráč"}, {view, "zorné pole hráče"}},
  };
  int x = left;
  for (const auto& column : columns) {
    int width = 0;
    for (int row = 0; row < 3; ++row) {
      const Entry& e = column[row];
      const int y = top + row * rowPitch;
      e.mark(x, y);
      const Mask name = small.render(ui::cp1250(e.name), false);
      drawText(img, name, x + markW + gap + 1, y + 1, {0, 0, 0});
      drawText(img, name, x + markW + gap, y, {150, 160, 204});
      width = std::max(width, name.w);
    }
    x += markW + gap + width + columnGap;
  }
}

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

  drawMapLegend(img, small, 18, 422);
  return img;
}

// ---------------------------------------------------------------- the window icon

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
    // The 16-pixel image has proportions of its own, tuned for that size.
    const auto disc = [](int size) { return icon(size, 0.2, 0.3, 0.82); };
    writeFile(dir / "window.ico", icoFile({disc(32), icon(16, 0.22, 0.36, 0.86)}));
    // The same disc for the desktop's icon theme, drawn at each size its
    // launchers ask for rather than blown up from the window icon.
    std::filesystem::create_directories(dir / "desktop");
    std::vector<IconImage> themeIcons;
    for (const int size : {48, 64, 128, 256}) themeIcons.push_back(disc(size));
    writeFile(dir / "desktop" / "morvax-navod.ico", icoFile(themeIcons));
    writeFile(dir / "main.bmp", bmpFile(mainPicture(small, large)));
    writeFile(dir / "disc.ico", icoFile({discIcon(32), discIcon(16)}));
    writeFile(dir / "warning.bmp", bmp8File(warningPicture()));
    writeFile(dir / "author.bmp", bmpFile(authorPicture(large)));
    writeFile(dir / "video.bmp", bmpFile(videoStill(small)));
  } catch (const std::exception& e) {
    std::cerr << "make-assets: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
