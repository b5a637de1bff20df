/*
 * Compares the pictures built into the program with the committed files they come from, then
 * checks what the pictures look like and how the decoders treat icon sizes and damaged files. The
 * tests read files through committed() and built-in images through the shared pictures source.
 * Pixels are compared as 32-bit values with alpha in the top byte, so a transparent pixel is one
 * whose value shifted right by 24 is 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/embedded.h"
#include "platform/backend.h"
#include "platform/sdl/pictures.h"

namespace {

using platform::sdl::decodeIcon;
using platform::sdl::decodePicture;

constexpr std::uint32_t kOpaqueYellow = 0xFFFFFF00, kOpaqueBlack = 0xFF000000;

const ui::PictureSource& pictures = assets::pictures();

// A committed picture file, as the build read it.
std::vector<unsigned char> committed(const std::string& name) {
  // Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
  // cannot be opened fails the check and gives an empty vector; the check cannot be an ASSERT,
  // because those need a function returning void.
  std::ifstream in(std::string(GUIDE_ASSETS_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every pixel of an embedded image equals the decoded file's.
void expectSamePixels(const ui::Bitmap* embedded, const platform::sdl::DecodedPicture& decoded) {
  // Null and the sizes are settled before the loop, since at() is then called for positions taken
  // from the decoded picture. A failed ASSERT leaves this helper only, and the calling test goes
  // on with its next line.
  ASSERT_NE(embedded, nullptr);
  ASSERT_EQ(embedded->width, decoded.width);
  ASSERT_EQ(embedded->height, decoded.height);
  ASSERT_EQ(embedded->pixels.size(), decoded.argb.size());
  for (int y = 0; y < decoded.height; ++y)
    for (int x = 0; x < decoded.width; ++x)
      ASSERT_EQ(embedded->at(x, y), decoded.at(x, y)) << x << "," << y;
}

TEST(Pictures, EmbeddedPixelsAreTheCommittedFilesDecoded) {
  struct Case {
    ui::PictureId id;
    const char* file;
  };
  for (const Case& c :
       {Case{ui::PictureId::WindowIcon, "window.ico"}, Case{ui::PictureId::DiscIcon, "disc.ico"},
        Case{ui::PictureId::MainPicture, "main.bmp"},
        Case{ui::PictureId::WarningPicture, "warning.bmp"},
        Case{ui::PictureId::AuthorPicture, "author.bmp"},
        Case{ui::PictureId::VideoStill, "video.bmp"}}) {
    SCOPED_TRACE(c.file);
    const auto file = committed(c.file);
    if (platform::sdl::isIconFile(file)) {
      expectSamePixels(pictures.picture(c.id), decodeIcon(file, 32));
      expectSamePixels(pictures.smallIcon(c.id), decodeIcon(file, 16));
    } else {
      expectSamePixels(pictures.picture(c.id), decodePicture(file));
    }
  }
}

TEST(Pictures, WindowIconHasBothSizesOfTheSymbolOnAMaskedDisc) {
  for (const ui::Bitmap* icon : {pictures.picture(ui::PictureId::WindowIcon),
                                 pictures.smallIcon(ui::PictureId::WindowIcon)}) {
    ASSERT_NE(icon, nullptr);
    // Positions scale with the icon: for 32 the centre is 16 and the probes lie at rows 4 and 27,
    // for 16 they are 8, 2 and 13.
    const int s = icon->width, c = s / 2;
    SCOPED_TRACE(s);
    EXPECT_EQ(icon->height, s);
    for (const auto& [x, y] : {std::pair{0, 0}, {s - 1, 0}, {0, s - 1}, {s - 1, s - 1}})
      EXPECT_EQ(icon->at(x, y) >> 24, 0u) << x << "," << y;
    EXPECT_EQ(icon->at(c, c), kOpaqueYellow);              // hub
    EXPECT_EQ(icon->at(c, s / 8), kOpaqueBlack);           // gap above the hub
    EXPECT_EQ(icon->at(c, s - 1 - s / 8), kOpaqueYellow);  // blade below it
    EXPECT_FALSE(icon->opaque);
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < s; ++x) {
        const std::uint32_t a = icon->at(x, y) >> 24;
        EXPECT_TRUE(a == 0 || a == 0xFF);
      }
  }
  EXPECT_EQ(pictures.picture(ui::PictureId::WindowIcon)->width, 32);
  EXPECT_EQ(pictures.smallIcon(ui::PictureId::WindowIcon)->width, 16);
  EXPECT_EQ(pictures.smallIcon(ui::PictureId::MainPicture), nullptr);
}

TEST(Pictures, DiscIconLeaves208CornerPixelsTransparent) {
  const ui::Bitmap* disc = pictures.picture(ui::PictureId::DiscIcon);
  const ui::Bitmap* small = pictures.smallIcon(ui::PictureId::DiscIcon);
  ASSERT_NE(disc, nullptr);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(disc->width, 32);
  EXPECT_EQ(disc->height, 32);
  EXPECT_EQ(small->width, 16);
  EXPECT_EQ(small->height, 16);
  int transparent = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const std::uint32_t a = disc->at(x, y) >> 24;
      ASSERT_TRUE(a == 0 || a == 0xFF) << x << "," << y;
      if (a == 0) {
        ++transparent;
        // Around the disc only: nothing within the disc's radius.
        const double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
        // Distances are taken from the pixel's centre: (0, 0) lies 15.5 from the middle both ways,
        // and 15.5 * 15.5 * 2 = 480.5 is above 225.
        EXPECT_GT(dx * dx + dy * dy, 15.0 * 15.0) << x << "," << y;
      }
    }
  EXPECT_EQ(transparent, 208);
  for (const ui::Bitmap* icon : {disc, small}) {
    const int s = icon->width;
    for (const auto& [x, y] : {std::pair{0, 0}, {s - 1, 0}, {0, s - 1}, {s - 1, s - 1}})
      EXPECT_EQ(icon->at(x, y) >> 24, 0u) << s << ": " << x << "," << y;
    EXPECT_EQ(icon->at(s / 2, s / 2) >> 24, 0xFFu) << s;  // the hole is drawn, not masked
  }
}

TEST(Pictures, BitmapsHaveTheirSizesAndDepthsAndAreOpaque) {
  struct Case {
    ui::PictureId id;
    const char* file;
    int width, height, bitsPerPixel;
  };
  for (const Case& c : {Case{ui::PictureId::MainPicture, "main.bmp", 640, 480, 24},
                        Case{ui::PictureId::WarningPicture, "warning.bmp", 200, 123, 8},
                        Case{ui::PictureId::AuthorPicture, "author.bmp", 180, 252, 24},
                        Case{ui::PictureId::VideoStill, "video.bmp", 320, 267, 24}}) {
    SCOPED_TRACE(c.file);
    const auto file = committed(c.file);
    // 14 bytes of file header and 40 of information header; the fields read below lie within them.
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(file[28] | file[29] << 8, c.bitsPerPixel);
    EXPECT_EQ(file[30] | file[31] << 8 | file[32] << 16 | file[33] << 24, 0);  // uncompressed
    const ui::Bitmap* picture = pictures.picture(c.id);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, c.height);
    // Held as canvas pixels, so that their rows are copied as they stand.
    EXPECT_TRUE(picture->opaque);
    // Read from pixels and not through at(): at() gives an opaque picture's pixels with 0xFF on
    // top, as the video test expects, while the stored values have 0 there.
    for (std::uint32_t p : picture->pixels) ASSERT_EQ(p >> 24, 0u);
    EXPECT_EQ(pictures.smallIcon(c.id), nullptr);
  }
}

TEST(Pictures, WarningPictureUsesAFullPalette) {
  const auto file = committed("warning.bmp");
  ASSERT_GE(file.size(), 54u);
  const std::uint32_t used = file[46] | file[47] << 8, dataOffset = file[10] | file[11] << 8;
  // A count of 0 stands for the full 2^8 = 256 colours of an 8-bit bitmap, so both values mean the
  // same palette. The pixels then start at 14 + 40 + 1024 = 1078.
  EXPECT_TRUE(used == 0 || used == 256) << used;
  EXPECT_EQ(dataOffset, 14u + 40u + 256u * 4u);
}

TEST(Pictures, VideoStillHasAnOutlinedStillAboveAGreyCaptionBar) {
  const ui::Bitmap* video = pictures.picture(ui::PictureId::VideoStill);
  ASSERT_NE(video, nullptr);
  ASSERT_EQ(video->width, 320);
  ASSERT_EQ(video->height, 267);
  constexpr std::uint32_t kGrey = 0xFFC0C0C0;
  for (int x = 0; x < 320; ++x) {
    EXPECT_EQ(video->at(x, 0), kOpaqueBlack) << x;
    EXPECT_EQ(video->at(x, 240), kOpaqueBlack) << x;
    EXPECT_EQ(video->at(x, 266), kOpaqueBlack) << x;
  }
  for (int y = 0; y <= 240; ++y) {
    EXPECT_EQ(video->at(0, y), kOpaqueBlack) << y;
    EXPECT_EQ(video->at(319, y), kOpaqueBlack) << y;
  }
  // The bar: grey with black text, and no outline of its own.
  int text = 0;
  // Rows 241 to 265 are the 25 rows of the bar, between the black rows 240 and 266. Grey at both
  // side columns shows that the outline above is not carried down.
  for (int y = 241; y <= 265; ++y) {
    EXPECT_EQ(video->at(0, y), kGrey) << y;
    EXPECT_EQ(video->at(319, y), kGrey) << y;
    for (int x = 0; x < 320; ++x) {
      const std::uint32_t p = video->at(x, y);
      ASSERT_TRUE(p == kGrey || p == kOpaqueBlack) << x << "," << y;
      text += p == kOpaqueBlack;
    }
  }
  EXPECT_GT(text, 0);
}

TEST(Pictures, IconImagesAreChosenByWidth) {
  const auto file = committed("window.ico");
  // Asked for no width, the decoder gives the 32-pixel image of this file; a width the file does
  // not hold is an error and not scaled from another image.
  EXPECT_EQ(decodePicture(file).width, 32);
  EXPECT_EQ(decodeIcon(file, 16).width, 16);
  EXPECT_EQ(decodeIcon(file, 32).argb, decodePicture(file).argb);
  EXPECT_THROW(decodeIcon(file, 48), platform::Error);
}

TEST(Pictures, DamagedFilesAreRefused) {
  const auto icon = committed("window.ico");
  const auto bmp = committed("main.bmp");
  auto withByte = [](std::vector<unsigned char> f, std::size_t at, unsigned char v) {
    f[at] = v;
    return f;
  };
  const std::vector<std::vector<unsigned char>> files{
      {},
      {'G', 'I', 'F', '8', '9', 'a'},
      std::vector<unsigned char>(bmp.begin(), bmp.begin() + 40),    // header cut short
      std::vector<unsigned char>(icon.begin(), icon.begin() + 12),  // directory cut short
      std::vector<unsigned char>(icon.begin(), icon.end() - 100),   // last image cut short
      withByte(icon, 18 + 3, 0x7F),                                 // image offset far out
  };
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_THROW(decodePicture(files[i]), platform::Error) << "case " << i;
  // The directory is 6 bytes followed by entries of 16, each with its image offset at byte 12. The
  // first entry's offset is therefore at 6 + 12 = 18 and the second's at 22 + 12; adding 3 reaches
  // its highest byte. The 16-pixel image has to be asked for, as the second entry describes it.
  EXPECT_THROW(decodeIcon(withByte(icon, 22 + 12 + 3, 0x7F), 16), platform::Error);
}

}  // namespace
