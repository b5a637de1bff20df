// icon-png ICON-FILE SIZE PNG-FILE: writes the image of an icon file that is
// SIZE pixels wide as a PNG with its transparency, for the desktop's icon
// theme.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/icon_png.h"
#include "platform/sdl/pictures.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon-png ICON-FILE SIZE PNG-FILE\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    const platform::sdl::DecodedPicture image = platform::sdl::decodeIcon(file, std::stoi(argv[2]));
    platform::sdl::writeIconPng(image, argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "icon-png: %s\n", e.what());
    return 1;
  }
  return 0;
}
