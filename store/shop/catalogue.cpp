/*
 * Holds the store's data in two constant tables and the lookups over them. A tile reaches its row
 * by Item number, the purchase dialog finds it by order key, and the row's Category leads on to
 * the skin category, if it has one. Flags, selections and save operations are stored as pointers
 * to members, so callers can read or save them without a branch for each item. The row lookups
 * hand out references or pointers into the tables, which last for the whole program.
 */
#include "store/shop/catalogue.hpp"

namespace nevoria::shop {

namespace {

using G = GameState;
// The price text and the price number are separate columns, so a new price has to be changed in
// both.
constexpr const char* k50 = "50 Coins";

// The SantaVerde row, for example, costs 50, counts as owned when TrajeSantaVerde is 1 and saves
// skin value 1. Skin values need to be unique only within a category. Rows with kNoSkin belong to
// categories that have no entry in kSkinCategories, so wearing them does nothing.
constexpr std::array<CatalogueItem, kItemCount> kCatalogue = {{
    {Item::NoAds, "objNoAds", Category::Adverts, "no_ads", "250 Coins", 250, &G::NoAds, kNoSkin,
     "Eliminar Anuncios", "Remove Ads", "sprTiendaNoAds"},
    {Item::SantaFree, "objSantaFree", Category::Suit, "", "", 0, nullptr, 0, "Santa Rojo", "Red Santa",
     "sprTiendaSantaRojo"},
    {Item::SantaVerde, "objSantaVerde", Category::Suit, "santa_verde", k50, 50, &G::TrajeSantaVerde, 1,
     "Santa Verde", "Green Santa", "sprTiendaSantaVerde"},
    {Item::SantaMorado, "objSantaMorado", Category::Suit, "santa_morado", k50, 50, &G::TrajeSantaMorado, 2,
     "Santa Purpura", "Purple Santa", "sprTiendaSantaMorado"},
    {Item::SantaAzul, "objSantaAzul", Category::Suit, "santa_azul", k50, 50, &G::TrajeSantaAzul, 3,
     "Santa Azul", "Blue Santa", "sprTiendaSantaAzul"},
    {Item::SantaRosa, "objSantaRosa", Category::Suit, "santa_rosa", k50, 50, &G::TrajeSantaRosa, 4,
     "Santa Rosa", "Pink Santa", "sprTiendaSantaRosa"},
    {Item::TrineoFree, "objTrineoFree", Category::SantaSleigh, "", "", 0, nullptr, 0, "Trineo Original",
     "Original Sleigh", "sprTiendaTrineo"},
    {Item::TrineoIce, "objTrineoIce", Category::SantaSleigh, "trineo_ice", k50, 50, &G::TrineoSantaIce, 1,
     "Trineo de Hielo", "Ice Sleigh", "sprTiendaTrineoIce"},
    {Item::TrineoFrozen, "objTrineoFrozen", Category::SantaSleigh, "trineo_frozen", k50, 50,
     &G::TrineoSantaFrozen, 2, "Trineo Congelado", "Frozen Sleigh", "sprTiendaTrineoFrozen"},
    {Item::CarrerasFree, "objCarrerasFree", Category::RacingSleigh, "", "", 0, nullptr, 0, "Trineo Original",
     "Original Sleigh", "sprTiendaCarreras"},
    {Item::CarrerasIce, "objCarrerasIce", Category::RacingSleigh, "carreras_ice", k50, 50,
     &G::CarrerasSantaIce, 1, "Trineo de Hielo", "Ice Sleigh", "sprTiendaCarrerasIce"},
    {Item::CarrerasFrozen, "objCarrerasFrozen", Category::RacingSleigh, "carreras_frozen", k50, 50,
     &G::CarrerasSantaFrozen, 2, "Trineo Congelado", "Frozen Sleigh", "sprTiendaCarrerasFrozen"},
    {Item::CarrerasDuendeIce, "objCarrerasDuendeIce", Category::RacingSleigh, "duende_ice", k50, 50,
     &G::CarrerasDuendeIce, 3, "Trineo de duende", "Elf Sleigh", "sprTiendaDuendeIce"},
    {Item::CarrerasDuendeDosIce, "objCarrerasDuendeDosIce", Category::RacingSleigh, "duende_ice_s", k50, 50,
     &G::CarrerasDuendeDosIce, 4, "Trineo de Duende S", "Elf Sleigh S", "sprTiendaDuendeDosIce"},
    {Item::CarrerasDuendeRenoIce, "objCarrerasDuendeRenoIce", Category::RacingSleigh, "duende_reno", k50, 50,
     &G::CarrerasDuendeRenoIce, 5, "Duende en Reno", "Elf on Reindeer", "sprTiendaDuendeRenoIce"},
    {Item::CopaSanta, "objCopaSanta", Category::Unlock, "santa_cup", "80 Coins", 80, &G::SantaCup, kNoSkin,
     "Copa de Santa", "Santa Cup", "sprTiendaCopa"},
    {Item::AllLevels, "objAllLevels", Category::Unlock, kAllLevelsKey, "60 Coins", 60, &G::Niveles, kNoSkin,
     "Desbloquear Niveles", "Unlock Levels", "sprTiendaNiveles"},
}};

// The row order matters: a row's position is also the index of its marker and of its field names
// in objMuestraDatosTienda. The four numbers are the marker's x and y offset, then its width and
// height, so a suit tile at (100, 200) gets a 75 by 80 marker at (65, 175).
constexpr std::array<SkinCategory, kSkinCategoryCount> kSkinCategories = {{
    {Category::Suit, &G::TrajeSanta, &SaveFile::cambia_skin_santa, Item::SantaFree, -35, -25, 75, 80,
     "sprMascaraTiendaSanta"},
    {Category::SantaSleigh, &G::TrineoSanta, &SaveFile::cambia_skin_trineo, Item::TrineoFree, -75, -20, 140,
     65, "sprMascaraTiendaTrineo"},
    {Category::RacingSleigh, &G::TrineoCarreras, &SaveFile::cambia_skin_carreras, Item::CarrerasFree, -60,
     -20, 120, 65, "sprMascaraTiendaCarreras"},
}};

// The table is indexed by Item: each row must stand at its own number.
constexpr bool rowsInItemOrder() {
  for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
    if (static_cast<std::size_t>(kCatalogue[i].item) != i) return false;
  }
  return true;
}
// Stops the build when rows are swapped; otherwise catalogueItem would hand a tile another item's
// price and owned flag.
static_assert(rowsInItemOrder(), "catalogue rows must follow the Item order");

}  // namespace

const std::array<CatalogueItem, kItemCount>& catalogue() {
  return kCatalogue;
}

const CatalogueItem& catalogueItem(Item item) {
  // There is no range check: the item must be one of the enumerators, 0 to 16.
  return kCatalogue[static_cast<std::size_t>(item)];
}

const CatalogueItem* itemForKey(std::string_view key) {
  // The free tiles have no key of their own, so without this test a cleared order would match one
  // of them instead of no item.
  if (key.empty()) return nullptr;
  for (const CatalogueItem& c : kCatalogue) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

const std::array<SkinCategory, kSkinCategoryCount>& skinCategories() {
  return kSkinCategories;
}

// Adverts and Unlock have no row and give null, which the callers take to mean there is nothing to
// wear or mark.
const SkinCategory* skinCategory(Category category) {
  for (const SkinCategory& c : kSkinCategories) {
    if (c.category == category) return &c;
  }
  return nullptr;
}

std::size_t skinCategoryIndex(const SkinCategory& c) {
  // Pointer subtraction gives the row number, so c must refer to an element of kSkinCategories
  // itself, as skinCategories() and skinCategory() return it, and not to a copy.
  return static_cast<std::size_t>(&c - kSkinCategories.data());
}

}  // namespace nevoria::shop
