/*
 * Converts text from UTF-8 to code page 1250 and back, checking lengths, round trips and the
 * refusal of characters that have no counterpart.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/description.h"

namespace {

TEST(Text, Cp1250HoldsOneByteACharacter) {
  // Shared by the rows below, so that anything one conversion left behind would spoil the next.
  ui::Utf8FromCp1250 oneDescriptor;
  struct Case {
    const char* utf8;
    std::size_t bytes;
  };
  for (const Case& c : {Case{"Zpět", 4}, Case{"o 90°", 5}, Case{"Návod k BUILDu MORVAX", 21},
                        Case{"Točící se světlo", 16}, Case{"Dveře otvírajícíse dolu", 23}}) {
    const std::string text = ui::cp1250(c.utf8);
    // "Zpět" takes 5 bytes in UTF-8 and 4 here.
    EXPECT_EQ(text.size(), c.bytes) << c.utf8;
    EXPECT_EQ(ui::utf8FromCp1250(text), c.utf8);
    EXPECT_EQ(oneDescriptor(text), c.utf8);
  }
  EXPECT_EQ(ui::cp1250("ě"), "\xEC");
  EXPECT_EQ(ui::cp1250("°"), "\xB0");
}

TEST(Text, CharacterOutsideTheCodePageIsRefused) {
  EXPECT_THROW(ui::cp1250("日本"), std::invalid_argument);
  // 0x98 is no character of the code page; the descriptor goes on working.
  ui::Utf8FromCp1250 toUtf8;
  EXPECT_THROW(toUtf8("Zp\x98t"), std::invalid_argument);
  EXPECT_EQ(toUtf8(ui::cp1250("Zpět")), "Zpět");
}

}  // namespace
