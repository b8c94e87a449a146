#pragma once
// The village's five obstacle kinds: two houses, the pine, the snowman and
// the fence. They are solid for Santa (objSantaAventura is put back where
// he stood and nudged back against the stick) and have no behaviour of
// their own. The elves walk the street, where none stands.

#include "core/game_object.hpp"
#include "levels/village/village_look.hpp"

namespace nevoria {

class objObstaculoVilla : public GameObject {
  NV_CLASS(objObstaculoVilla, GameObject)
 protected:
  explicit objObstaculoVilla(const char* image) {
    setImage(image);
    setSolid(true);
    setDepth(village::kObstacleDepth);
  }
};

class objCasaVilla : public objObstaculoVilla {
  NV_CLASS(objCasaVilla, objObstaculoVilla)
 public:
  objCasaVilla() : objObstaculoVilla("sprCasaVilla") {}
};

class objCasaVilla2 : public objObstaculoVilla {
  NV_CLASS(objCasaVilla2, objObstaculoVilla)
 public:
  objCasaVilla2() : objObstaculoVilla("sprCasaVilla2") {}
};

class objPino : public objObstaculoVilla {
  NV_CLASS(objPino, objObstaculoVilla)
 public:
  objPino() : objObstaculoVilla("sprPino") {}
};

class objMunecoNieve : public objObstaculoVilla {
  NV_CLASS(objMunecoNieve, objObstaculoVilla)
 public:
  objMunecoNieve() : objObstaculoVilla("sprMunecoNieve") {}
};

class objCercaVilla : public objObstaculoVilla {
  NV_CLASS(objCercaVilla, objObstaculoVilla)
 public:
  objCercaVilla() : objObstaculoVilla("sprCercaVilla") {}
};

}  // namespace nevoria
