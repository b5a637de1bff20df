#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/embedded.h"
#include "platform/backend.h"
#include "platform/sdl/pictures.h"

namespace {

using platform::sdl::decodeIcon;
using platform::sdl::decodePicture;

constexpr std::uint32_t kOpaqueYellow = 0xFFFFFF00, kOpaqueBlack = 0xFF000000;

std::vector<unsigned char> embedded(ui::PictureId id) {
  const auto file = assets::pictureFile(id);
  return {file.begin(), file.end()};
}

TEST(Pictures, WindowIconHasBothSizesOfTheSymbolOnAMaskedDisc) {
  const platform::sdl::EmbeddedPictures pictures;
  for (const ui::Bitmap* icon : {pictures.picture(ui::PictureId::WindowIcon),
                                 pictures.smallIcon(ui::PictureId::WindowIcon)}) {
    ASSERT_NE(icon, nullptr);
    const int s = icon->width, c = s / 2;
    SCOPED_TRACE(s);
    EXPECT_EQ(icon->height, s);
    for (const auto& [x, y] : {std::pair{0, 0}, {s - 1, 0}, {0, s - 1}, {s - 1, s - 1}})
      EXPECT_EQ(icon->at(x, y) >> 24, 0u) << x << "," << y;
    EXPECT_EQ(icon->at(c, c), kOpaqueYellow);              // hub
    EXPECT_EQ(icon->at(c, s / 8), kOpaqueBlack);           // gap above the hub
    EXPECT_EQ(icon->at(c, s - 1 - s / 8), kOpaqueYellow);  // blade below it
    for (std::uint32_t p : icon->argb) {
      const std::uint32_t a = p >> 24;
      EXPECT_TRUE(a == 0 || a == 0xFF);
    }
  }
  EXPECT_EQ(pictures.picture(ui::PictureId::WindowIcon)->width, 32);
  EXPECT_EQ(pictures.smallIcon(ui::PictureId::WindowIcon)->width, 16);
  EXPECT_EQ(pictures.smallIcon(ui::PictureId::MainPicture), nullptr);
}

TEST(Pictures, MainPictureIsOpaque640By480) {
  const platform::sdl::EmbeddedPictures pictures;
  const ui::Bitmap* main = pictures.picture(ui::PictureId::MainPicture);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->width, 640);
  EXPECT_EQ(main->height, 480);
  for (std::uint32_t p : main->argb) ASSERT_EQ(p >> 24, 0xFFu);
}

TEST(Pictures, IconImagesAreChosenByWidth) {
  const auto file = embedded(ui::PictureId::WindowIcon);
  EXPECT_EQ(decodePicture(file).width, 32);
  EXPECT_EQ(decodeIcon(file, 16).width, 16);
  EXPECT_EQ(decodeIcon(file, 32).argb, decodePicture(file).argb);
  EXPECT_THROW(decodeIcon(file, 48), platform::Error);
}

TEST(Pictures, DamagedFilesAreRefused) {
  const auto icon = embedded(ui::PictureId::WindowIcon);
  const auto bmp = embedded(ui::PictureId::MainPicture);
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
  EXPECT_THROW(decodeIcon(withByte(icon, 22 + 12 + 3, 0x7F), 16), platform::Error);
}

}  // namespace
