#pragma once
// Small value types shared by the engine, its backends and the game.

#include <cstdint>

namespace rt {

/// The fixed simulation rate: every duration of the game counts these frames.
inline constexpr int kFramesPerSecond = 30;
/// Every scene's view, and the overlay space, unless a scene says otherwise.
inline constexpr double kViewWidth = 900;
inline constexpr double kViewHeight = 506;
/// Numbered frame timers per instance.
inline constexpr int kTimerCount = 12;

/// Classic virtual-key codes.
namespace keys {
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kNumpad0 = 96;
inline constexpr int kNumpad1 = 97;
}  // namespace keys

struct Colour {
  std::uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(const Colour&, const Colour&) = default;
};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kRed{255, 0, 0};

enum class Align { Left, Centre, Right };

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
  /// Insides meet: boxes that only touch at an edge do not overlap.
  [[nodiscard]] bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  [[nodiscard]] bool contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

}  // namespace rt
