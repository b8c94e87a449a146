#pragma once
// How the words of an image that carries words fit its box: broken at
// their line breaks, wrapped at spaces to the box's width, and shrunk a
// point at a time (down to kMinLabelSize) until the block fits the box.

#include <string>
#include <vector>

#include "runtime/types.hpp"

namespace rt {

inline constexpr int kMinLabelSize = 6;

/// How wide a text is, and how far apart lines are, at a point size.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  [[nodiscard]] virtual double width(const std::string& text, int size) const = 0;
  [[nodiscard]] virtual double lineHeight(int size) const = 0;
};

struct LabelLayout {
  int size = 0;
  std::vector<std::string> lines;
  double width = 0;
  double height = 0;
};

/// The words wrapped to `boxWidth` at the largest size from `startSize`
/// down that fits `boxWidth` × `boxHeight` (kMinLabelSize when none does).
LabelLayout layoutLabel(const std::string& text, double boxWidth, double boxHeight, int startSize,
                        const TextMeasure& measure);

/// A line of words where it goes on the picture: its top-left corner.
struct PlacedLine {
  std::string text;
  double x = 0;
  double y = 0;
};
struct PlacedLabel {
  int size = 0;
  std::vector<PlacedLine> lines;  // empty lines left out
};

/// The share of the box's smaller side left free on each edge.
inline constexpr double kLabelMarginShare = 0.06;
/// The words over `box` (pixels of the picture): the box less its margin,
/// the words wrapped and shrunk to fit it, every line centred, the block
/// centred in the box, lines the font's own line spacing apart.
PlacedLabel placeLabel(const std::string& text, const Box& box, int startSize, const TextMeasure& measure);

}  // namespace rt
