// embed-assets OUT-DIR FONT-FILE ID=PICTURE-FILE...
// Turns the dialog font (face 0 of FONT-FILE) and the picture files into the
// data the painter uses as it stands: OUT-DIR/embedded_data.cpp holds the
// glyph tables and the pictures' sizes, OUT-DIR/embedded_pixels.S puts each
// picture's pixel rows, in the canvas's own layout, into read-only data. ID
// is the picture's ui::PictureId; an icon file gives its 32 and 16 pixel
// images.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/embed/font_file.h"
#include "platform/sdl/pictures.h"

namespace {

namespace fs = std::filesystem;
using platform::sdl::DecodedPicture;

// Only a failure to open is reported; the file is then read to its end as raw bytes, so an empty
// file gives an empty vector.
std::vector<unsigned char> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The flush comes before the check because a buffered write may fail only when it reaches the
// disk, and the destructor would swallow that error. A file that could not be opened ends in the
// same exception, since the stream is already failed.
void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// One image as the program holds it: fully opaque ones as canvas pixels
// (0x00RRGGBB), so that their rows are copied; others keep their alpha.
struct Image {
  std::string symbol;  // of its pixel rows
  int width = 0;
  int height = 0;
  bool opaque = true;
  std::vector<std::uint32_t> pixels;
};

// Works on a copy of the decoded ARGB pixels and clears the top byte only if every pixel's alpha
// is 0xFF: 0xFF102030 becomes 0x00102030. A single pixel with alpha 0x80 leaves the whole image as
// it was decoded, so `opaque` tells readers which of the two layouts they have.
Image imageOf(const DecodedPicture& decoded, const std::string& symbol) {
  Image image{symbol, decoded.width, decoded.height, true, decoded.argb};
  image.opaque = std::ranges::all_of(decoded.argb, [](std::uint32_t p) { return p >> 24 == 0xFF; });
  if (image.opaque) {
    for (std::uint32_t& p : image.pixels) p &= 0xFFFFFF;
  }
  return image;
}

struct Picture {
  std::string id;
  Image picture;
  std::optional<Image> smallIcon;
};

// The ID ends up in an assembler label, a C++ array name and an enumerator, so it must be a valid
// identifier in each. Reading the file stays outside the try block because readFile already puts
// the path in its message; decoding errors get it added here.
Picture readPicture(const std::string& id, const fs::path& path) {
  const std::vector<unsigned char> file = readFile(path);
  const std::string symbol = "guide_pixels_" + id;
  try {
    if (!platform::sdl::isIconFile(file)) {
      return {id, imageOf(platform::sdl::decodePicture(file), symbol), std::nullopt};
    }
    // An icon has to supply the 32 pixel image. The 16 pixel one is decoded only if the file lists
    // that width; otherwise smallIcon stays empty and the generated lookup returns nullptr for
    // this ID.
    Picture p{id, imageOf(platform::sdl::decodeIcon(file, 32), symbol), std::nullopt};
    const std::vector<int> widths = platform::sdl::iconWidths(file);
    if (std::ranges::find(widths, 16) != widths.end())
      p.smallIcon = imageOf(platform::sdl::decodeIcon(file, 16), symbol + "_small");
    return p;
  } catch (const std::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

// Builds two tables in one pass: the row masks of all 256 glyphs end to end, and a record for each
// glyph with the index of its first mask. If the first two glyphs have 13 rows each, they start at
// 0 and 13 and the third at 26. A glyph without rows adds no masks, so the next one starts at the
// same index.
std::string glyphTables(const embed::FontFace& font) {
  std::ostringstream masks, glyphs;
  std::size_t next = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const embed::FontFace::Glyph& g = font.glyphs[byte];
    // Offsets are held to a signed byte, row count and advance to an unsigned byte, and the
    // running mask total to 16 bits. Failing here stops the build instead of writing numbers out
    // of range. The width is not tested because readFontFace refuses glyphs wider than 32.
    const bool fits = g.left >= -128 && g.left <= 127 && g.top >= -128 && g.top <= 127 &&
                      g.rows.size() <= 255 && g.advance >= 0 && g.advance <= 255 &&
                      next + g.rows.size() <= std::numeric_limits<std::uint16_t>::max();
    if (!fits) throw std::runtime_error("a glyph does not fit the glyph table");
    glyphs << "    {" << g.left << ", " << g.top << ", " << g.width << ", " << g.rows.size() << ", "
           << g.advance << ", " << next << "},  // " << byte << "\n";
    masks << "   ";
    for (std::uint32_t row : g.rows) masks << " 0x" << std::hex << row << std::dec << ",";
    masks << "\n";
    next += g.rows.size();
  }
  std::ostringstream out;
  out << "constexpr std::uint32_t kRowMasks[] = {\n"
      << masks.str() << "};\n\n"
      << "constexpr std::array<ui::Glyph, 256> kGlyphs{{\n"
      << glyphs.str() << "}};\n";
  return out.str();
}

// The pixel array is declared without a bound in the generated source, so its length is written
// next to the symbol, counted in pixels and not in bytes.
std::string bitmapOf(const Image& image) {
  std::ostringstream out;
  out << "ui::Bitmap{" << image.width << ", " << image.height << ", "
      << (image.opaque ? "true" : "false") << ", {" << image.symbol << ", " << image.pixels.size()
      << "}}";
  return out.str();
}

// Writes a switch with one case for each picture that has the wanted image; other IDs reach the
// default and give nullptr. The bitmaps are static in the generated function, so the returned
// pointers stay valid. An ID given twice yields duplicate case labels, which do not compile.
std::string lookup(const char* name, const std::vector<Picture>& pictures, bool small) {
  std::ostringstream out;
  out << "const ui::Bitmap* " << name << "(ui::PictureId id) {\n  switch (id) {\n";
  for (const Picture& p : pictures) {
    // Both branches give a temporary optional, a copy of the image with its pixels, and binding it
    // to the reference keeps it alive for the rest of the loop body.
    const std::optional<Image>& image = small ? p.smallIcon : std::optional<Image>(p.picture);
    if (!image) continue;
    out << "    case ui::PictureId::" << p.id << ": {\n"
        << "      static constexpr auto bitmap = " << bitmapOf(*image) << ";\n"
        << "      return &bitmap;\n    }\n";
  }
  out << "    default:\n      return nullptr;\n  }\n}\n";
  return out.str();
}

// Quotes and backslashes in the path get a backslash in front, so a"b is written as "a\"b" and the
// assembler's string does not end early.
std::string quotedForAssembler(const fs::path& path) {
  std::string q = "\"";
  for (const char c : path.string()) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

void writeOutputs(const fs::path& dir, const embed::FontFace& font,
                  const std::vector<Picture>& pictures) {
  // These point into `pictures`, which must stay unchanged while they are used. The assembly and
  // the C++ declarations both walk this list, so each declared symbol also gets a definition.
  std::vector<const Image*> images;
  for (const Picture& p : pictures) {
    images.push_back(&p.picture);
    if (p.smallIcon) images.push_back(&*p.smallIcon);
  }

  std::ostringstream assembly;
  for (const Image* image : images) {
    const fs::path rows = dir / (image->symbol + ".rows");
    // The pixels are dumped in this machine's byte order, so the target has to share it. On a
    // little-endian machine 0x00102030 is stored as 30 20 10 00.
    writeFile(rows, std::string(reinterpret_cast<const char*>(image->pixels.data()),
                                image->pixels.size() * sizeof(std::uint32_t)));
    // The .rows files are pulled in when the assembly is built, so they must still exist then. The
    // absolute path makes the assembler's working directory irrelevant.
    assembly << "  .section .rodata." << image->symbol << ",\"a\"\n"
             << "  .balign 64\n"
             << "  .globl " << image->symbol << "\n"
             << image->symbol << ":\n"
             << "  .incbin " << quotedForAssembler(fs::absolute(rows)) << "\n";
  }
  // Without this note GNU linkers may take the object to need an executable stack.
  assembly << "  .section .note.GNU-stack,\"\",@progbits\n";
  writeFile(dir / "embedded_pixels.S", assembly.str());

  std::ostringstream source;
  source << "// Made by embed-assets from the dialog font and the picture files.\n"
         << "#include <array>\n#include <cstdint>\n\n#include \"assets/embedded_data.h\"\n\n";
  // C linkage keeps the array names unmangled, equal to the labels in the assembly.
  source << "extern \"C\" {\n";
  for (const Image* image : images)
    source << "extern const std::uint32_t " << image->symbol << "[];\n";
  source << "}\n\nnamespace assets::data {\nnamespace {\n\n"
         << glyphTables(font) << "\n}  // namespace\n\n"
         << "constinit const ui::Font dialogFont(" << font.height << ", " << font.ascent
         << ", kGlyphs, kRowMasks);\n\n"
         << lookup("picture", pictures, false) << "\n"
         << lookup("smallIcon", pictures, true) << "\n}  // namespace assets::data\n";
  writeFile(dir / "embedded_data.cpp", source.str());
}

}  // namespace

// Everything is read and decoded before writeOutputs runs, so a bad input leaves no new output
// files. Exit status 2 means wrong usage and 1 any failure after that; a run without pictures is
// accepted.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: embed-assets OUT-DIR FONT-FILE ID=PICTURE-FILE...\n");
    return 2;
  }
  try {
    const fs::path dir = argv[1];
    fs::create_directories(dir);
    const std::vector<unsigned char> fontFile = readFile(argv[2]);
    const embed::FontFace font = embed::readFontFace(fontFile, 0);
    std::vector<Picture> pictures;
    for (int i = 3; i < argc; ++i) {
      const std::string arg = argv[i];
      const auto eq = arg.find('=');
      // The split is at the first '=', so a path may contain more of them: Disc=a=b.ico names the
      // file a=b.ico. An empty ID is refused.
      if (eq == std::string::npos || eq == 0) throw std::runtime_error("not ID=FILE: " + arg);
      pictures.push_back(readPicture(arg.substr(0, eq), arg.substr(eq + 1)));
    }
    writeOutputs(dir, font, pictures);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "embed-assets: %s\n", e.what());
    return 1;
  }
  return 0;
}
