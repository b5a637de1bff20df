/*
 * Draws lines, text, titles and panels into RGB images and encodes images as BMP or ICO bytes.
 * Text goes through stages: Font::render makes a one-bit mask from a FreeType face, scale2x or
 * scale3x can enlarge it, and drawText or drawTitle paints it. The encoders build a complete file
 * in memory, little-endian and with the bottom row first, for writeFile to store. A
 * FreeTypeLibrary has to outlive the fonts opened with it, because closing the library also
 * releases its faces.
 */
#include "assets/generator/draw.h"

#include <fstream>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace gen {

// The result depends on the arguments alone, so textures come out the same on each run. The
// products wrap modulo 2^32, which is well defined for unsigned values, and the shifts carry high
// bits down into the low ones that grain uses.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
// Maps the low 16 bits of the hash to -0.5 to 0.5, both ends included: 0 gives -0.5 and 65535
// gives 0.5.
double grain(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  return (hash(x, y, seed) & 0xFFFF) / 65535.0 - 0.5;
}

// Bresenham's algorithm in integers, for any direction and with both end points drawn. From (0,0)
// to (3,1) it visits (0,0), (1,0), (2,1) and (3,1). A dash of 2 draws two steps and skips two; 0
// means a solid line and is tested first, which also avoids dividing by it.
void line(Image& img, int x0, int y0, int x1, int y1, Rgb c, double alpha, int dash) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy, step = 0;
  for (;;) {
    if (dash == 0 || (step / dash) % 2 == 0) img.blend(x0, y0, c, alpha);
    ++step;
    if (x0 == x1 && y0 == y1) break;
    // Taken once, before `err` changes, so that both tests judge the same error and one step can
    // move diagonally.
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

FreeTypeLibrary::FreeTypeLibrary() {
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
}
FreeTypeLibrary::~FreeTypeLibrary() {
  FT_Done_FreeType(lib);
}

Font::Font(FT_Library lib, const std::string& path, int faceIndex) {
  // The face is looked at only after it opened, thanks to the order of the two conditions.
  if (FT_New_Face(lib, path.c_str(), faceIndex, &face_) != 0 || face_->num_charmaps < 1)
    throw std::runtime_error("cannot read face " + std::to_string(faceIndex) + " of " + path);
  FT_Set_Charmap(face_, face_->charmaps[0]);
}
Font::~Font() {
  FT_Done_Face(face_);
}

// Works in two passes, since the mask's size is known only after all glyphs are measured. The
// glyph bitmaps are set at the top of the mask and at the pen position, without FreeType's left
// and top offsets. Bold also sets the pixel to the right of each inked one, which is why the mask
// is then one column wider.
Mask Font::render(std::string_view cp1250Text, bool bold) const {
  struct Placed {
    int x;
    std::vector<std::uint8_t> bits;
    int w, rows;
  };
  std::vector<Placed> glyphs;
  int x = 0, height = 0;
  // The unsigned type matters for bytes from 0x80 up, which as plain char could turn negative and
  // miss the character map.
  for (unsigned char ch : cp1250Text) {
    if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, ch), FT_LOAD_RENDER) != 0)
      throw std::runtime_error("glyph missing from the font");
    const FT_Bitmap& bm = face_->glyph->bitmap;
    // The bits are copied out, one per element, because loading the next glyph overwrites the
    // slot's bitmap.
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
  // A glyph can be wider than its advance, so columns past the mask's right edge are dropped;
  // otherwise they would land at the start of the next row.
  for (const Placed& g : glyphs)
    for (int r = 0; r < g.rows; ++r)
      for (int c = 0; c < g.w; ++c)
        if (g.bits[r * g.w + c])
          for (int b = 0; b <= (bold ? 1 : 0); ++b)
            if (g.x + c + b < m.w) m.bits[r * m.w + g.x + c + b] = 1;
  return m;
}

// The Scale3x rule: each pixel E becomes a 3 by 3 block that copies it, except where its
// neighbours A to I, named row by row, form a corner. The reads go one cell past each edge, so
// Mask::at has to accept such coordinates.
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
      // For one-bit pixels this holds when exactly one vertical and one horizontal neighbour are
      // set, which marks a diagonal edge. Straight edges and solid areas fail it and stay as they
      // are. The middle cell, o[4], keeps E in either case.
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

// The same idea with four cells and only the direct neighbours. If E is empty, B and D are set and
// F and H are empty, only the top left quarter is filled, which smooths the inside of the step.
Mask scale2x(const Mask& s) {
  Mask d;
  d.w = s.w * 2;
  d.h = s.h * 2;
  d.bits.assign(static_cast<std::size_t>(d.w) * d.h, 0);
  for (int y = 0; y < s.h; ++y) {
    for (int x = 0; x < s.w; ++x) {
      const bool B = s.at(x, y - 1), D = s.at(x - 1, y), E = s.at(x, y), F = s.at(x + 1, y),
                 H = s.at(x, y + 1);
      std::array<bool, 4> o{E, E, E, E};
      if (B != H && D != F) {
        o[0] = D == B ? D : E;
        o[1] = B == F ? F : E;
        o[2] = D == H ? D : E;
        o[3] = H == F ? F : E;
      }
      for (int i = 0; i < 4; ++i)
        d.bits[static_cast<std::size_t>(y * 2 + i / 2) * d.w + x * 2 + i % 2] = o[i];
    }
  }
  return d;
}

bool near(const Mask& m, int x, int y, int radius) {
  // The limit of radius² + radius gives a rounder disc than radius² would: for radius 2 it is 6,
  // so an offset of (2,1), with 5, counts and (2,2), with 8, does not. The pixel itself counts
  // too.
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
      // Counts the inked cells in a 5 by 5 window, moved 4 left and 5 up so that the shadow falls
      // to the lower right. All 25 give an opacity of 0.7, five give 0.14.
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
  // The gradient spans the rows that hold ink, not the whole mask, so empty rows above or below do
  // not shift the colours.
  int firstRow = text.h, lastRow = 0;
  for (int y = 0; y < text.h; ++y)
    for (int x = 0; x < text.w; ++x)
      if (text.at(x, y)) {
        firstRow = std::min(firstRow, y);
        lastRow = std::max(lastRow, y);
      }
  for (int y = 0; y < text.h; ++y) {
    // With ink in rows 4 to 24, row 13 gives t = 0.45, where the two halves of the gradient meet.
    // The lower bound of 1 avoids a division by zero when the ink fills a single row or there is
    // none.
    const double t = std::clamp((y - firstRow) / double(std::max(1, lastRow - firstRow)), 0.0, 1.0);
    const Rgb base = t < 0.45 ? mix(topColour, midColour, t / 0.45)
                              : mix(midColour, bottomColour, (t - 0.45) / 0.55);
    for (int x = 0; x < text.w; ++x) {
      if (!text.at(x, y)) continue;
      Rgb c = base;
      // Lightens the top two rows of a stroke and darkens its last one; a stroke one row thick
      // gets both, in this order.
      if (!text.at(x, y - 1) || !text.at(x, y - 2)) c = mix(c, {255, 255, 230}, 0.6);
      if (!text.at(x, y + 1)) c = mix(c, {120, 50, 8}, 0.5);
      img.set(left + x, top + y, c);
    }
  }
}

// ---------------------------------------------------------------- panels

Box drawPanel(Image& img, Box b, const Mask& caption) {
  // Paints the panel from the back to the front: face, raised border, caption bar, caption, then a
  // sunken frame. The returned box is the area inside that frame, so a caller can fill all of it
  // without touching the border.
  const Rgb face{176, 178, 186}, light{236, 238, 244}, shadow{96, 98, 108}, dark{24, 24, 30};
  img.fill(b.x, b.y, b.w, b.h, face);
  for (int i = 0; i < b.w; ++i) {
    img.set(b.x + i, b.y, light);
    img.set(b.x + i, b.y + b.h - 1, dark);
    img.set(b.x + i, b.y + b.h - 2, shadow);
  }
  // Runs after the horizontal edges and so decides the shared corners: the bottom left one ends up
  // light and the top right one dark.
  for (int i = 0; i < b.h; ++i) {
    img.set(b.x, b.y + i, light);
    img.set(b.x + b.w - 1, b.y + i, dark);
    img.set(b.x + b.w - 2, b.y + i, shadow);
  }
  const int capH = 18;
  const Rgb capLeft{0, 0, 128}, capRight{24, 120, 200};
  for (int x = 3; x < b.w - 3; ++x) {
    // x - 3 runs from 0 to b.w - 7, so the last column gets exactly the right-hand colour. The
    // panel must be wider than 7 pixels for the divisor to be positive.
    const Rgb c = mix(capLeft, capRight, (x - 3) / double(b.w - 7));
    img.fill(b.x + x, b.y + 3, 1, capH, c);
  }
  drawText(img, caption, b.x + 8, b.y + 3 + (capH - 13) / 2 + 1, {255, 255, 255});
  // A 200 by 100 panel at (0,0) gives an inner box at (5,24) of 190 by 71. The frame lines lie one
  // pixel outside it.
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

// ---------------------------------------------------------------- file formats

namespace {

// Writes the low byte first whatever the machine's own order, and drops bits above the 16th.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

using Colour = std::array<int, 3>;

// Splits the colours (with their pixel counts) into at most `count` boxes,
// always the box spanning the widest range of one channel, at the median
// pixel along that channel; each box gives its mean colour.
std::vector<Colour> medianCut(std::vector<std::pair<Colour, int>> colours, std::size_t count) {
  // A half-open range of `colours`. The boxes divide the vector without gaps or overlaps, so
  // sorting within one leaves the others intact.
  struct Span {
    std::size_t begin, end;
  };
  std::vector<Span> boxes{{0, colours.size()}};
  // Returns the largest channel range and stores its channel in `axis`; on a tie the earlier
  // channel wins. A box with a single colour gives 0.
  auto widest = [&](const Span& b, int& axis) {
    int best = -1;
    for (int a = 0; a < 3; ++a) {
      int lo = 255, hi = 0;
      for (std::size_t i = b.begin; i < b.end; ++i) {
        lo = std::min(lo, colours[i].first[a]);
        hi = std::max(hi, colours[i].first[a]);
      }
      if (hi - lo > best) best = hi - lo, axis = a;
    }
    return best;
  };
  while (boxes.size() < count) {
    int bestRange = 0, bestAxis = 0;
    // Starts as an index no box has; it is still there after the search if no box has a range
    // above 0.
    std::size_t bestBox = boxes.size();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      int axis = 0;
      const int range = widest(boxes[i], axis);
      if (range > bestRange) bestRange = range, bestAxis = axis, bestBox = i;
    }
    if (bestBox == boxes.size()) break;  // every box holds one colour
    const Span b = boxes[bestBox];
    // Colours equal in the chosen channel are ordered by all three, which makes the sort, and so
    // the palette, the same on each run.
    std::sort(colours.begin() + b.begin, colours.begin() + b.end,
              [&](const auto& p, const auto& q) {
                return std::tie(p.first[bestAxis], p.first) < std::tie(q.first[bestAxis], q.first);
              });
    long total = 0, seen = 0;
    for (std::size_t i = b.begin; i < b.end; ++i) total += colours[i].second;
    std::size_t cut = b.begin + 1;
    // Stops before the last colour, so both halves keep at least one. Counts of 5, 1, 1, 1 cut
    // after the first colour; counts of 1, 1, 6 never reach half within the loop and cut before
    // the last.
    for (std::size_t i = b.begin; i + 1 < b.end; ++i) {
      seen += colours[i].second;
      cut = i + 1;
      if (2 * seen >= total) break;
    }
    boxes[bestBox] = {b.begin, cut};
    boxes.push_back({cut, b.end});
  }
  std::vector<Colour> palette;
  for (const Span& b : boxes) {
    std::array<long, 3> sum{};
    long n = 0;
    for (std::size_t i = b.begin; i < b.end; ++i) {
      for (int a = 0; a < 3; ++a)
        sum[a] += static_cast<long>(colours[i].first[a]) * colours[i].second;
      n += colours[i].second;
    }
    // Adding n / 2 rounds to the nearest integer: a sum of 7 over 2 pixels gives 4. The input must
    // hold at least one colour, or n would be zero.
    palette.push_back({static_cast<int>((sum[0] + n / 2) / n),
                       static_cast<int>((sum[1] + n / 2) / n),
                       static_cast<int>((sum[2] + n / 2) / n)});
  }
  return palette;
}

void bitmapInfoHeader(std::vector<std::uint8_t>& out, int w, int h, int bits, std::uint32_t size) {
  put32(out, 40);
  put32(out, w);
  // A positive height declares the rows to run from bottom to top, which is why the encoders count
  // y downwards.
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

std::vector<std::uint8_t> iconEntryImage(const IconImage& img) {
  const int s = img.size;
  // Bytes in a row, rounded up to a multiple of 4: size 32 gives 16 for the colours and 4 for the
  // mask, size 16 gives 8 and 4. The size should be a multiple of 8, since s / 8 drops a
  // remainder.
  const int xorRow = (s * 4 / 8 + 3) / 4 * 4, andRow = (s / 8 + 3) / 4 * 4;
  std::vector<std::uint8_t> out;
  // The height is doubled because an icon's header counts the colour rows and the mask rows
  // together.
  bitmapInfoHeader(out, s, 2 * s, 4, (xorRow + andRow) * s);
  // Palette entries are stored as blue, green, red and a zero byte.
  for (const auto& c : kPalette) {
    out.push_back(c[2]);
    out.push_back(c[1]);
    out.push_back(c[0]);
    out.push_back(0);
  }
  for (int y = s - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(xorRow, 0);
    // Two pixels share a byte, the left one in the high half: indices 7 and 12 give 0x7C. An index
    // above 15 would spill into its neighbour.
    for (int x = 0; x < s; ++x) row[x / 2] |= img.index[y * s + x] << (x % 2 ? 0 : 4);
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = s - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(andRow, 0);
    // A set bit means transparent, with the leftmost pixel in the top bit: x = 10 sets 0x20 in
    // byte 1.
    for (int x = 0; x < s; ++x)
      if (img.transparent[y * s + x]) row[x / 8] |= 0x80 >> (x % 8);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> bmpFile(const Image& img) {
  // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored in 16.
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

std::vector<std::uint8_t> bmp8File(const Image& img) {
  // Colours are reduced to 8 bits a channel before counting, so the lookup below finds each
  // pixel's exact key.
  std::vector<Colour> pixels;
  std::map<Colour, int> counts;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const Rgb c = img.at(x, y);
      pixels.push_back({channel(c.r), channel(c.g), channel(c.b)});
      ++counts[pixels.back()];
    }
  // With at most 256 distinct colours each gets a box of its own, and the picture is stored
  // without loss.
  const std::vector<Colour> palette =
      medianCut(std::vector<std::pair<Colour, int>>(counts.begin(), counts.end()), 256);
  // The search runs once for each distinct colour, not for each pixel. The smallest squared
  // distance wins, the earlier entry on a tie.
  std::map<Colour, std::uint8_t> nearest;
  for (const auto& [colour, n] : counts) {
    long best = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
      long d = 0;
      for (int a = 0; a < 3; ++a)
        d += long(colour[a] - palette[i][a]) * (colour[a] - palette[i][a]);
      if (best < 0 || d < best) best = d, nearest[colour] = static_cast<std::uint8_t>(i);
    }
  }

  const int rowBytes = (img.width() + 3) / 4 * 4;
  const std::uint32_t imageSize = rowBytes * img.height(), headers = 14 + 40 + 256 * 4;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  put32(out, headers + imageSize);
  put32(out, 0);
  put32(out, headers);
  bitmapInfoHeader(out, img.width(), img.height(), 8, imageSize);
  for (std::size_t i = 0; i < 256; ++i) {
    // Unused entries are written as black, because the header promises a full palette and the
    // pixel data starts at a fixed offset after it.
    const Colour c = i < palette.size() ? palette[i] : Colour{};
    out.push_back(c[2]);
    out.push_back(c[1]);
    out.push_back(c[0]);
    out.push_back(0);
  }
  for (int y = img.height() - 1; y >= 0; --y) {
    const std::size_t start = out.size();
    for (int x = 0; x < img.width(); ++x)
      out.push_back(nearest[pixels[static_cast<std::size_t>(y) * img.width() + x]]);
    out.resize(start + rowBytes, 0);
  }
  return out;
}

std::vector<std::uint8_t> icoFile(const std::vector<IconImage>& images) {
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);
  put16(out, images.size());
  // The bodies are built first because the directory in front of them needs their sizes.
  std::vector<std::vector<std::uint8_t>> bodies;
  for (const IconImage& img : images) bodies.push_back(iconEntryImage(img));
  // The first body follows the 6-byte header and 16 bytes for each image. For a 32 and a 16 pixel
  // image it starts at 38, and, being 744 bytes long, puts the second at 782.
  std::uint32_t offset = 6 + 16 * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    // A width or height of 256 is written as 0.
    out.push_back(static_cast<std::uint8_t>(images[i].size));
    out.push_back(static_cast<std::uint8_t>(images[i].size));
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
  // A file that did not open is caught here too, since writing to a failed stream leaves it
  // failed.
  if (!f) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gen
