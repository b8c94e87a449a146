// From the window's events to the game's input frames: the letterbox
// mapping into overlay coordinates, touch numbering, one press per touch,
// and one press or release per touch and key per frame.

#include "runtime/backend/common/input_mapper.hpp"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/backend/sdl/event_translator.hpp"
#include "runtime/types.hpp"
#include "tests/runtime/backend/common/input_text.hpp"

namespace rt {
namespace {

// The window as the tests have it: 1800 × 1012 pixels, a picture twice the
// game's size, with the mouse in points of half that (a high-DPI screen).
class InputMapperTest : public ::testing::Test {
 protected:
  // The size in points equals the game's own view, so a mouse position in these tests reads the
  // same in overlay coordinates: 450 points are 900 pixels, which the picture's scale of 2 brings
  // back to 450.
  static constexpr int kPointsW = 900, kPointsH = 506, kPixelsW = 1800, kPixelsH = 1012;

  // Positions pass through two steps that must agree on the window: the translator turns points
  // into pixels, and the mapper turns pixels into overlay coordinates through the letterbox. A
  // test that changes the window's shape has to set both.
  void SetUp() override {
    translator_.setWindowSize(kPointsW, kPointsH, kPixelsW, kPixelsH);
    mapper_.setSpace(Letterbox::fit(kPixelsW, kPixelsH), kViewWidth, kViewHeight);
  }

  // Takes the path of a real event, translator first and mapper second. Results that are neither
  // pointer nor key, such as the fullscreen ones, go no further here.
  void feed(const SDL_Event& e) {
    const DesktopEvent d = translator_.translate(e);
    if (d.type == DesktopEvent::Type::Pointer) mapper_.pointer(d.pointer);
    if (d.type == DesktopEvent::Type::Key) mapper_.key(d.key.code, d.key.down);
  }

  // The `which` field tells a real mouse from the one SDL makes up for a touch, SDL_TOUCH_MOUSEID.
  static SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // The state is the mask of buttons held during the motion; 0 is a hover.
  static SDL_Event mouseMotion(int x, int y, Uint32 state, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // SDL gives finger positions as fractions of the window, so 0.5 is the centre whatever the pixel
  // density. The default device is simply one that is not SDL_MOUSE_TOUCHID.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(bool down, SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
  }

  // Taking a frame uses it up, so each call stands for one game frame and a second call shows only
  // what was held over.
  std::string frame() { return test_util::inputText(mapper_.takeFrame()); }

  EventTranslator translator_;
  InputMapper mapper_;
};

TEST_F(InputMapperTest, TheMouseIsTouchZeroInOverlayCoordinates) {
  feed(mouseButton(true, 450, 253));  // points: the window's centre
  feed(mouseMotion(460, 263, SDL_BUTTON_LMASK));
  EXPECT_EQ(frame(), "press0@450,253 move0@460,263");
  feed(mouseButton(false, 100, 50));
  EXPECT_EQ(frame(), "release0@100,50");
  EXPECT_EQ(frame(), "");
}

TEST_F(InputMapperTest, OtherButtonsAndHoverAreNotTouches) {
  feed(mouseButton(true, 450, 253, 0, SDL_BUTTON_RIGHT));
  feed(mouseMotion(300, 200, 0));
  feed(mouseButton(false, 450, 253, 0, SDL_BUTTON_RIGHT));
  EXPECT_EQ(frame(), "");
}

// SDL makes mouse events of touches and (when asked) touches of the mouse;
// each press must reach the game once.
TEST_F(InputMapperTest, ATouchAndTheMouseEventMadeOfItArePressedOnce) {
  // The finger is the one that counts. The made-up mouse moves to 460,260, and no move in the
  // frame shows that its events were dropped.
  feed(finger(SDL_FINGERDOWN, 1, 0.5F, 0.5F));
  feed(mouseButton(true, 450, 253, SDL_TOUCH_MOUSEID));
  feed(mouseMotion(460, 260, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(frame(), "press0@450,253");
  feed(finger(SDL_FINGERUP, 1, 0.5F, 0.5F));
  feed(mouseButton(false, 450, 253, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(frame(), "release0@450,253");
  EXPECT_EQ(frame(), "");
}

TEST_F(InputMapperTest, AClickAndTheTouchMadeOfItArePressedOnce) {
  feed(mouseButton(true, 450, 253));
  // Here the mouse is the real one, and the touch is known as its copy by SDL_MOUSE_TOUCHID.
  feed(finger(SDL_FINGERDOWN, 0, 0.5F, 0.5F, SDL_MOUSE_TOUCHID));
  EXPECT_EQ(frame(), "press0@450,253");
  feed(finger(SDL_FINGERUP, 0, 0.5F, 0.5F, SDL_MOUSE_TOUCHID));
  feed(mouseButton(false, 450, 253));
  EXPECT_EQ(frame(), "release0@450,253");
}

TEST_F(InputMapperTest, FingersTakeTheLowestFreeTouchNumber) {
  feed(finger(SDL_FINGERDOWN, 11, 0.25F, 0.25F));
  feed(finger(SDL_FINGERDOWN, 12, 0.75F, 0.75F));
  // A quarter of 1800 pixels is 450, or 225 in the game; a quarter of 1012 is 253, or 126.5.
  EXPECT_EQ(frame(), "press0@225,126.5 press1@675,379.5");
  feed(finger(SDL_FINGERUP, 11, 0.25F, 0.25F));
  feed(finger(SDL_FINGERDOWN, 13, 0.5F, 0.5F));
  // The new finger takes number 0, freed by the lift, on the next frame.
  EXPECT_EQ(frame(), "release0@225,126.5");
  // A touch number carries one press or release a frame, so the new press on number 0 waits until
  // its release has been delivered.
  EXPECT_EQ(frame(), "press0@450,253");
  feed(finger(SDL_FINGERMOTION, 12, 0.625F, 0.5F));
  feed(finger(SDL_FINGERMOTION, 12, 0.375F, 0.5F));
  // Only the last position is kept: 0.375 of 900 is 337.5. Finger 12 keeps number 1 although
  // number 0 was free for a while.
  EXPECT_EQ(frame(), "move1@337.5,253") << "moves in a row are one move";
}

TEST_F(InputMapperTest, AClickQuickerThanAFrameIsAPressAndThenARelease) {
  feed(mouseButton(true, 450, 253));
  feed(mouseButton(false, 450, 253));
  feed(mouseButton(true, 100, 100));
  feed(mouseButton(false, 100, 100));
  feed(key(true, SDLK_SPACE));
  feed(key(false, SDLK_SPACE));
  // The mouse's four changes all fall on touch 0 and take four frames. The key waits in no line
  // behind them, so its press and release come out in the first two.
  EXPECT_EQ(frame(), "press0@450,253 key32");
  EXPECT_EQ(frame(), "release0@450,253 keyup32");
  EXPECT_EQ(frame(), "press0@100,100");
  EXPECT_EQ(frame(), "release0@100,100");
  EXPECT_EQ(frame(), "");
}

TEST_F(InputMapperTest, APressOnASpareSideCountsAtTheNearestEdgeAndADragOffThePictureStopsThere) {
  mapper_.setSpace(Letterbox::fit(2800, 1012), kViewWidth, kViewHeight);  // 500-pixel sides left and right
  // Points and pixels are now the same. The picture is still 1800 wide at scale 2, so an overlay x
  // is (x - 500) / 2.
  translator_.setWindowSize(2800, 1012, 2800, 1012);
  // (200 - 500) / 2 is -150, held at 0; the move to 900 then gives 200, inside the picture.
  feed(mouseButton(true, 200, 500));
  feed(mouseMotion(900, 500, SDL_BUTTON_LMASK));
  feed(mouseButton(false, 900, 500));
  EXPECT_EQ(frame(), "press0@0,250 move0@200,250") << "a thumb resting on the left side, dragged inwards";
  EXPECT_EQ(frame(), "release0@200,250");
  // (2700 - 500) / 2 is 1100, held at 900, and a y of -10 is held at 0.
  feed(mouseButton(true, 2700, -20));
  feed(mouseButton(false, 2700, -20));
  EXPECT_EQ(frame(), "press0@900,0") << "the top right corner, past the window";
  EXPECT_EQ(frame(), "release0@900,0");
  feed(mouseButton(true, 600, 500));
  // A drag is held at the edges as a press is: y 1100 becomes 550 and stops at 506.
  feed(mouseMotion(2700, 1100, SDL_BUTTON_LMASK));
  EXPECT_EQ(frame(), "press0@50,250 move0@900,506");
}

TEST_F(InputMapperTest, TheOverlaySpaceScalesThePositions) {
  // The letterbox is unchanged and only the overlay is twice as fine, so the window's centre
  // becomes 900,506.
  mapper_.setSpace(Letterbox::fit(kPixelsW, kPixelsH), 1800, 1012);
  feed(mouseButton(true, 450, 253));
  EXPECT_EQ(frame(), "press0@900,506");
}

TEST_F(InputMapperTest, AClaimedPointerIsIgnoredUntilItLifts) {
  // Must equal the id the translator gives the left button, or the claim would match nothing.
  const PointerId mouse{PointerId::Source::Mouse, 0, 0};
  // Claimed before the press arrives, so the press, the drag and the lift are all swallowed; the
  // lift then ends the claim.
  mapper_.claim(mouse);
  feed(mouseButton(true, 450, 253));
  feed(mouseMotion(500, 253, SDL_BUTTON_LMASK));
  feed(mouseButton(false, 500, 253));
  EXPECT_EQ(frame(), "");
  feed(mouseButton(true, 450, 253));
  EXPECT_EQ(frame(), "press0@450,253") << "the claim ended with the lift";
}

TEST_F(InputMapperTest, TheGamesKeysAreMappedAndRepeatsDropped) {
  struct Case {
    SDL_Keycode key;
    int code;
  };
  for (Case c : {Case{SDLK_RETURN, 13}, Case{SDLK_KP_ENTER, 13}, Case{SDLK_SPACE, 32}, Case{SDLK_LEFT, 37},
                 Case{SDLK_UP, 38}, Case{SDLK_RIGHT, 39}, Case{SDLK_DOWN, 40}, Case{SDLK_KP_0, 96},
                 Case{SDLK_KP_1, 97}, Case{SDLK_TAB, 9}}) {
    SCOPED_TRACE(c.code);
    feed(key(true, c.key));
    // The same key again with SDL's repeat mark, as when it is held down; a second press in the
    // queue would spoil the next frame's text.
    feed(key(true, c.key, KMOD_NONE, 1));
    EXPECT_EQ(frame(), "key" + std::to_string(c.code));
    feed(key(false, c.key));
    EXPECT_EQ(frame(), "keyup" + std::to_string(c.code));
  }
  feed(key(true, SDLK_a));
  feed(key(false, SDLK_b));
  EXPECT_EQ(frame(), "") << "keys the game does not read, and a release never pressed";
}

TEST_F(InputMapperTest, FullscreenKeysAreTheWindowsNotTheGames) {
  struct Case {
    const char* what;
    SDL_Event event;
    DesktopEvent::Type type;
  };
  for (const Case& c :
       {Case{"F11", key(true, SDLK_F11), DesktopEvent::Type::ToggleFullscreen},
        Case{"Alt+Enter", key(true, SDLK_RETURN, KMOD_LALT), DesktopEvent::Type::ToggleFullscreen},
        Case{"Alt+keypad Enter", key(true, SDLK_KP_ENTER, KMOD_RALT), DesktopEvent::Type::ToggleFullscreen},
        Case{"Escape", key(true, SDLK_ESCAPE), DesktopEvent::Type::LeaveFullscreen}}) {
    SCOPED_TRACE(c.what);
    // Asks the translator directly, since feed() passes none of these results on.
    EXPECT_EQ(translator_.translate(c.event).type, c.type);
  }
  feed(key(true, SDLK_RETURN, KMOD_LALT));
  // The release follows a press the mapper never saw, so it must not come out as a lone key-up.
  feed(key(false, SDLK_RETURN, KMOD_LALT));
  EXPECT_EQ(frame(), "") << "Alt+Enter is no Enter for the game";
}

TEST_F(InputMapperTest, LosingFocusLiftsWhatIsHeld) {
  feed(finger(SDL_FINGERDOWN, 1, 0.5F, 0.5F));
  feed(mouseButton(true, 100, 100));
  feed(key(true, SDLK_RIGHT));
  EXPECT_EQ(frame(), "press0@450,253 press1@100,100 key39");
  // Releases are queued at each touch's last position, and for each key held, so nothing stays
  // pressed while the window cannot hear the real ones.
  mapper_.releaseAll();
  EXPECT_EQ(frame(), "release0@450,253 release1@100,100 keyup39");
  feed(mouseButton(false, 100, 100));
  feed(key(false, SDLK_RIGHT));
  EXPECT_EQ(frame(), "") << "their own releases come too late and are dropped";
}

TEST_F(InputMapperTest, FingersPastTheTenthAreNotCounted) {
  // All fingers land on one spot, so only their ids tell them apart; the last two find no free
  // number.
  for (int i = 0; i < InputMapper::kMaxTouches + 2; ++i) feed(finger(SDL_FINGERDOWN, i, 0.5F, 0.5F));
  const InputFrame f = mapper_.takeFrame();
  EXPECT_EQ(f.touches.size(), static_cast<std::size_t>(InputMapper::kMaxTouches));
  // This id belongs to the first finger left out: its lift must not release any of the ten that
  // are counted.
  feed(finger(SDL_FINGERUP, InputMapper::kMaxTouches, 0.5F, 0.5F));
  EXPECT_EQ(frame(), "");
}

}  // namespace
}  // namespace rt
