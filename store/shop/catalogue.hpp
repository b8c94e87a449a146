#pragma once
// The store's catalogue: every tile with its category, item key, price,
// owned flag, skin value, names and picture, and the three skin categories
// with the selection each one sets and the marker that frames its choice.
// The skin numbers are not in tile order (the blue suit is 3, the green 1).

#include <array>
#include <string>
#include <string_view>

#include "core/game_state.hpp"
#include "core/save_file.hpp"

namespace nevoria::shop {

enum class Category { Adverts, Suit, SantaSleigh, RacingSleigh, Unlock };

/// The owned text, the same for every tile.
inline constexpr const char* kOwnedEs = "Adquirido";
inline constexpr const char* kOwnedEn = "Obtained";
/// The order key whose purchase also unlocks every story level.
inline constexpr std::string_view kAllLevelsKey = "all_levels";
inline constexpr double kAllLevelsProgress = 10;
/// Tiles that are not skins carry this skin value.
inline constexpr int kNoSkin = -1;

enum class Item {
  NoAds,
  SantaFree,
  SantaVerde,
  SantaMorado,
  SantaAzul,
  SantaRosa,
  TrineoFree,
  TrineoIce,
  TrineoFrozen,
  CarrerasFree,
  CarrerasIce,
  CarrerasFrozen,
  CarrerasDuendeIce,
  CarrerasDuendeDosIce,
  CarrerasDuendeRenoIce,
  CopaSanta,
  AllLevels,
};
inline constexpr std::size_t kItemCount = 17;

struct CatalogueItem {
  Item item;
  const char* className;
  Category category;
  /// The key of GameState.pedido and compras; empty for the free tiles.
  std::string_view key;
  const char* priceText;
  double price;
  /// Null for the free tiles, which are always owned.
  double GameState::*owned;
  int skin;
  const char* nameEs;
  const char* nameEn;
  const char* image;
};

const std::array<CatalogueItem, kItemCount>& catalogue();
const CatalogueItem& catalogueItem(Item item);
/// The item an order key names, or null.
const CatalogueItem* itemForKey(std::string_view key);

/// A skin category: the selection it sets, the operation that saves it,
/// its free tile, and the marker's offset from the selected tile and size.
struct SkinCategory {
  Category category;
  double GameState::*selection;
  void (SaveFile::*select)(double);
  Item freeTile;
  double markerDx, markerDy, markerW, markerH;
  /// The tiles' card, their mask: the picture stands up out of it, and the
  /// marker frames the card.
  const char* card;
};

inline constexpr std::size_t kSkinCategoryCount = 3;
const std::array<SkinCategory, kSkinCategoryCount>& skinCategories();
/// The skin category of a tile's category, or null for the others.
const SkinCategory* skinCategory(Category category);
/// Where a category stands among skinCategories().
std::size_t skinCategoryIndex(const SkinCategory& c);

}  // namespace nevoria::shop
