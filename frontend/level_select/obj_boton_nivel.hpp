#pragma once
// The level select's buttons: one per story level, all alike (objBotonNivel),
// each leaf naming its row of the level table. A tap stops every sound,
// clicks and starts a 3-frame wait (a second tap starts it again), then the
// level opens; objEntrega opens its level at once. Under the button's picture
// a dark strip carries the level's label in the game's language.

#include <array>
#include <string>
#include <string_view>

#include "core/game_object.hpp"

namespace nevoria {

/// The ten story levels as the level select shows them.
enum class Nivel { Taller, Correo, Hornear, Carreras, Villa, Despegar, Entrega, Come, Entrega2, Aterriza };

struct LevelButton {
  const char* className;
  const char* labelEs;
  const char* labelEn;
  const char* scene;
  const char* image;
  /// Changes scene at the end of the tap instead of after the wait.
  bool immediate;
};

/// One row per story level, in the order of the story.
const std::array<LevelButton, 10>& levelButtons();

class objBotonNivel : public GameObject {
  NV_CLASS(objBotonNivel, GameObject)
 public:
  static constexpr double kDelay = 3;
  static constexpr const char* kFont = "fWinter";
  static constexpr const char* kStripImage = "bNegro";
  /// The dark strip under the picture: size, and its top-left corner from
  /// the button's position; the label's top-left corner from the position.
  static constexpr double kStripW = 172, kStripH = 28, kStripDx = -86, kStripDy = 45;
  static constexpr double kLabelDx = -80, kLabelDy = 47;

  explicit objBotonNivel(Nivel nivel) : nivel_(nivel) {}
  [[nodiscard]] const LevelButton& button() const;

  void onCreate() override;
  void onPress(int touch) override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  static constexpr int kTimer = 0;
  Nivel nivel_;
  std::string label_;
};

class objTaller final : public objBotonNivel {
  NV_CLASS(objTaller, objBotonNivel)
 public:
  objTaller() : objBotonNivel(Nivel::Taller) {}
};

class objCorreo final : public objBotonNivel {
  NV_CLASS(objCorreo, objBotonNivel)
 public:
  objCorreo() : objBotonNivel(Nivel::Correo) {}
};

class objHornear final : public objBotonNivel {
  NV_CLASS(objHornear, objBotonNivel)
 public:
  objHornear() : objBotonNivel(Nivel::Hornear) {}
};

class objCarreras final : public objBotonNivel {
  NV_CLASS(objCarreras, objBotonNivel)
 public:
  objCarreras() : objBotonNivel(Nivel::Carreras) {}
};

class objVilla final : public objBotonNivel {
  NV_CLASS(objVilla, objBotonNivel)
 public:
  objVilla() : objBotonNivel(Nivel::Villa) {}
};

class objDespegar final : public objBotonNivel {
  NV_CLASS(objDespegar, objBotonNivel)
 public:
  objDespegar() : objBotonNivel(Nivel::Despegar) {}
};

class objEntrega final : public objBotonNivel {
  NV_CLASS(objEntrega, objBotonNivel)
 public:
  objEntrega() : objBotonNivel(Nivel::Entrega) {}
};

class objCome final : public objBotonNivel {
  NV_CLASS(objCome, objBotonNivel)
 public:
  objCome() : objBotonNivel(Nivel::Come) {}
};

class objEntrega2 final : public objBotonNivel {
  NV_CLASS(objEntrega2, objBotonNivel)
 public:
  objEntrega2() : objBotonNivel(Nivel::Entrega2) {}
};

class objAterriza final : public objBotonNivel {
  NV_CLASS(objAterriza, objBotonNivel)
 public:
  objAterriza() : objBotonNivel(Nivel::Aterriza) {}
};

}  // namespace nevoria
