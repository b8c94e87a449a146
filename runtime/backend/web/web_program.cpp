#include "runtime/backend/web/web_program.hpp"

#include <chrono>

#include "runtime/backend/common/card_input.hpp"
#include "runtime/backend/web/web_bridge.hpp"
#include "runtime/text_file.hpp"

namespace rt {

namespace {

WebProgram* live = nullptr;

}  // namespace

WebProgram* liveProgram() {
  return live;
}

void setLiveProgram(WebProgram* program) {
  live = program;
}

WebProgram::WebProgram(WebHost& host, const std::filesystem::path& assetDir)
    : host_(host),
      fonts_(FontTable::read(assetDir / "fonts", host.log.get())),
      labels_(LabelTable::read(assetDir / "labels", host.log.get())),
      texts_(fonts_),
      images_(readTextFile(assetDir / "art").value_or(""), labels_, texts_, host.log.get()),
      canvas_(images_, texts_) {}

bool WebProgram::start(const std::string& scene, std::string& error) {
  Engine& engine = host_.engine();
  if (!scene.empty() && engine.sceneIndex(scene) < 0) {
    error = "no scene named " + scene;
    return false;
  }
  // The display's size is the game's before its first scene opens: the
  // banner is placed from it as it is made.
  resize(web::canvasWidth(), web::canvasHeight());
  host_.clock.sample();
  if (!engine.start(scene)) {
    error = "the game has no scenes";
    return false;
  }
  engine.buildDrawList();
  return true;
}

void WebProgram::resize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  letterbox_ = Letterbox::fit(width, height);
  host_.device.displayWidth = width;
  host_.device.displayHeight = height;
  dirty_ = true;
}

void WebProgram::pointer(const PointerEvent& e) {
  Engine& engine = host_.engine();
  mapper_.setSpace(letterbox_, engine.overlayWidth(), engine.overlayHeight());
  if (pointerPastCards(host_.ads, mapper_, e, width_, height_)) dirty_ = true;
}

void WebProgram::key(int code, bool down) {
  keyPastCards(host_.ads, mapper_, code, down);
}

void WebProgram::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (!visible) {
    // Whatever was held is let go: the release may never come to us.
    mapper_.releaseAll();
    host_.audio.setPaused(true);
    return;
  }
  host_.audio.setPaused(false);
  step_.reset();
  lastMs_ = -1;
  dirty_ = true;
}

void WebProgram::refresh(double nowMs) {
  if (paused()) return;
  if (!shown_) {
    if (width_ <= 0 || height_ <= 0) return;  // the page has not sized the canvas yet
    // The title waits for its pictures: drawn again each refresh until the
    // page has made every one of them.
    // Nothing is shown before that: a canvas drawn in vain costs a phone time.
    if (firstMs_ < 0) firstMs_ = nowMs;
    compose();
    if (web::imagesPending() > 0 && nowMs - firstMs_ < kFirstFrameWaitMs) return;
    show();
    shown_ = true;
    lastMs_ = nowMs;
    web::firstFrameDrawn();
    return;
  }
  const double elapsed = lastMs_ < 0 ? 0 : nowMs - lastMs_;
  lastMs_ = nowMs;
  const int due = step_.advance(std::chrono::nanoseconds(static_cast<std::int64_t>(elapsed * 1e6)));
  for (int i = 0; i < due; ++i) step();
  if (due > 0 || dirty_) draw();
}

void WebProgram::step() {
  host_.clock.sample();
  host_.ads.advance();
  host_.ads.takeAnswers();  // kept only by the desktop's recorder
  if (storeChanged_) {
    storeChanged_ = false;
    host_.app().onStoreChanged(host_.engine());
  }
  std::vector<KeyEvent> buttons;
  const PadState pad = pads_.sample(buttons);
  for (const KeyEvent& k : buttons) key(k.code, k.down);
  InputFrame input = mapper_.takeFrame();
  input.pad = pad;
  host_.engine().frame(input);
  if (const int ms = host_.device.takeVibration(); ms > 0) WebPads::vibrate(ms);
  host_.keepNotifications();
  ++frames_;
}

void WebProgram::draw() {
  compose();
  show();
}

// The frame's commands; the pictures and texts they need are asked for.
void WebProgram::compose() {
  canvas_.begin(width_, height_, host_.audio.tickCount());
  if (width_ <= 0 || height_ <= 0) return;
  canvas_.scene(host_.engine().drawList(), letterbox_);
  canvas_.ads(host_.ads, width_, height_, host_.device.language);
}

void WebProgram::show() {
  const std::vector<float>& commands = canvas_.commands();
  web::present(commands.data(), static_cast<int>(commands.size()));
  images_.endFrame();
  texts_.endFrame();
  dirty_ = false;
}

}  // namespace rt
