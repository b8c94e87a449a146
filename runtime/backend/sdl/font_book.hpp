#pragma once
// The open fonts, by game font name and pixel size. Texts are rendered at
// the size the window shows them, so each size is a font of its own; the
// least recently asked-for are closed past kMaxOpen.

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>

#include "runtime/backend/common/font_table.hpp"

typedef struct _TTF_Font TTF_Font;

namespace rt {

class Log;

class FontBook {
 public:
  static constexpr std::size_t kMaxOpen = 32;

  FontBook(const FontTable& table, Log* log) : table_(table), log_(log) {}
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  /// The font's own point size (at the game's 900 × 506).
  [[nodiscard]] int baseSize(const std::string& name) const { return table_.face(name).size; }
  /// The font at a pixel size; null when no file can be opened (logged once).
  TTF_Font* font(const std::string& name, int pixelSize);

 private:
  using Key = std::pair<std::string, int>;  // file, size
  struct Open {
    TTF_Font* font;
    std::list<Key>::iterator use;
  };
  const FontTable& table_;
  Log* log_;
  std::map<Key, Open> open_;
  std::list<Key> uses_;  // most recent first
};

}  // namespace rt
