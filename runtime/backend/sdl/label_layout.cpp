/*
 * Finds the largest size, from the starting one down, at which the text fits its box, or stops at
 * the smallest allowed. Each try splits the text at newlines, wraps the pieces by measured width,
 * then takes the widest line and the total height.
 */
#include "runtime/backend/sdl/label_layout.hpp"

#include <algorithm>
#include <sstream>

namespace rt {

namespace {

std::vector<std::string> splitOn(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, sep)) parts.push_back(part);
  // getline reports no empty part after a final separator, so "a\n" needs this to give two lines.
  if (!text.empty() && text.back() == sep) parts.emplace_back();
  // Empty text still gives one empty line.
  if (parts.empty()) parts.emplace_back();
  return parts;
}

// Greedy: each line takes words while it still fits; a word wider than the
// box stands on a line of its own (the size then shrinks).
void wrapPiece(const std::string& piece, double boxWidth, int size, const TextMeasure& m,
               std::vector<std::string>& lines) {
  std::istringstream words(piece);
  std::string line;
  for (std::string word; words >> word;) {
    if (line.empty()) {
      line = word;
      continue;
    }
    std::string longer = line;
    longer.append(1, ' ').append(word);
    if (m.width(longer, size) <= boxWidth) {
      line = std::move(longer);
    } else {
      lines.push_back(std::move(line));
      line = word;
    }
  }
  lines.push_back(std::move(line));
}

LabelLayout layoutAt(const std::string& text, double boxWidth, int size, const TextMeasure& m) {
  LabelLayout out;
  out.size = size;
  for (const std::string& piece : splitOn(text, '\n')) wrapPiece(piece, boxWidth, size, m, out.lines);
  for (const std::string& line : out.lines) out.width = std::max(out.width, m.width(line, size));
  out.height = m.lineHeight(size) * static_cast<double>(out.lines.size());
  return out;
}

}  // namespace

LabelLayout layoutLabel(const std::string& text, double boxWidth, double boxHeight, int startSize,
                        const TextMeasure& measure) {
  int size = std::max(startSize, kMinLabelSize);
  for (;;) {
    LabelLayout layout = layoutAt(text, boxWidth, size, measure);
    // If the widest line is 120 at size 14 and 98 at 13, a box 100 wide takes 13 when the height
    // fits too; at kMinLabelSize the layout is returned even if it overflows.
    if ((layout.width <= boxWidth && layout.height <= boxHeight) || size <= kMinLabelSize) return layout;
    --size;
  }
}

}  // namespace rt
