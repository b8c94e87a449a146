#pragma once
// objMuestraDatosTienda: the store display. On creation it clears any
// pending order, starts the store music and puts the three markers on the
// tiles of the saved selections (a value without a tile marks the
// category's free tile). It draws behind the tiles: the dark backdrop, the
// coin header, the section headings and the markers, so each marker frames
// its selected tile from behind. The layout places it after the tiles.

#include <array>
#include <string>

#include "core/game_object.hpp"
#include "store/shop/catalogue.hpp"

namespace nevoria {

class objArticuloTienda;

class objMuestraDatosTienda : public GameObject {
  NV_CLASS(objMuestraDatosTienda, GameObject)
 public:
  static constexpr const char* kMusic = "sCancionTienda";
  /// Behind the tiles (depth 0), in front of the background.
  static constexpr double kDepth = 10;
  static constexpr std::size_t kHeadingCount = 5;

  /// Moves the marker of the tile's category onto it, when the store
  /// display is in the scene.
  static void mark(const objArticuloTienda& tile);

  void onCreate() override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  struct Marker {
    bool shown = false;
    double x = 0;
    double y = 0;
  };
  void place(const shop::SkinCategory& category, const objArticuloTienda& tile);
  std::array<Marker, shop::kSkinCategoryCount> markers_{};
  std::array<std::string, kHeadingCount> headings_{};
};

}  // namespace nevoria
