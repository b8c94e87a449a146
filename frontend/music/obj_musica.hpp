#pragma once
// The music objects of the levels. Each starts its track, looping, when it
// is made while sound is on; one made while sound is off stays silent for
// its whole life, even if sound is switched on later. None draws anything.
// What a removal does differs (it runs only when another object removes
// the music object, never when its scene ends):
//  - the plain level tracks below do nothing;
//  - objSonidoCarreras stops every sound; objSonidoTurboExtremo stops its
//    own track (their own files).
// The title music objSonidoInicio belongs to the title.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objMusica : public GameObject {
  NV_CLASS(objMusica, GameObject)
 public:
  void onCreate() override { playSound(track(), true, startSeconds_); }
  void onDraw(rt::Painter& /*p*/) const override {}

 protected:
  explicit objMusica(const char* track, double startSeconds = 0)
      : track_(track), startSeconds_(startSeconds) {}
  /// The track to play; by default the one given on construction.
  [[nodiscard]] virtual std::string track() const { return track_; }

 private:
  const char* track_;
  double startSeconds_;
};

class objSonidolvl1 : public objMusica {
  NV_CLASS(objSonidolvl1, objMusica)
 public:
  objSonidolvl1() : objMusica("sound2") {}
};

class objSonidolvl2 : public objMusica {
  NV_CLASS(objSonidolvl2, objMusica)
 public:
  objSonidolvl2() : objMusica("sFondolvl2") {}
};

class objSonidolvl4 : public objMusica {
  NV_CLASS(objSonidolvl4, objMusica)
 public:
  objSonidolvl4() : objMusica("sFondolvl4") {}
};

class objSonidolvl5 : public objMusica {
  NV_CLASS(objSonidolvl5, objMusica)
 public:
  objSonidolvl5() : objMusica("sFondo5") {}
};

// The village's end objects remove it.
class objSonidoAventura : public objMusica {
  NV_CLASS(objSonidoAventura, objMusica)
 public:
  objSonidoAventura() : objMusica("sAventura") {}
};

// The game never removes this one or objSonidoCopa.
class objSonidoCorreo : public objMusica {
  NV_CLASS(objSonidoCorreo, objMusica)
 public:
  objSonidoCorreo() : objMusica("sCorreo") {}
};

class objSonidoCopa : public objMusica {
  NV_CLASS(objSonidoCopa, objMusica)
 public:
  objSonidoCopa() : objMusica("sCancionCopaSanta") {}
};

}  // namespace nevoria
