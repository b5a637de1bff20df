#pragma once

#include <string_view>
#include <vector>

#include "ui/font.h"

namespace ui {

// Label text broken into its lines, as a label of `width` pixels lays it out.
std::vector<std::string_view> layoutLabel(std::string_view caption, int width, const Font& font);

}  // namespace ui
