// The level select's labels, measured in the game's own font as the desktop
// draws them: at the game's size and at the sizes a phone's screen asks
// for, every label of both languages starts and ends on its level's card.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "frontend/level_select/obj_boton_nivel.hpp"
#include "runtime/backend/common/font_table.hpp"
#include "runtime/backend/sdl/font_book.hpp"
#include "runtime/manifest.hpp"
#include "runtime/services/log.hpp"
#include "runtime/types.hpp"

namespace nevoria {
namespace {

struct Screen {
  const char* name;
  double height;  // pixels the game's 506 rows are shown in
};
// The game's own size, a phone held sideways at ratio 2 and at ratio 3.
constexpr Screen kScreens[] = {{"game size", rt::kViewHeight}, {"phone x2", 780}, {"phone x3", 1170}};

class LevelLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    const std::filesystem::path assets = std::filesystem::path(NEVORIA_SOURCE_DIR) / "assets";
    fonts_.loadFile(assets / "fonts", &log_);
    ASSERT_TRUE(manifest_.loadFile((assets / "manifest").string(), &log_));
    book_ = std::make_unique<rt::FontBook>(fonts_, &log_);
  }
  void TearDown() override {
    book_.reset();
    TTF_Quit();
  }
  /// The width of a label in game pixels, drawn on a screen of that height.
  double width(const std::string& label, const Screen& screen) {
    const double scale = screen.height / rt::kViewHeight;
    const int size = static_cast<int>(std::lround(book_->baseSize(objBotonNivel::kFont) * scale));
    TTF_Font* font = book_->font(objBotonNivel::kFont, size);
    EXPECT_NE(font, nullptr) << objBotonNivel::kFont << " at " << size;
    int w = 0, h = 0;
    if (font == nullptr || TTF_SizeUTF8(font, label.c_str(), &w, &h) != 0) return 0;
    return w / scale;
  }

  /// The label, at every screen size, ends at or before `right` (from the button's position).
  void expectEndsBy(const std::string& label, double right, const char* card) {
    for (const Screen& screen : kScreens) {
      EXPECT_LE(objBotonNivel::kLabelDx + width(label, screen), right)
          << "\"" << label << "\" on " << card << " (" << screen.name << ")";
    }
  }

  rt::Log log_{{}, nullptr};
  rt::FontTable fonts_;
  rt::Manifest manifest_;
  std::unique_ptr<rt::FontBook> book_;
};

TEST_F(LevelLabels, EveryLabelEndsOnItsCardInBothLanguages) {
  for (const LevelButton& b : levelButtons()) {
    const rt::ImageInfo* card = manifest_.find(b.image);
    ASSERT_NE(card, nullptr) << b.image;
    // From the button's position, the card's edges and the label's start.
    const double left = -card->originX, right = card->width - card->originX;
    EXPECT_GE(objBotonNivel::kLabelDx, left) << b.image;
    for (const char* label : {b.labelEs, b.labelEn}) expectEndsBy(label, right, b.image);
  }
}

}  // namespace
}  // namespace nevoria
