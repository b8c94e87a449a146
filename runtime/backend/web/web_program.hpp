#pragma once
// The browser program's loop, run on the display's refresh
// (requestAnimationFrame): the fixed 30-frame step with the desktop's
// catch-up cap, the input that came in since, and the frame drawn on the
// canvas. The simulation and the sound pause while the tab is hidden, and
// every held touch and key is lifted, as the desktop does on focus loss.
//
// Nothing runs before the first picture is whole: the title's art and
// words are made first (at most kFirstFrameWaitMs, then the game goes on
// with what has come), so the player never sees a half-drawn title nor
// misses its first frames.

#include <string>

#include "runtime/backend/common/fixed_step.hpp"
#include "runtime/backend/common/font_table.hpp"
#include "runtime/backend/common/input_mapper.hpp"
#include "runtime/backend/common/label_table.hpp"
#include "runtime/backend/common/letterbox.hpp"
#include "runtime/backend/web/web_canvas.hpp"
#include "runtime/backend/web/web_host.hpp"
#include "runtime/backend/web/web_images.hpp"
#include "runtime/backend/web/web_pads.hpp"
#include "runtime/backend/web/web_texts.hpp"

namespace rt {

class WebProgram {
 public:
  static constexpr double kFirstFrameWaitMs = 8000;

  /// Reads the fonts, the words and the art list from `assetDir`.
  WebProgram(WebHost& host, const std::filesystem::path& assetDir);

  /// Starts the game in `scene` (its first when empty); false, with
  /// `error` set, for an unknown scene.
  bool start(const std::string& scene, std::string& error);
  /// One display refresh at `nowMs` (the page's clock).
  void refresh(double nowMs);

  void pointer(const PointerEvent& e);
  /// A key the game reads (its game code), going down or up.
  void key(int code, bool down);
  void setVisible(bool visible);
  /// Another tab changed the page's storage: the game takes it in before
  /// its next frame.
  void storeChanged() { storeChanged_ = true; }
  /// The canvas is now w × h pixels.
  void resize(int width, int height);

  [[nodiscard]] bool paused() const { return !visible_; }
  [[nodiscard]] bool shown() const { return shown_; }
  [[nodiscard]] std::int64_t framesRun() const { return frames_; }
  [[nodiscard]] WebHost& host() { return host_; }

 private:
  void step();
  void draw();
  void compose();
  void show();

  WebHost& host_;
  FontTable fonts_;
  LabelTable labels_;
  WebTexts texts_;
  WebImages images_;
  WebCanvas canvas_;
  InputMapper mapper_;
  FixedStep step_;
  WebPads pads_;
  Letterbox letterbox_;
  int width_ = 0;
  int height_ = 0;
  double lastMs_ = -1;
  double firstMs_ = -1;
  bool visible_ = true;
  bool shown_ = false;
  bool dirty_ = true;
  std::int64_t frames_ = 0;
  bool storeChanged_ = false;
};

/// The program running in this page (null before main made it): the page's
/// calls and the benchmarks reach the live game through it.
WebProgram* liveProgram();
void setLiveProgram(WebProgram* program);

}  // namespace rt
