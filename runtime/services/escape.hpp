#pragma once
// Backslash escapes that keep any text on one line of a file.

#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// Escapes backslash, line feed, carriage return and NUL (and tab when `tabs`).
std::string escapeLine(std::string_view text, bool tabs);
/// Reads \\ \n \r \t \0 \". An escape it does not know, or a lone backslash at
/// the end, is kept as it stands, or, when `strict`, makes the read fail.
std::optional<std::string> unescapeLine(std::string_view text, bool strict);

}  // namespace rt
