/*
 * Gives each distinct text, with its family, size, colour and alignment, one number the page knows
 * it by, and drops those not asked for lately. get stamps the current frame on each use, and
 * endFrame compares the stamps.
 */
#include "runtime/backend/web/web_texts.hpp"

#include <cmath>
#include <filesystem>

#include "runtime/backend/common/label_table.hpp"
#include "runtime/backend/web/web_bridge.hpp"

namespace rt {

// For example, "fonts/Title.ttf" becomes "nv-Title".
std::string familyOfFile(const std::string& file) {
  return "nv-" + std::filesystem::path(file).stem().string();
}

std::string WebTexts::family(const std::string& font) const {
  const FontFace* face = fonts_.listed(font);
  return face == nullptr ? kStandInFamily : familyOfFile(face->file.string());
}

int WebTexts::pixelSize(const std::string& font, double scale) const {
  const FontFace* face = fonts_.listed(font);
  const int base = face == nullptr ? FontTable::kFallbackSize : face->size;
  return static_cast<int>(std::lround(base * scale));
}

int WebTexts::get(const std::string& family, int px, Colour colour, Align align, const std::string& text) {
  // Real numbers start at 1, so 0 means there is nothing to draw.
  if (text.empty() || px < 1) return 0;
  // Packs the colour for the key: 255, 128, 0 becomes 0xFF8000.
  const std::uint32_t rgb = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
  Key key{family, px, rgb, static_cast<int>(align), text};
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.id;
  }
  const int id = nextId_++;
  web::makeText(id, family, px, formatColour(colour), static_cast<int>(align), text);
  texts_.emplace(std::move(key), Entry{id, frame_});
  return id;
}

void WebTexts::endFrame() {
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // An entry idle for exactly kKeepFrames still stays.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      web::dropText(it->second.id);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rt
