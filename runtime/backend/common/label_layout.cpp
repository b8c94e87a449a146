/*
 * Fits words to a box by trial: the text is wrapped at one size, measured, and wrapped afresh a
 * point smaller until it fits. placeLabel takes the margin off the box, gets the lines from
 * layoutLabel and turns them into top-left corners. Widths and heights come from the caller's
 * TextMeasure, so they must be in the same unit as the box.
 */
#include "runtime/backend/common/label_layout.hpp"

#include <algorithm>

#include "runtime/text_split.hpp"

namespace rt {

namespace {

// Greedy: each line takes words while it still fits; a word wider than the
// box stands on a line of its own (the size then shrinks).
void wrapPiece(std::string_view piece, double boxWidth, int size, const TextMeasure& m,
               std::vector<std::string>& lines) {
  std::string line;
  for (std::string& word : wordsOf(piece)) {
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
  // Runs even for a piece without words, so a blank line still counts towards the height.
  lines.push_back(std::move(line));
}

LabelLayout layoutAt(const std::string& text, double boxWidth, int size, const TextMeasure& m) {
  LabelLayout out;
  out.size = size;
  for (const std::string_view piece : splitAt(text, '\n')) wrapPiece(piece, boxWidth, size, m, out.lines);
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
    // At kMinLabelSize the layout is returned even if it overflows, which also ends the loop.
    if ((layout.width <= boxWidth && layout.height <= boxHeight) || size <= kMinLabelSize) return layout;
    --size;
  }
}

PlacedLabel placeLabel(const std::string& text, const Box& box, int startSize, const TextMeasure& measure) {
  // A box of 200 by 50 has a margin of 3 on each edge, leaving 194 by 44.
  const double margin = std::min(box.right - box.left, box.bottom - box.top) * kLabelMarginShare;
  const Box inner{box.left + margin, box.top + margin, box.right - margin, box.bottom - margin};
  const LabelLayout layout =
      layoutLabel(text, inner.right - inner.left, inner.bottom - inner.top, startSize, measure);
  PlacedLabel placed;
  placed.size = layout.size;
  const double lineHeight = measure.lineHeight(layout.size);
  // A block taller than the inner box makes the offset negative and sticks out equally above and
  // below.
  double y = inner.top + ((inner.bottom - inner.top) - layout.height) / 2;
  for (const std::string& line : layout.lines) {
    if (!line.empty()) {
      const double x = inner.left + ((inner.right - inner.left) - measure.width(line, layout.size)) / 2;
      placed.lines.push_back(PlacedLine{line, x, y});
    }
    y += lineHeight;
  }
  return placed;
}

}  // namespace rt
