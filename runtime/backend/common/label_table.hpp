#pragma once
// The words of the images that carry them (assets/labels), one per line:
//   NAME<TAB>FONT<TAB>#rrggbb<TAB>TEXT
// TEXT may hold "\n" for a line break; '#' lines and blank lines are
// comments. A line that does not read is logged and skipped.

#include <filesystem>
#include <map>
#include <string>

#include "runtime/types.hpp"

namespace rt {

class Log;

struct Label {
  std::string font;
  Colour colour;
  std::string text;
};

class LabelTable {
 public:
  /// The table of a file; a missing file leaves it empty (logged).
  static LabelTable read(const std::filesystem::path& path, Log* log) {
    LabelTable table;
    table.loadFile(path, log);
    return table;
  }
  /// Reads the file; a missing file leaves the table empty (logged).
  void loadFile(const std::filesystem::path& path, Log* log);
  void loadText(const std::string& text, Log* log);
  /// The words of an image, or null.
  [[nodiscard]] const Label* find(const std::string& image) const;

 private:
  std::map<std::string, Label> labels_;
};

/// Reads "#rrggbb"; false on anything else.
bool parseColour(const std::string& text, Colour& out);
/// Writes "#rrggbb".
std::string formatColour(Colour c);

}  // namespace rt
