#pragma once
// Numbers as the game and its tools print them.

#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// The shortest text that reads back as the same value, always with a dot
/// (whatever the locale), "-0" as "0": 80, 0.5, 38.890872965260115.
std::string formatNumber(double v);
/// A number drawn as text: whole numbers without decimals, others with two.
std::string drawnNumber(double v);
/// Reads a whole text as a finite number (surrounding blanks allowed).
std::optional<double> parseNumber(std::string_view text);

}  // namespace rt
