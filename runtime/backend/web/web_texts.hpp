#pragma once
// The texts the page draws, each made once by the page as a small picture
// (lines broken at '\n', aligned among themselves) and named by a number in
// the drawing commands. A text not drawn for kKeepFrames frames is let go.
// The game's fonts are served with the build: a font of the table is drawn
// in the family named after its file ("nv-" and the file's stem).

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "runtime/backend/common/font_table.hpp"
#include "runtime/types.hpp"

namespace rt {

class WebTexts {
 public:
  static constexpr std::int64_t kKeepFrames = 90;
  /// The family of the stand-in face (adverts, placeholders): DejaVu Sans.
  static constexpr const char* kStandInFamily = "nv-DejaVuSans";

  explicit WebTexts(const FontTable& fonts) : fonts_(fonts) {}

  /// The page's family and the pixel size of a game font at `scale`.
  [[nodiscard]] std::string family(const std::string& font) const;
  [[nodiscard]] int pixelSize(const std::string& font, double scale) const;
  /// The number of a text (made by the page on first use); 0 for an empty one.
  int get(const std::string& family, int px, Colour colour, Align align, const std::string& text);
  /// After each drawn frame: lets go of the texts no longer drawn.
  void endFrame();

 private:
  using Key = std::tuple<std::string, int, std::uint32_t, int, std::string>;
  struct Entry {
    int id = 0;
    std::int64_t lastUsed = 0;
  };
  const FontTable& fonts_;
  std::map<Key, Entry> texts_;
  int nextId_ = 1;
  std::int64_t frame_ = 0;
};

/// The page's family of a font file: "nv-" and its stem.
std::string familyOfFile(const std::string& file);

}  // namespace rt
