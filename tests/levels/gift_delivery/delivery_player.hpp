#pragma once
// Playing a gift delivery as a player would: the OK, the stick to bring the
// sleigh to the height between the snowballs' lanes, and a drop from the
// on-screen Enter key each time a house comes under the sack.

#include <set>
#include <string>

#include "levels/gift_delivery/obj_menu3.hpp"
#include "levels/gift_delivery/obj_trineo_santa.hpp"
#include "tests/levels/level_game.hpp"
#include "xtreme/obj_casa_base.hpp"

namespace nevoria::test {

class DeliveryGame : public LevelGame {
 public:
  /// The sleigh's flying height in the plays below: clear of the snowballs
  /// at 60 and 180 and above the houses' roofs (y 175).
  static constexpr double kFlyingY = 119;
  /// A finger on the drop key, and on the stick straight down (centre (110, 226)).
  static constexpr const char* kDrop = "tap 787 382";
  static constexpr const char* kStickDown = "hold 111 280";

  void ok() { tap("objEntendido3"); }
  /// The OK, then the stick down while the sleigh flies in: the sleigh,
  /// made before the stick, follows it a frame later, three frames of 8 px.
  void takeOff() {
    ok();
    g.run(std::string(kStickDown) + "\nframes 3\nlift\nframes 1");
  }
  /// Whether a gift dropped now would land on a house (any house within
  /// reach of the sack, allowing for its fall).
  bool houseUnderTheSack() {
    objTrineoSanta* s = sleigh();
    if (s == nullptr) return false;
    for (objCasaBase* house : g.engine().all<objCasaBase>()) {
      const double offset = house->x() - (s->x() + objTrineoSanta::kSackDx);
      if (offset > -160 && offset < 200) return true;
    }
    return false;
  }
  objTrineoSanta* sleigh() { return first<objTrineoSanta>(); }
  objMenu3* controller() { return first<objMenu3>(); }
  /// Drops a gift (the press acts in the first frame) and runs `after` frames more.
  void drop(int after = 1) { g.run(std::string(kDrop) + "\nframes " + std::to_string(1 + after)); }

  /// Plays on: every house that comes under the sack gets one gift, until
  /// the level ends or `maxFrames` have run. Returns the gifts dropped.
  int deliverToEveryHouse(int maxFrames = 1000) {
    std::set<std::uint64_t> served;
    int dropped = 0;
    for (int f = 0; f < maxFrames && controller() != nullptr; ++f) {
      objTrineoSanta* s = sleigh();
      if (s != nullptr && s->tempo == 0) {
        for (objCasaBase* house : g.engine().all<objCasaBase>()) {
          // The sack is 140 px behind Santa; the gift falls to the roofs in two frames.
          const double offset = house->x() - (s->x() + objTrineoSanta::kSackDx);
          if (offset < 0 || offset > 60 || served.count(house->id()) > 0) continue;
          served.insert(house->id());
          g.run(kDrop);
          ++dropped;
          break;
        }
      }
      frames(1);
    }
    return dropped;
  }
};

class DeliveryTest : public ::testing::Test, public DeliveryGame {};

}  // namespace nevoria::test
