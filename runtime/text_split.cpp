/*
 * Cuts text at a separator, into ended pieces or into words. Pieces are views into the caller's
 * text, which must outlive them; words are copies.
 */
#include "runtime/text_split.hpp"

namespace rt {

std::vector<std::string_view> splitAt(std::string_view text, char sep) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::vector<std::string_view> piecesEndedBy(std::string_view text, char end) {
  std::vector<std::string_view> pieces = splitAt(text, end);
  // splitAt gives at least one piece, so back() is valid. Only one empty piece is dropped: "a\n\n"
  // split at '\n' yields "a" and "", and empty text yields nothing.
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = text.find_first_not_of(kBlanks);
  while (at != std::string_view::npos) {
    const std::size_t end = text.find_first_of(kBlanks, at);
    words.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    at = end == std::string_view::npos ? end : text.find_first_not_of(kBlanks, end);
  }
  return words;
}

}  // namespace rt
