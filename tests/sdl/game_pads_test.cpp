// Game controllers through SDL's own virtual controller: plugged in while
// the game runs it is opened, its left stick (past the dead zone) or d-pad
// is the pad's steering, A is Enter and Start is Space; unplugged it is
// gone and the steering is back at rest.

#include "runtime/backend/sdl/game_pads.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "runtime/services/log.hpp"
#include "runtime/types.hpp"

namespace rt {
namespace {

class GamePadsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override {
    if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  // Everything SDL has queued, through the pads; the keys they made.
  std::vector<KeyEvent> pump(GamePads& pads) {
    std::vector<KeyEvent> out;
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
      if (auto k = pads.handle(e)) out.push_back(*k);
    }
    return out;
  }
  void plugIn() {
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device_, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(device_);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
  }
  Log log{{}, nullptr};
  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(GamePadsTest, AControllerPluggedInWhileRunningSteersAndPressesTheGamesKeys) {
  GamePads pads(&log);
  pump(pads);
  EXPECT_EQ(pads.connected(), 0);
  plugIn();
  pump(pads);
  ASSERT_EQ(pads.connected(), 1) << "opened on its arrival";

  struct Case {
    const char* what;
    Sint16 x, y;
    PadState want;
  };
  for (const Case& c : {
           Case{"at rest", 0, 0, {0, 0}},
           Case{"inside the dead zone", 6000, -6000, {0, 0}},
           Case{"all the way right", 32767, 0, {1, 0}},
           Case{"half way up", 0, -16384, {0, -16384 / GamePads::kAxisFull}},
       }) {
    SCOPED_TRACE(c.what);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, c.x);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, c.y);
    pump(pads);
    EXPECT_NEAR(pads.state().x, c.want.x, 1e-4);
    EXPECT_NEAR(pads.state().y, c.want.y, 1e-4);
  }

  // The d-pad is a push all the way, over the stick.
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_PRESSED);
  pump(pads);
  EXPECT_EQ(pads.state(), (PadState{0, 1}));
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_RELEASED);

  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  const std::vector<KeyEvent> down = pump(pads);
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
  const std::vector<KeyEvent> up = pump(pads);
  ASSERT_EQ(down.size(), 2U);
  EXPECT_EQ(down[0].code, keys::kEnter);
  EXPECT_TRUE(down[0].down);
  EXPECT_EQ(down[1].code, keys::kSpace);
  ASSERT_EQ(up.size(), 1U) << "B means nothing to the game";
  EXPECT_EQ(up[0].code, keys::kEnter);
  EXPECT_FALSE(up[0].down);

  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pump(pads);
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  SDL_JoystickDetachVirtual(device_);
  device_ = -1;
  pump(pads);
  EXPECT_EQ(pads.connected(), 0) << "closed when it goes";
  EXPECT_EQ(pads.state(), (PadState{0, 0}));
}

}  // namespace
}  // namespace rt
