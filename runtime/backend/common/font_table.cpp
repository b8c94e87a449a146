/*
 * Fills a map from the font table's text and answers font names from it. face resolves a name on
 * its first request and keeps the answer, so a table must be loaded before names are asked for: a
 * later load does not change answers already kept.
 */
#include "runtime/backend/common/font_table.hpp"

#include <optional>
#include <system_error>

#include "runtime/number_text.hpp"
#include "runtime/services/log.hpp"
#include "runtime/text_file.hpp"

namespace rt {

void FontTable::loadFile(const std::filesystem::path& path, Log* log) {
  // Kept for resolve, which logs long after loading, so the log must outlive the lookups.
  log_ = log;
  const std::optional<std::string> text = readTextFile(path);
  if (!text) {
    if (log != nullptr) log->line("fonts: cannot read " + path.string() + "; every text is in DejaVu Sans");
    return;
  }
  loadText(*text, log);
}

void FontTable::loadText(const std::string& text, Log* log) {
  log_ = log;
  forEachTableLine(text, [&](int number, const std::string& line) {
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    std::optional<double> size;
    if (second != std::string::npos) size = parseNumber(line.substr(second + 1));
    // A missing tab, an empty name or a size below 1 drops the line but not the table; a size of
    // 18.5 is kept as 18.
    if (second == std::string::npos || first == 0 || !size || *size < 1) {
      if (log != nullptr) log->line("fonts: line " + std::to_string(number) + " skipped: " + line);
      return;
    }
    faces_[line.substr(0, first)] =
        FontFace{line.substr(first + 1, second - first - 1), static_cast<int>(*size)};
  });
}

FontFace FontTable::face(const std::string& name) const {
  auto known = resolved_.find(name);
  if (known == resolved_.end()) known = resolved_.emplace(name, resolve(name)).first;
  return known->second;
}

FontFace FontTable::resolve(const std::string& name) const {
  if (name == kStandIn) return FontFace{kFallbackFile, kFallbackSize};
  auto it = faces_.find(name);
  // With an error_code, exists does not throw on a file-system error.
  std::error_code ec;
  if (it != faces_.end() && std::filesystem::exists(it->second.file, ec)) return it->second;
  if (log_ != nullptr) {
    log_->once(it == faces_.end() ? "font " + name + " is not in the font table; drawn in DejaVu Sans"
                                  : "font file " + it->second.file.string() + " is missing; " + name +
                                        " is drawn in DejaVu Sans");
  }
  // A listed font whose file is missing keeps its own size; only an unlisted one takes
  // kFallbackSize.
  return FontFace{kFallbackFile, it == faces_.end() ? kFallbackSize : it->second.size};
}

}  // namespace rt
