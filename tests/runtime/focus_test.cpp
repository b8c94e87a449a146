// The menus' focus ring: Tab, the arrow keys and a controller's push move
// it over the touch areas (a push once per push, not while held), Enter taps
// what it rings; a touch puts it away, and while a stick is shown or a
// finger is down the keys and the controller leave it be.

#include "runtime/focus.hpp"

#include "tests/runtime/engine_fixture.hpp"
#include "tests/runtime/probe.hpp"

namespace rt::test {
namespace {

class Focus : public EngineFixture {
 protected:
  void SetUp() override {
    engine.classes().add<Probe>();
    startScene("menu", 900, 506);
    // Three buttons in a row and one below the middle one.
    for (auto [tag, x, y] : {std::tuple{"left", 300.0, 200.0}, std::tuple{"middle", 450.0, 200.0},
                             std::tuple{"right", 600.0, 200.0}, std::tuple{"below", 450.0, 350.0}}) {
      auto* p = engine.create<Probe>(x, y);
      p->tag = tag;
      p->journal = &journal;
    }
  }
  static InputFrame keyPress(int code) {
    InputFrame in;
    in.keys = {KeyEvent{code, true}, KeyEvent{code, false}};
    return in;
  }
  static InputFrame pad(double x, double y) {
    InputFrame in;
    in.pad = PadState{x, y};
    return in;
  }
  std::string ringed() {
    const std::optional<TouchArea> f = engine.focused();
    return f ? static_cast<const Probe*>(f->owner)->tag : "none";
  }
  std::vector<std::string> taps() {
    std::vector<std::string> out;
    for (const auto& j : journal) {
      if (j.find("step") == std::string::npos) out.push_back(j);
    }
    journal.clear();
    return out;
  }
  std::vector<std::string> journal;
};

TEST_F(Focus, KeysAndAControllerMoveTheRingAndEnterTapsWhatItRings) {
  EXPECT_EQ(ringed(), "none") << "no ring before a key or a push";
  struct Step {
    const char* what;
    InputFrame input;
    std::string ringed;
  };
  for (const Step& s : {
           Step{"the first arrow shows the ring on the button nearest the middle", keyPress(keys::kRight),
                "middle"},
           Step{"right", keyPress(keys::kRight), "right"},
           Step{"right again: nothing further that way", keyPress(keys::kRight), "right"},
           Step{"down: the one below lies within reach of that way", keyPress(keys::kDown), "below"},
           Step{"a controller pushed up", pad(0, -1), "middle"},
           Step{"held up: no second move", pad(0, -0.9), "middle"},
           Step{"let go", pad(0, 0), "middle"},
           Step{"pushed left", pad(-1, 0.2), "left"},
           Step{"Tab: the next in order", keyPress(keys::kTab), "middle"},
       }) {
    SCOPED_TRACE(s.what);
    frames(1, s.input);
    EXPECT_EQ(ringed(), s.ringed);
  }
  taps();
  frames(1, keyPress(keys::kEnter));
  // Enter still reaches every listener as a key; then the ringed one is tapped.
  EXPECT_EQ(taps(), (std::vector<std::string>{"left:key13", "middle:key13", "right:key13", "below:key13",
                                              "left:keyup13", "middle:keyup13", "right:keyup13",
                                              "below:keyup13", "middle:press", "middle:release"}));
  // The ring is drawn in front of everything: four bars round the picture.
  const DrawList& d = engine.drawList();
  ASSERT_GE(d.overlay.size(), 4U);
  for (std::size_t n = d.overlay.size() - 4; n < d.overlay.size(); ++n) {
    EXPECT_EQ(d.overlay[n].kind, DrawItem::Kind::Rect);
  }
}

TEST_F(Focus, ATouchPutsTheRingAwayAndAStickOrAFingerKeepsItAway) {
  frames(1, keyPress(keys::kRight));
  ASSERT_EQ(ringed(), "middle");
  frames(1, press(50, 50));
  EXPECT_EQ(ringed(), "none") << "a touch puts it away";
  frames(1, keyPress(keys::kRight));
  EXPECT_EQ(ringed(), "none") << "not while the finger is down";
  frames(1, release(50, 50));
  auto* stick = engine.create<Probe>(110, 370);
  stick->setSteering(true);
  frames(1, keyPress(keys::kRight));
  frames(1, pad(1, 0));
  EXPECT_EQ(ringed(), "none") << "a shown stick takes the arrows and the controller";
  taps();
  frames(1, keyPress(keys::kEnter));
  EXPECT_EQ(taps(),
            (std::vector<std::string>{"left:key13", "middle:key13", "right:key13", "below:key13",
                                      "left:keyup13", "middle:keyup13", "right:keyup13", "below:keyup13"}))
      << "Enter stays a key (the turbo), tapping nothing";
  stick->setVisible(false);
  frames(1, pad(0, 0));
  frames(1, pad(1, 0));
  EXPECT_EQ(ringed(), "middle") << "a hidden stick (an end panel) gives the menu back";
}

TEST(FocusMoves, APushBeyondHalfWayOnItsStrongerAxis) {
  EXPECT_EQ(focusMoveOf(0.4, -0.3), FocusMove::None);
  EXPECT_EQ(focusMoveOf(0.6, -0.3), FocusMove::Right);
  EXPECT_EQ(focusMoveOf(-0.6, 0.7), FocusMove::Down);
  EXPECT_EQ(focusMoveOf(-1, 0), FocusMove::Left);
  EXPECT_EQ(moveFocus({}, -1, FocusMove::Next, Box{0, 0, 900, 506}), -1);
}

}  // namespace
}  // namespace rt::test
