#pragma once
// The game's four fonts (assets/fonts), one per line:
//   FONTNAME<TAB>/path/to/font.ttf<TAB>POINTSIZE
// A font the table lacks, or whose file is missing, is drawn in DejaVu Sans
// at kFallbackSize.

#include <filesystem>
#include <map>
#include <string>

namespace rt {

class Log;

struct FontFace {
  std::filesystem::path file;
  int size = 0;
};

class FontTable {
 public:
  static constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr int kFallbackSize = 18;
  /// The desktop's own words (placeholders, the advert stand-in) take the
  /// fallback face by this name, without a log line.
  static constexpr const char* kStandIn = "stand-in";

  /// The table of a file (a missing file is logged: every text in the fallback).
  static FontTable read(const std::filesystem::path& path, Log* log) {
    FontTable table;
    table.loadFile(path, log);
    return table;
  }
  void loadFile(const std::filesystem::path& path, Log* log);
  void loadText(const std::string& text, Log* log);
  /// The face of a font name: its own when the table has it and its file
  /// exists, else the fallback (logged once per name). Looked up once.
  [[nodiscard]] FontFace face(const std::string& name) const;
  /// The face the table lists for a name, its file unchecked (the browser
  /// fetches the file from the build), or null.
  [[nodiscard]] const FontFace* listed(const std::string& name) const {
    auto it = faces_.find(name);
    return it == faces_.end() ? nullptr : &it->second;
  }

 private:
  [[nodiscard]] FontFace resolve(const std::string& name) const;
  std::map<std::string, FontFace> faces_;
  mutable std::map<std::string, FontFace> resolved_;
  Log* log_ = nullptr;
};

}  // namespace rt
