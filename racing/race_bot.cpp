/*
 * Turns the positions of the sleigh and the gifts into one frame of touch and key input. The lane
 * keeper asks targetY for a goal across the track and converts the distance to it into a stick
 * push.
 */
#include "racing/race_bot.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/joystick/obj_area_control.hpp"
#include "racing/obj_regalos_carrera.hpp"
#include "racing/obj_santa_carreras.hpp"

namespace nevoria::race {

// Aims for the edge of the nearest gift's reach, not its middle: from y 330 with a gift at 200 the
// goal is 250.
double RaceBot::targetY(const rt::Engine& e, double x, double y) const {
  const objRegalosCarrera* next = nullptr;
  for (const objRegalosCarrera* gift : e.all<objRegalosCarrera>()) {
    if (gift->x() < x - kPassed || gift->x() > x + kSight) continue;
    if (next == nullptr || gift->x() < next->x()) next = gift;
  }
  if (next == nullptr) return kLaneY;
  const double off = y - next->y();
  if (std::abs(off) <= kGiftReach) return y;
  return next->y() + (off > 0 ? kGiftReach : -kGiftReach);
}

rt::InputFrame RaceBot::next(const rt::Engine& e) {
  rt::InputFrame in;
  const objAreaControl* stick = e.first<objAreaControl>();
  const objSantaCarreras* santa = e.first<objSantaCarreras>();
  // Neither holding_ nor frames_ moves on here, so the first frame with both objects still opens
  // with a Press.
  if (stick == nullptr || santa == nullptr) return in;

  double dx = kFullRight;
  double dy = 0;
  if (style_ == Style::kLaneKeeper) {
    // 54 of push moves the sleigh 2 px across; half of that on each frame
    // keeps it from overshooting (the stick is read a frame late).
    const double off = targetY(e, santa->x(), santa->y()) - santa->y();
    if (std::abs(off) > kSlack) {
      dy = std::clamp(off / objSantaCarreras::kSteerAcross * kPush / 2, -kMaxAcross, kMaxAcross);
    }
    // Keeps the push 54 long: with dy at its limit of 50, dx is still about 20.
    dx = std::sqrt(kPush * kPush - dy * dy);
  }
  const auto kind = holding_ ? rt::TouchEvent::Kind::Move : rt::TouchEvent::Kind::Press;
  in.touches.push_back(rt::TouchEvent{0, kind, stick->posicionControlX + dx, stick->posicionControlY + dy});
  holding_ = true;

  if (style_ == Style::kLaneKeeper) {
    const int phase = frames_ % kTurboEvery;
    if (phase == 0) in.keys.push_back(rt::KeyEvent{objSantaCarreras::kTurboKey, true});
    // The release lets the next phase 0 count as a new press.
    if (phase == 1) in.keys.push_back(rt::KeyEvent{objSantaCarreras::kTurboKey, false});
  }
  ++frames_;
  return in;
}

}  // namespace nevoria::race
