// The desktop program in a real window (under Xvfb in CI), driven with the
// window's own events: the advertising stand-in's cards worked with the
// mouse, focus pausing the game, fullscreen, and a recorded play of the
// game replaying headless to the same scene and instances.

#include "runtime/backend/sdl/desktop_program.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/compose.hpp"
#include "runtime/backend/headless/host.hpp"
#include "runtime/backend/headless/script.hpp"
#include "runtime/backend/sdl/sdl_session.hpp"
#include "runtime/backend/sdl/window.hpp"
#include "tests/runtime/services/temp_dir.hpp"

namespace rt {
namespace {

const std::filesystem::path kAssets = NEVORIA_ASSET_DIR;

// The test scene: one tile that loads a rewarded video, shows it when
// tapped, and notes the service's events.
class VideoTile : public Instance {
  NV_CLASS(VideoTile, Instance)
 public:
  void onCreate() override {
    setImage("tile");
    engine().ads().loadRewarded("unit");
  }
  void onPress(int /*touch*/) override {
    // Counted before the ad check, so a touch that reaches the tile shows up even when no video is
    // ready.
    ++presses;
    if (engine().ads().rewardedStatus() == "Ready") engine().ads().showRewarded();
  }
  void onServiceEvent(const ServiceEvent& e) override {
    std::string s = e.get("type");
    // The amount is added only when the event carries one, so a load reads as its bare type and a
    // reward as "rewardedvideo_watched amount=10".
    if (!e.get("amount").empty()) s += " amount=" + e.get("amount");
    events.push_back(s);
  }
  int presses = 0;
  // Kept in order of arrival; the tests compare the whole list, so an extra, repeated or misplaced
  // event fails too.
  std::vector<std::string> events;
};

class TileGame : public App {
 public:
  explicit TileGame(Engine& engine) {
    engine.setApp(this);
    engine.classes().add<VideoTile>();
    SceneDecl scene;
    scene.name = "rVideoTest";
    // The placement finds its class by name, so the text has to match the class registered above.
    // With the 100 by 100 image and its origin at 50, 50, the tile spans 400 to 500 across and 203
    // to 303 down, and the tests click its middle.
    scene.layout.push_back(Placement{"VideoTile", 450, 253, {}, {}});
    engine.addScene(scene);
  }
};

// SetUp only opens the window; each test then calls open or openTileScene, which build the host
// and the program. Until then host_ and program_ are null and the helpers that click or run frames
// must not be used.
class DesktopProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sdl_.ok()) << sdl_.error();
    std::string error;
    window_ = Window::open(Window::Options{}, error);
    ASSERT_NE(window_, nullptr) << error;
  }
  // Taken down in the reverse order of building: the program was given both the window and the
  // host, so it goes first.
  void TearDown() override {
    program_.reset();
    host_.reset();
    window_.reset();
  }
  // The manifest has to be filled before this call, since the host is built with it here. A stream
  // passed as record must outlive the program, whose end also ends the recording.
  void open(const GameFactory& factory, const std::string& scene, std::ostream* record = nullptr) {
    host_ = std::make_unique<DesktopHost>(factory, data_.path(), manifest_, kAssets / "sounds");
    program_ = std::make_unique<DesktopProgram>(*window_, *host_, kAssets);
    std::string error;
    ASSERT_TRUE(program_->start(scene, record, error)) << error;
  }
  void openTileScene() {
    ImageInfo tile;
    tile.name = "tile";
    tile.width = tile.height = 100;
    tile.originX = tile.originY = 50;
    manifest_.add(tile);
    open([](Engine& e) { return std::make_unique<TileGame>(e); }, "rVideoTest");
  }
  VideoTile& tile() { return *host_->engine().first<VideoTile>(); }

  // Runs the program's loop by hand, one step a pass and with no waiting, so a test's length is
  // counted in frames and not in time.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      program_->pollEvents();
      program_->step();
      program_->draw();
      program_->present();
    }
  }
  // The mouse pressed and released at a point of the window's output, a
  // frame each, as the player clicks.
  void click(double px, double py) {
    // Mouse events are in window points while px and py are output pixels, and the two differ on a
    // dense display: with 900 points over 1800 pixels, pixel 600 becomes point 300.
    int pw = 0, ph = 0, ow = 0, oh = 0;
    window_->pointSize(pw, ph);
    window_->outputSize(ow, oh);
    SDL_Event e{};
    e.button.windowID = window_->id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(px * pw / ow);
    e.button.y = static_cast<int>(py * ph / oh);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    program_->handle(e);
    // A frame runs between press and release, so the game gets a step with the button held. A
    // click thus takes two frames, which also count towards a video that is playing.
    frames(1);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    program_->handle(e);
    frames(1);
  }
  void clickLogical(double x, double y) {
    const Point p = program_->letterbox().toPixels(x, y);
    click(p.x, p.y);
  }
  void clickClose() {
    int ow = 0, oh = 0;
    window_->outputSize(ow, oh);
    // The button's box is worked out from the output size and is already in pixels, so it goes to
    // click directly and not through the letterbox.
    const Box b = DesktopAds::closeButton(ow, oh);
    click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  }
  void windowEvent(Uint8 which) {
    // Handed straight to the program, so the tests don't depend on a window manager sending the
    // event.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window_->id();
    e.window.event = which;
    program_->handle(e);
  }

  // Declared first so that it is destroyed last, after the window and all else built on SDL.
  SdlSession sdl_;
  test_util::TempDir data_;
  Manifest manifest_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<DesktopHost> host_;
  std::unique_ptr<DesktopProgram> program_;
};

TEST_F(DesktopProgramTest, ARewardedVideoIsWatchedToTheEndWithTheMouse) {
  openTileScene();
  frames(DesktopAds::kLoadFrames);
  EXPECT_EQ(tile().events, std::vector<std::string>{"rewardedvideo_adloaded"});
  clickLogical(450, 253);
  ASSERT_EQ(host_->ads.card(), DesktopAds::Card::Rewarded);
  // This second click lands on the tile's place while the card is open, so the count has to stay
  // at 1.
  clickLogical(450, 253);
  EXPECT_EQ(tile().presses, 1) << "while the card is open the game gets no touches";
  frames(DesktopAds::kVideoFrames);
  EXPECT_EQ(tile().events,
            (std::vector<std::string>{"rewardedvideo_adloaded", "rewardedvideo_watched amount=10",
                                      "rewardedvideo_adclosed"}));
  EXPECT_EQ(host_->ads.card(), DesktopAds::Card::None);
  clickLogical(450, 253);
  EXPECT_EQ(tile().presses, 2) << "the game has its touches back";
}

TEST_F(DesktopProgramTest, ARewardedVideoClosedEarlyWithTheMouseOnlyCloses) {
  openTileScene();
  frames(DesktopAds::kLoadFrames);
  clickLogical(450, 253);
  frames(DesktopAds::kVideoFrames / 3);
  clickClose();
  // Runs on for a full video's length after the close, so a reward paid late would show up in the
  // events.
  frames(DesktopAds::kVideoFrames);
  EXPECT_EQ(tile().events, (std::vector<std::string>{"rewardedvideo_adloaded", "rewardedvideo_adclosed"}));
}

TEST_F(DesktopProgramTest, LosingFocusPausesAndLetsGoOfWhatIsHeld) {
  openTileScene();
  // No button-up event is sent in this test, so only the window events can end this touch.
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.windowID = window_->id();
  down.button.button = SDL_BUTTON_LEFT;
  const Point p = program_->letterbox().toPixels(450, 253);
  down.button.x = static_cast<int>(p.x);
  down.button.y = static_cast<int>(p.y);
  program_->handle(down);
  frames(1);
  EXPECT_TRUE(host_->engine().touch(0).down);
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(program_->paused());
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(program_->paused());
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(program_->paused());
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(program_->paused());
  frames(1);
  EXPECT_FALSE(host_->engine().touch(0).down) << "the press was let go when the window lost focus";
}

TEST_F(DesktopProgramTest, TheDisplaySizeIsTheWindowsAndFollowsIt) {
  openTileScene();
  int ow = 0, oh = 0;
  window_->outputSize(ow, oh);
  EXPECT_EQ(host_->device.displayWidth, ow);
  EXPECT_EQ(host_->device.displayHeight, oh);
  // The size event is sent by hand right after the resize, and the output size is read again
  // because the old values no longer hold.
  SDL_SetWindowSize(window_->handle(), 640, 480);
  windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  window_->outputSize(ow, oh);
  EXPECT_EQ(host_->device.displayWidth, ow);
  EXPECT_EQ(program_->letterbox().width(), ow) << "a 4:3 window: bars above and below";
  EXPECT_GT(program_->letterbox().top(), 0);
}

TEST_F(DesktopProgramTest, APlayOfTheGameReplaysHeadlessToTheSameSceneAndInstances) {
  ASSERT_TRUE(manifest_.loadFile((kAssets / "manifest").string(), nullptr));
  std::ostringstream script;
  // The game starts with an empty scene name here, where the other tests name the scene they want.
  open(nevoria::makeNevoria, "", &script);
  frames(15);
  clickLogical(790, 45);  // the language button
  frames(10);
  clickLogical(450, 432);  // the story button
  frames(30);
  // Only the program goes; the host stays, because its engine is dumped next.
  program_.reset();  // the recording ends with the program
  StringOut played;
  dumpScene(host_->engine(), played);
  dumpInstances(host_->engine(), played);
  // Searching backwards from position 0 can match only at the start, so this checks that the dump
  // opens with that scene line.
  EXPECT_EQ(played.str().rfind("scene rTallerSanta 1\n", 0), 0U) << played.str();

  // A folder of its own keeps the replay from starting with what the played game saved.
  test_util::TempDir replayDir;
  HeadlessHost replay(nevoria::makeNevoria, replayDir.path(), manifest_);
  loadSoundLengths(replay.audio, kAssets / "sounds" / "index");
  StringOut out, err;
  ScriptRunner runner(replay, out, err);
  // The two dumps are added in the same order as above, and the whole output is compared, so the
  // recorded script must print nothing itself.
  ASSERT_EQ(runner.run(script.str() + "dump scene\ndump instances\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(out.str(), played.str()) << script.str();
}

// The game's own tile in the store: clicked, it shows the stand-in's video,
// and watching it to the end pays the video's coins.
TEST_F(DesktopProgramTest, TheStoresVideoTileIsWatchedWithTheMouseAndPays) {
  ASSERT_TRUE(manifest_.loadFile((kAssets / "manifest").string(), nullptr));
  open(nevoria::makeNevoria, "rTienda");
  // The few frames past the load give the scene time to put the tile up.
  frames(DesktopAds::kLoadFrames + 5);
  const ClassInfo* tileClass = host_->engine().classes().find("objVideoRecompensado");
  ASSERT_NE(tileClass, nullptr);
  const auto tiles = host_->engine().all(*tileClass);
  // Stops here on a wrong count, since tiles[0] is read next.
  ASSERT_EQ(tiles.size(), 1U) << "the tile is up once a video has loaded";
  const Box mask = tiles[0]->mask();
  clickLogical((mask.left + mask.right) / 2, (mask.top + mask.bottom) / 2);
  ASSERT_EQ(host_->ads.card(), DesktopAds::Card::Rewarded);
  frames(DesktopAds::kVideoFrames + 1);
  EXPECT_EQ(host_->ads.card(), DesktopAds::Card::None);
  // Read from the store and not from the running game, so the coins must have been saved by now.
  // The data folder is new for each test, so the 80 comes from the game itself and not from an
  // earlier run.
  const IniDocument save = host_->store->load("config.ini");
  EXPECT_EQ(save.number("store", "balance"), 80 + DesktopAds::kRewardAmount);
}

TEST_F(DesktopProgramTest, F11TogglesFullscreenAndLeavingItRestoresTheWindowsSize) {
  openTileScene();
  int w = 0, h = 0;
  window_->pointSize(w, h);
  // The zeroed event leaves the repeat mark at 0, so each of the two sends reads as a fresh key
  // press.
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.windowID = window_->id();
  f11.key.keysym.sym = SDLK_F11;
  program_->handle(f11);
  EXPECT_TRUE(window_->fullscreen());
  program_->handle(f11);
  EXPECT_FALSE(window_->fullscreen());
  int w2 = 0, h2 = 0;
  window_->pointSize(w2, h2);
  EXPECT_EQ(w2, w);
  EXPECT_EQ(h2, h);
}

}  // namespace
}  // namespace rt
