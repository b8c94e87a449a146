#pragma once
// The store's item tiles: all alike (objArticuloTienda), each leaf naming
// its row of the catalogue. A tile shows its name and its price, or the
// owned text once it is owned. A tap clicks, then: an owned skin is worn
// (and the category's marker moves to it); an owned unlock does nothing
// more; with too few coins the two-second notice shows; otherwise the
// order waits in GameState.pedido and the confirmation dialog opens. While
// the dialog is up, taps on tiles do nothing at all.

#include <string>

#include "core/game_object.hpp"
#include "store/shop/catalogue.hpp"

namespace nevoria {

class objArticuloTienda : public GameObject {
  NV_CLASS(objArticuloTienda, GameObject)
 public:
  explicit objArticuloTienda(shop::Item item) : item_(item) {}
  [[nodiscard]] const shop::CatalogueItem& item() const { return shop::catalogueItem(item_); }
  /// Owned: a free tile, or its owned flag is 1.
  [[nodiscard]] bool owned() const;
  /// Shows the owned text in place of the price.
  void showOwned();
  [[nodiscard]] const std::string& title() const { return title_; }
  [[nodiscard]] const std::string& price() const { return price_; }

  /// The tile of an item in the scene, or null.
  static objArticuloTienda* find(rt::Engine& engine, shop::Item item);
  /// Wears a skin item: the category's operation saves it, and the marker
  /// moves to the item's tile when it is in the scene.
  static void wear(GameObject& by, const shop::CatalogueItem& item);

  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& p) const override;
  /// The card and the picture standing up out of it: a tap on either is a
  /// tap on the tile.
  [[nodiscard]] rt::Box tapPicture() const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  shop::Item item_;
  std::string title_;
  std::string price_;
};

class objNoAds final : public objArticuloTienda {
  NV_CLASS(objNoAds, objArticuloTienda)
 public:
  objNoAds() : objArticuloTienda(shop::Item::NoAds) {}
};

class objSantaFree final : public objArticuloTienda {
  NV_CLASS(objSantaFree, objArticuloTienda)
 public:
  objSantaFree() : objArticuloTienda(shop::Item::SantaFree) {}
};

class objSantaVerde final : public objArticuloTienda {
  NV_CLASS(objSantaVerde, objArticuloTienda)
 public:
  objSantaVerde() : objArticuloTienda(shop::Item::SantaVerde) {}
};

class objSantaMorado final : public objArticuloTienda {
  NV_CLASS(objSantaMorado, objArticuloTienda)
 public:
  objSantaMorado() : objArticuloTienda(shop::Item::SantaMorado) {}
};

class objSantaAzul final : public objArticuloTienda {
  NV_CLASS(objSantaAzul, objArticuloTienda)
 public:
  objSantaAzul() : objArticuloTienda(shop::Item::SantaAzul) {}
};

class objSantaRosa final : public objArticuloTienda {
  NV_CLASS(objSantaRosa, objArticuloTienda)
 public:
  objSantaRosa() : objArticuloTienda(shop::Item::SantaRosa) {}
};

class objTrineoFree final : public objArticuloTienda {
  NV_CLASS(objTrineoFree, objArticuloTienda)
 public:
  objTrineoFree() : objArticuloTienda(shop::Item::TrineoFree) {}
};

class objTrineoIce final : public objArticuloTienda {
  NV_CLASS(objTrineoIce, objArticuloTienda)
 public:
  objTrineoIce() : objArticuloTienda(shop::Item::TrineoIce) {}
};

class objTrineoFrozen final : public objArticuloTienda {
  NV_CLASS(objTrineoFrozen, objArticuloTienda)
 public:
  objTrineoFrozen() : objArticuloTienda(shop::Item::TrineoFrozen) {}
};

class objCarrerasFree final : public objArticuloTienda {
  NV_CLASS(objCarrerasFree, objArticuloTienda)
 public:
  objCarrerasFree() : objArticuloTienda(shop::Item::CarrerasFree) {}
};

class objCarrerasIce final : public objArticuloTienda {
  NV_CLASS(objCarrerasIce, objArticuloTienda)
 public:
  objCarrerasIce() : objArticuloTienda(shop::Item::CarrerasIce) {}
};

class objCarrerasFrozen final : public objArticuloTienda {
  NV_CLASS(objCarrerasFrozen, objArticuloTienda)
 public:
  objCarrerasFrozen() : objArticuloTienda(shop::Item::CarrerasFrozen) {}
};

class objCarrerasDuendeIce final : public objArticuloTienda {
  NV_CLASS(objCarrerasDuendeIce, objArticuloTienda)
 public:
  objCarrerasDuendeIce() : objArticuloTienda(shop::Item::CarrerasDuendeIce) {}
};

class objCarrerasDuendeDosIce final : public objArticuloTienda {
  NV_CLASS(objCarrerasDuendeDosIce, objArticuloTienda)
 public:
  objCarrerasDuendeDosIce() : objArticuloTienda(shop::Item::CarrerasDuendeDosIce) {}
};

class objCarrerasDuendeRenoIce final : public objArticuloTienda {
  NV_CLASS(objCarrerasDuendeRenoIce, objArticuloTienda)
 public:
  objCarrerasDuendeRenoIce() : objArticuloTienda(shop::Item::CarrerasDuendeRenoIce) {}
};

class objCopaSanta final : public objArticuloTienda {
  NV_CLASS(objCopaSanta, objArticuloTienda)
 public:
  objCopaSanta() : objArticuloTienda(shop::Item::CopaSanta) {}
};

class objAllLevels final : public objArticuloTienda {
  NV_CLASS(objAllLevels, objArticuloTienda)
 public:
  objAllLevels() : objArticuloTienda(shop::Item::AllLevels) {}
};

}  // namespace nevoria
