// nevoria in the browser: the program the page starts. The page has put the
// assets the program reads at start (the manifest, the sound lengths, the
// fonts and words tables, the art list) under /assets and the player's files
// from its storage under /data before main runs. With
// Module.nevoriaAutomation set (index.html?automation) main makes no game:
// a test drives the module instead. `?scene=NAME` opens what the player's
// save opens (the title otherwise); the benchmark's build opens any scene.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "core/nevoria.hpp"
#include "frontend/opening_scene.hpp"
#include "game/compose.hpp"
#include "runtime/backend/web/web_bridge.hpp"
#include "runtime/backend/web/web_host.hpp"
#include "runtime/backend/web/web_keys.hpp"
#include "runtime/backend/web/web_program.hpp"
#include "runtime/text_out.hpp"

namespace {

constexpr const char* kAssetDir = "/assets";
constexpr const char* kDataDir = "/data";

// The scene the page's address asks for, as far as this build opens it.
std::string askedScene(rt::WebHost& host) {
  const std::string asked = rt::web::queryValue("scene");
#ifdef NEVORIA_WEB_BENCH
  (void)host;
  return asked;
#else
  return nevoria::openingScene(static_cast<nevoria::Nevoria&>(host.app()), asked);
#endif
}

// What the page and its tests read: kept until the next call.
std::string answer;

// Made by main(), started on the first display refresh: main() and the
// page's start after it end their task before the first scene opens, so
// the browser gets a turn (input, paint) between the two.
rt::WebHost* madeHost = nullptr;
rt::WebProgram* madeProgram = nullptr;

// False when no scene opens (the loop then ends).
bool startGame() {
  rt::WebHost& host = *madeHost;
  std::string error;
  if (!madeProgram->start(askedScene(host), error)) {
    rt::standardError() << "nevoria: " << error << '\n';
    host.log->line(error + ": the title opens instead");
    if (!madeProgram->start("", error)) {
      rt::standardError() << "nevoria: " << error << '\n';
      return false;
    }
  }
  // ?replay=ID: a run of the leaderboard, watched as soon as it comes.
  if (const std::string run = rt::web::queryValue("replay"); !run.empty())
    static_cast<nevoria::Nevoria&>(host.app()).runs().watchRun(run);
  rt::setLiveProgram(madeProgram);
  return true;
}

EM_BOOL onAnimationFrame(double nowMs, void* /*userData*/) {
  if (rt::WebProgram* program = rt::liveProgram()) {
    program->refresh(nowMs);
  } else if (madeProgram != nullptr) {
    return startGame() ? EM_TRUE : EM_FALSE;
  }
  return EM_TRUE;
}

}  // namespace

extern "C" {

/// A pointer went down (0), moved (1) or lifted (2) at canvas pixels.
EMSCRIPTEN_KEEPALIVE void nv_pointer(int kind, int source, int id, double x, double y) {
  rt::WebProgram* program = rt::liveProgram();
  if (program == nullptr) return;
  rt::PointerEvent e;
  e.kind = static_cast<rt::PointerEvent::Kind>(kind);
  e.id.source = source == 0 ? rt::PointerId::Source::Mouse : rt::PointerId::Source::Finger;
  e.id.finger = id;
  e.x = x;
  e.y = y;
  program->pointer(e);
}

/// A key went down (1) or up (0), or repeats (-1: only asked); 1 when the
/// game reads it (the page then keeps it from the browser).
EMSCRIPTEN_KEEPALIVE int nv_key(const char* code, int down) {
  const int game = rt::gameKeyOfBrowserCode(code);
  rt::WebProgram* program = rt::liveProgram();
  if (game != 0 && program != nullptr && down >= 0) program->key(game, down != 0);
  return game != 0 ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void nv_visible(int visible) {
  if (rt::WebProgram* program = rt::liveProgram()) program->setVisible(visible != 0);
}

/// Another tab changed the page's storage (its `storage` event).
EMSCRIPTEN_KEEPALIVE void nv_store_changed() {
  if (rt::WebProgram* program = rt::liveProgram()) program->storeChanged();
}

/// A line of the page's own for the game's log (what the browser answered).
EMSCRIPTEN_KEEPALIVE void nv_log(const char* line) {
  if (rt::WebProgram* program = rt::liveProgram()) program->host().log->line(line);
}

EMSCRIPTEN_KEEPALIVE void nv_resize(int width, int height) {
  if (rt::WebProgram* program = rt::liveProgram()) program->resize(width, height);
}

/// The scene open now ("" before the game runs).
EMSCRIPTEN_KEEPALIVE const char* nv_scene() {
  rt::WebProgram* program = rt::liveProgram();
  answer =
      program != nullptr && program->host().engine().started() ? program->host().engine().scene().name : "";
  return answer.c_str();
}

/// What `dump WHAT` prints in a script, of the running game.
EMSCRIPTEN_KEEPALIVE const char* nv_dump(const char* what) {
  rt::WebProgram* program = rt::liveProgram();
  answer = program != nullptr ? program->host().dump(what) : "error: the game is not running\n";
  return answer.c_str();
}

/// Frames the simulation has run.
/// A notification that came by push, shown ("delivered") or tapped
/// ("opened"): the game hears of it as of a local one.
EMSCRIPTEN_KEEPALIVE void nv_notification(const char* type, const char* payload) {
  if (rt::WebProgram* program = rt::liveProgram()) program->host().notifications->received(type, payload);
}

EMSCRIPTEN_KEEPALIVE double nv_frames() {
  rt::WebProgram* program = rt::liveProgram();
  return program != nullptr ? static_cast<double>(program->framesRun()) : 0;
}

}  // extern "C"

int main() {
  if (rt::web::automationOnly()) return 0;
  // The program lives as long as the page: the loop goes on after main returns.
  static rt::Manifest manifest;
  static std::unique_ptr<rt::WebHost> host;
  static std::unique_ptr<rt::WebProgram> program;
  const std::filesystem::path assets = kAssetDir;
  host = std::make_unique<rt::WebHost>(nevoria::makeNevoria, kDataDir, manifest, assets / "sounds" / "index");
  manifest.loadFile((assets / "manifest").string(), host->log.get());
  program = std::make_unique<rt::WebProgram>(*host, assets);
  madeHost = host.get();
  madeProgram = program.get();
  emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
  return 0;
}
