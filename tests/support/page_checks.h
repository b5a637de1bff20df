#pragma once

#include <span>
#include <string_view>

#include "ui/colour.h"
#include "ui/scheme.h"

// Checks shared by the page tests.
namespace support {

struct PixelFact {
  int x = 0;  // client-area coordinates
  int y = 0;
  ui::Rgb expected = 0;  // 0x00RRGGBB
  const char* what = "";
};

// Paints the window as just shown and checks each pixel (a gtest failure per wrong pixel).
void expectPixels(std::string_view windowName, std::span<const PixelFact> facts,
                  const ui::Scheme& scheme = ui::Scheme::classic());

// The classic scheme with a face, a button text and a window text that are
// neither classic nor any colour a page stores, so a pixel tells which it is.
ui::Scheme otherScheme();

// Colours as pixels, for fact tables.
inline constexpr ui::Rgb kRedPixel = 0xFF0000;
inline constexpr ui::Rgb kBluePixel = 0x0000FF;
inline constexpr ui::Rgb kYellowPixel = 0xFFFF00;
inline constexpr ui::Rgb kMagentaPixel = 0xFF00FF;
inline constexpr ui::Rgb kGreenPixel = 0x00FF00;
inline constexpr ui::Rgb kBlackPixel = 0x000000;
inline constexpr ui::Rgb kFacePixel = 0xC0C0C0;        // button face of the classic scheme
inline constexpr ui::Rgb kWindowTextPixel = 0x000000;  // window text of the classic scheme

}  // namespace support
