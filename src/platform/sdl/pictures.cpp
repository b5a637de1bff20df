/*
 * Turns bitmap and icon files held in memory into ARGB pixels, and writes canvases out as PNG.
 * Icon files are first split into checked entries that only view the caller's bytes; a chosen
 * entry is then repacked and decoded by SDL_image. Both formats end in toArgb, which leaves each
 * pixel either fully opaque or fully transparent. Failures surface as Error.
 */
#include "platform/sdl/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/surface.h"

namespace platform::sdl {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw Error(what + ": " + SDL_GetError());
}

struct RWopsDeleter {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsDeleter>;

RWopsPtr readFrom(std::span<const unsigned char> bytes) {
  // The stream reads the bytes in place, so they must outlive it.
  RWopsPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!rw) fail("cannot read picture data");
  return rw;
}

// Reads the low byte first whatever the machine's byte order; the caller must have checked that
// the bytes exist.
std::uint16_t le16(std::span<const unsigned char> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t le32(std::span<const unsigned char> b, std::size_t at) {
  return static_cast<std::uint32_t>(le16(b, at)) |
         (static_cast<std::uint32_t>(le16(b, at + 2)) << 16);
}

bool isBmp(std::span<const unsigned char> file) {
  return file.size() >= 2 && file[0] == 'B' && file[1] == 'M';
}

// One image of an icon file: where its bytes lie and how wide it is.
struct IconEntry {
  // Both spans view the file's bytes and are valid only as long as those are.
  std::span<const unsigned char> directoryEntry;
  std::span<const unsigned char> image;
  int width = 0;
};

constexpr std::size_t kIconHeader = 6;
constexpr std::size_t kIconEntry = 16;

std::vector<IconEntry> iconEntries(std::span<const unsigned char> file) {
  if (!isIconFile(file)) throw Error("not an icon file");
  const std::size_t count = le16(file, 4);
  // Two images, for example, need at least 6 + 2 * 16 = 38 bytes.
  if (count == 0 || file.size() < kIconHeader + count * kIconEntry)
    throw Error("icon directory is truncated");
  std::vector<IconEntry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    const auto entry = file.subspan(kIconHeader + i * kIconEntry, kIconEntry);
    const std::size_t size = le32(entry, 8), offset = le32(entry, 12);
    // Testing the offset first keeps the subtraction from wrapping. In a file of 100 bytes, offset
    // 90 with size 20 fails because 20 > 10. One bad entry rejects the whole file, even if another
    // image was wanted.
    if (offset > file.size() || size > file.size() - offset || size == 0)
      throw Error("icon image lies outside the file");
    // The width is stored in one byte, where 0 stands for 256.
    entries.push_back({entry, file.subspan(offset, size), entry[0] == 0 ? 256 : entry[0]});
  }
  return entries;
}

// SDL_image takes the first image of an icon file, so the entry is handed
// over as an icon file of its own.
SurfacePtr loadIconEntry(const IconEntry& entry) {
  std::vector<unsigned char> single(kIconHeader + kIconEntry);
  single[2] = 1;  // type: icon
  single[4] = 1;  // one image
  // Copies all of the entry but its last four bytes, the offset, which must now be 22: the image
  // follows directly after the one header and the one entry.
  std::memcpy(&single[kIconHeader], entry.directoryEntry.data(), 12);
  const std::uint32_t offset = kIconHeader + kIconEntry;
  for (int i = 0; i < 4; ++i)
    single[kIconHeader + 12 + i] = static_cast<unsigned char>(offset >> (8 * i));
  single.insert(single.end(), entry.image.begin(), entry.image.end());
  // Opened only after the insert, which may move the vector's storage. The temporary stream lives
  // until the end of the statement, long enough for the decoding.
  SurfacePtr s(IMG_LoadICO_RW(readFrom(single).get()));
  if (!s) fail("cannot decode icon");
  return s;
}

// Any surface as ARGB pixels; `keepAlpha` false makes every pixel opaque,
// true keeps only the distinction between masked and shown pixels.
DecodedPicture toArgb(SDL_Surface* surface, bool keepAlpha) {
  SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) fail("cannot convert picture");
  DecodedPicture b;
  b.width = argb->w;
  b.height = argb->h;
  b.argb.resize(static_cast<std::size_t>(b.width) * b.height);
  if (SDL_MUSTLOCK(argb.get())) SDL_LockSurface(argb.get());
  for (int y = 0; y < b.height; ++y) {
    // Rows are found by pitch, in bytes, because a surface may pad them beyond width * 4.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < b.width; ++x) {
      const std::uint32_t p = row[x];
      // With keepAlpha, 0x80112233 becomes 0xFF112233, while 0x00112233 stays transparent.
      const bool shown = !keepAlpha || (p >> 24) != 0;
      b.argb[static_cast<std::size_t>(y) * b.width + x] =
          (p & 0xFFFFFF) | (shown ? 0xFF000000u : 0);
    }
  }
  if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
  return b;
}

}  // namespace

bool isIconFile(std::span<const unsigned char> file) {
  // The size test comes first because le16 does not check its bounds.
  return file.size() >= 6 && le16(file, 0) == 0 && le16(file, 2) == 1;
}

std::vector<int> iconWidths(std::span<const unsigned char> file) {
  std::vector<int> widths;
  for (const IconEntry& entry : iconEntries(file)) widths.push_back(entry.width);
  return widths;
}

DecodedPicture decodePicture(std::span<const unsigned char> file) {
  if (isBmp(file)) {
    SurfacePtr s(SDL_LoadBMP_RW(readFrom(file).get(), 0));
    if (!s) fail("cannot decode bitmap");
    return toArgb(s.get(), false);
  }
  if (isIconFile(file)) {
    // front() is valid here because iconEntries throws on an empty directory.
    const SurfacePtr s = loadIconEntry(iconEntries(file).front());
    return toArgb(s.get(), true);
  }
  throw Error("not a bitmap or icon file");
}

DecodedPicture decodeIcon(std::span<const unsigned char> file, int size) {
  for (const IconEntry& entry : iconEntries(file)) {
    // Only an exact width matches, the first in file order; nothing is scaled.
    if (entry.width == size) {
      const SurfacePtr s = loadIconEntry(entry);
      return toArgb(s.get(), true);
    }
  }
  throw Error("icon has no image " + std::to_string(size) + " pixels wide");
}

void writePng(const ui::Canvas& canvas, const std::string& path) {
  std::vector<std::uint32_t> pixels(canvas.pixels().begin(), canvas.pixels().end());
  // This format has no alpha, so the top byte of a canvas pixel is ignored. The surface uses the
  // vector's memory, which therefore has to live until the file is written.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), canvas.width(), canvas.height(),
                                                  32, canvas.width() * 4, SDL_PIXELFORMAT_RGB888));
  if (!s) fail("cannot make a surface for " + path);
  if (IMG_SavePNG(s.get(), path.c_str()) != 0) fail("cannot write " + path);
}

}  // namespace platform::sdl
