#pragma once
// objCreadorObstaculosTrinExtr: the Xtreme run's difficulty and its
// obstacles. The difficulty d starts at 15 and grows by one every 15
// seconds (15 points each time, and the scroll follows it unless a turbo
// runs). Each spawn timer sets itself again from the present d:
//   snowballs (40 - d) / 2 frames, on seven lanes, at 0.7 of their size;
//   houses    4 × (60 - d) frames, at 0.7 and 25 px a frame;
//   elves     2 × (50 - d) frames, at 0.5 and 10 px a frame.
// Past d = 39 (after six minutes) the intervals stop shrinking: at d = 40
// the snowball formula reaches 0 frames, and a snowball every frame on top
// of that would be a wall, not a harder run. The scroll and the points of
// each step still grow.

#include "core/game_object.hpp"
#include "frontend/level_frame/level_hooks.hpp"

namespace nevoria {

class objCreadorObstaculosTrinExtr : public GameObject, public XtremeRunPace {
  NV_CLASS(objCreadorObstaculosTrinExtr, GameObject)
 public:
  void* hook(HookId id) override { return offer<XtremeRunPace>(id, this); }
  static constexpr double kStartDifficulty = 15;
  /// The difficulty whose spawn intervals last; beyond it they stay.
  static constexpr double kHardestSpawns = 39;
  static constexpr double kSpawnX = 900;
  static constexpr double kSideSpawnX = 970;
  static constexpr double kSnowballLanes[] = {60, 100, 140, 180, 220, 280, 420};
  static constexpr double kSnowballScale = 0.7;
  static constexpr double kHouseY = 380;
  static constexpr double kHouseScale = 0.7;
  static constexpr double kHouseSpeed = 25;
  // The elves' lanes: the reindeer elf low, the sleigh elf in the middle,
  // the second elf sleigh high.
  static constexpr double kReindeerElfY = 445, kSleighElfY = 300, kSecondSleighElfY = 110;
  static constexpr double kElfScale = 0.5;
  static constexpr double kElfSpeed = 10;
  static constexpr double kStepPoints = 15;
  // First spawns, in frames; the difficulty step every 15 seconds.
  static constexpr double kFirstSnowball = 30, kFirstHouse = 450, kFirstElf = 250;
  static constexpr double kStepSeconds = 15;

  void onCreate() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;
  [[nodiscard]] double dificultad() const override { return dificultad_; }
  /// Takes the difficulty up to `d` at once, each step as the 15-second
  /// timer takes it (its points and the scroll too): the web benchmark plays
  /// the run at its hardest from the start.
  void raiseTo(double d);

  /// The spawn intervals at difficulty d, in frames.
  [[nodiscard]] static double snowballInterval(double d);
  [[nodiscard]] static double houseInterval(double d);
  [[nodiscard]] static double elfInterval(double d);

 private:
  enum Timer { kSnowballs = 0, kHouses = 1, kElves = 2, kDifficulty = 3 };
  void spawnSnowball();
  void spawnHouse();
  void spawnElf();
  void raiseDifficulty();

  double dificultad_ = kStartDifficulty;
  double ran_ = 0;
};

}  // namespace nevoria
