#pragma once
// From pointers and keys to the game's input frames.
//
// Pointers are mapped through the letterbox into overlay coordinates and
// numbered as the game numbers touches: the first one down is touch 0, the
// others take the lowest free number (the mouse is just another pointer, so
// alone it is touch 0). A pointer on a spare side beside the picture counts
// at the nearest point of the picture's edge (a thumb resting there steers
// the stick), pressed there or dragged off the picture.
//
// Each frame takes, per touch and per key, at most one press or release
// (moves up to it ride along): a click quicker than a frame still reaches
// the game as a press on one frame and a release on the next.

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "runtime/backend/common/letterbox.hpp"
#include "runtime/backend/common/pointer_event.hpp"
#include "runtime/input.hpp"

namespace rt {

class InputMapper {
 public:
  static constexpr int kMaxTouches = 10;

  /// Where the picture sits in the window and the overlay's size.
  void setSpace(const Letterbox& box, double overlayWidth, double overlayHeight);
  void pointer(const PointerEvent& event);
  /// Something else took this pointer's press (an advert card): it is
  /// ignored until it lifts.
  void claim(const PointerId& id);
  void key(int code, bool down);
  /// Lifts every held touch and key (the window lost focus).
  void releaseAll();
  /// The input of the next frame; what does not fit waits for the next one.
  InputFrame takeFrame();
  /// Whether events wait for a later frame.
  [[nodiscard]] bool pending() const { return !queue_.empty(); }

 private:
  struct Held {
    PointerId id;
    double x = 0;
    double y = 0;
  };
  struct Queued {
    bool isKey = false;
    TouchEvent touch;
    KeyEvent key;
  };
  [[nodiscard]] int touchOf(const PointerId& id) const;
  [[nodiscard]] bool claimed(const PointerId& id) const;
  void unclaim(const PointerId& id);
  [[nodiscard]] Point toOverlay(double px, double py, bool clamp) const;

  Letterbox box_;
  double overlayScaleX_ = 1;
  double overlayScaleY_ = 1;
  std::array<std::optional<Held>, kMaxTouches> touches_{};
  std::vector<PointerId> claimed_;
  std::vector<int> keysDown_;
  std::deque<Queued> queue_;
};

}  // namespace rt
