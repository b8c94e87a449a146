#pragma once
// Cutting a text into its lines, its fields and its words.

#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// The blanks between words: space, tab, line feed, vertical tab, form feed, CR.
inline constexpr std::string_view kBlanks = " \t\n\v\f\r";

/// The pieces of `text` between the `sep`s: "a,,b," is a, nothing, b and
/// nothing; an empty text is one empty piece.
std::vector<std::string_view> splitAt(std::string_view text, char sep);

/// The pieces of `text`, each ended by `end` but the last, which may lack
/// it: "a\nb\n" and "a\nb" are both the lines a and b, "a\n\n" is a and an
/// empty line, an empty text has none.
std::vector<std::string_view> piecesEndedBy(std::string_view text, char end = '\n');

/// The words of `text`, split at blanks.
std::vector<std::string> wordsOf(std::string_view text);

}  // namespace rt
