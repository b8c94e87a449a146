/*
 * Turns tab-separated lines into a map from image name to font, colour and words. loadFile hands
 * the text it read to loadText, which checks each line by itself, so a bad line costs only that
 * line. Loading adds to what the table holds and does not clear it first.
 */
#include "runtime/backend/common/label_table.hpp"

#include <optional>

#include "runtime/services/log.hpp"
#include "runtime/text_file.hpp"

namespace rt {

namespace {

constexpr std::size_t kColourDigits = 6;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "\n" (a backslash and an n) is a line break; any other backslash stays.
std::string unescapeBreaks(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text stays, and of two backslashes before an n the second makes
    // the break.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

bool parseColour(const std::string& text, Colour& out) {
  // The length is checked before the digits are read; `out` stays untouched unless all six are
  // good.
  if (text.size() != kColourDigits + 1 || text[0] != '#') return false;
  std::uint8_t parts[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const int hi = hexDigit(text[1 + 2 * i]);
    const int lo = hexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    // "1e" gives 1 * 16 + 14 = 30.
    parts[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  out = Colour{parts[0], parts[1], parts[2]};
  return true;
}

void LabelTable::loadFile(const std::filesystem::path& path, Log* log) {
  const std::optional<std::string> text = readTextFile(path);
  if (!text) {
    if (log != nullptr)
      log->line("labels: cannot read " + path.string() + "; images with words show their plates only");
    return;
  }
  loadText(*text, log);
}

void LabelTable::loadText(const std::string& text, Log* log) {
  forEachTableLine(text, [&](int number, const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Only the first three tabs split; whatever follows the third is the text, further tabs
    // included.
    for (int i = 0; i < 3; ++i) {
      const std::size_t tab = line.find('\t', start);
      if (tab == std::string::npos) break;
      fields.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    Label label;
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty() ||
        !parseColour(fields[2], label.colour)) {
      if (log != nullptr) log->line("labels: line " + std::to_string(number) + " skipped: " + line);
      return;
    }
    label.font = fields[1];
    label.text = unescapeBreaks(line.substr(start));
    // A later line for the same image replaces the earlier one.
    labels_[fields[0]] = std::move(label);
  });
}

// The pointer leads into the map, so it must not outlive the table, and a later load may change
// the label behind it.
const Label* LabelTable::find(const std::string& image) const {
  auto it = labels_.find(image);
  return it == labels_.end() ? nullptr : &it->second;
}

std::string formatColour(Colour c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s = "#";
  for (std::uint8_t v : {c.r, c.g, c.b}) {
    s += kDigits[v >> 4];
    s += kDigits[v & 15];
  }
  return s;
}

}  // namespace rt
