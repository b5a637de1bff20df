#include "ui/label.h"

namespace ui {

// Lines break only at blanks. A word that would reach past the right edge,
// together with the blanks before it, starts the next line and those blanks
// vanish; so a long run of blanks works as a line break. Blanks at the very
// start of the caption keep their room on the first line.
//
// A single word wider than the label cannot be broken at a blank: it stands
// alone on its own line, whole, and is cut at the label's right edge when
// drawn. Splitting it inside the word would invent a break the text does not
// have; words after it continue on the next line as usual.
std::vector<std::string_view> layoutLabel(std::string_view caption, int width, const Font& font) {
  std::vector<std::string_view> lines;
  const std::size_t n = caption.size();
  std::size_t start = 0;
  while (start < n) {
    std::size_t end = start;  // the line is caption[start, end)
    std::size_t pos = start;  // where the next blanks-and-word chunk begins
    int used = 0;
    while (pos < n) {
      std::size_t wordBegin = pos;
      while (wordBegin < n && caption[wordBegin] == ' ') ++wordBegin;
      std::size_t wordEnd = wordBegin;
      while (wordEnd < n && caption[wordEnd] != ' ') ++wordEnd;
      const int chunk = font.width(caption.substr(pos, wordEnd - pos));
      const bool loneWord = end == start && wordBegin == pos;
      if (used + chunk > width && !loneWord) break;
      used += chunk;
      end = wordEnd;
      pos = wordEnd;
    }
    lines.push_back(caption.substr(start, end - start));
    while (pos < n && caption[pos] == ' ') ++pos;
    start = pos;
  }
  return lines;
}

}  // namespace ui
