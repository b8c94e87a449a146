/*
 * Makes text fit on one line by turning each special byte into a two-character escape, and reads
 * such text back in one pass.
 */
#include "runtime/services/escape.hpp"

namespace rt {

std::string escapeLine(std::string_view text, bool tabs) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += tabs ? "\\t" : "\t";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::optional<std::string> unescapeLine(std::string_view text, bool strict) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash at the very end gives NUL here, which matches no case ('0' is the digit), so it
    // is handled as an unknown escape.
    char next = i + 1 < text.size() ? text[i + 1] : '\0';
    char meant = '\0';
    switch (next) {
      case '\\':
        meant = '\\';
        break;
      case 'n':
        meant = '\n';
        break;
      case 'r':
        meant = '\r';
        break;
      case 't':
        meant = '\t';
        break;
      case '"':
        meant = '"';
        break;
      case '0':
        meant = '\0';
        break;
      default:
        if (strict) return std::nullopt;
        // Only the backslash is consumed: "\q" comes out unchanged, since q is read on the next
        // turn as ordinary text.
        out += c;  // keep the backslash; the next character reads as text
        continue;
    }
    out += meant;
    ++i;
  }
  return out;
}

}  // namespace rt
