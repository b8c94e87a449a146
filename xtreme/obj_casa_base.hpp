#pragma once
// The four house kinds of the flying levels: objCasa, objCasa2, objCasa3
// and objNegocio (a shop). They differ only in their look and in what Santa
// shouts when a gift lands on them (the gift deliveries play it). Each
// moves left at 12 px a frame from its creation; a spawner may change the
// speed after creating one (the Xtreme run sets 25). The image's origin is
// the middle of the base line. A house that has gone past the left edge of
// the screen removes itself, so an endless run does not pile them up.
// Queries of objCasaBase see every kind.

#include "core/game_object.hpp"

namespace nevoria {

class objCasaBase : public GameObject {
  NV_CLASS(objCasaBase, GameObject)
 public:
  static constexpr double kSpeed = 12;
  /// How far left of the view a house has gone when it removes itself.
  static constexpr double kGoneMargin = 50;

  void onCreate() override;
  void onStep() override;
  /// The sound of a gift delivered onto this house.
  [[nodiscard]] const char* deliverySound() const { return sound_; }

 protected:
  objCasaBase(const char* image, const char* sound) : image_(image), sound_(sound) {}

 private:
  const char* image_;
  const char* sound_;
};

class objCasa : public objCasaBase {
  NV_CLASS(objCasa, objCasaBase)
 public:
  objCasa() : objCasaBase("sprCasa", "soundSantaHohoho") {}
};

class objCasa2 : public objCasaBase {
  NV_CLASS(objCasa2, objCasaBase)
 public:
  objCasa2() : objCasaBase("sprCasa2", "soundWonderfulChristmas") {}
};

class objCasa3 : public objCasaBase {
  NV_CLASS(objCasa3, objCasaBase)
 public:
  objCasa3() : objCasaBase("sprCasa3", "soundSantaHohoho") {}
};

class objNegocio : public objCasaBase {
  NV_CLASS(objNegocio, objCasaBase)
 public:
  objNegocio() : objCasaBase("sprNegocio", "soundMerryChristmas") {}
};

/// The house kinds by number, as the spawners draw them: 0 objCasa,
/// 1 objCasa2, 2 objCasa3, 3 (and any other number) objNegocio.
inline constexpr int kHouseKinds = 4;
objCasaBase* createHouse(rt::Engine& engine, int kind, double x, double y);

}  // namespace nevoria
