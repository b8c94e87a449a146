// From pointers and keys, as the desktop and the browser hand them over, to
// the game's input frames: the letterbox mapping into overlay coordinates,
// touch numbering, one press or release per touch and key per frame, the
// pointers an advert card took, and input while a card is open.

#include "runtime/backend/common/input_mapper.hpp"

#include <gtest/gtest.h>

#include <string>

#include "runtime/backend/common/card_input.hpp"
#include "runtime/backend/common/desktop_ads.hpp"
#include "runtime/types.hpp"
#include "tests/runtime/backend/common/input_text.hpp"

namespace rt {
namespace {

constexpr PointerId kMouse{PointerId::Source::Mouse, 0, 0};
constexpr PointerId finger(int n) {
  return PointerId{PointerId::Source::Finger, 7, n};
}
constexpr int kEnter = 13, kSpace = 32, kRight = 39;

// A window of 1800 × 1012 output pixels: the picture at twice the game's size.
class MapperTest : public ::testing::Test {
 protected:
  static constexpr int kPixelsW = 1800, kPixelsH = 1012;

  void SetUp() override { mapper_.setSpace(Letterbox::fit(kPixelsW, kPixelsH), kViewWidth, kViewHeight); }

  void press(const PointerId& id, double x, double y) {
    mapper_.pointer({id, PointerEvent::Kind::Press, x, y});
  }
  void move(const PointerId& id, double x, double y) {
    mapper_.pointer({id, PointerEvent::Kind::Move, x, y});
  }
  void lift(const PointerId& id, double x, double y) {
    mapper_.pointer({id, PointerEvent::Kind::Release, x, y});
  }

  std::string frame() { return test_util::inputText(mapper_.takeFrame()); }

  InputMapper mapper_;
};

TEST_F(MapperTest, PointersAreTouchesInOverlayCoordinatesNumberedLowestFreeFirst) {
  press(finger(11), 450, 253);
  press(finger(12), 1350, 759);
  EXPECT_EQ(frame(), "press0@225,126.5 press1@675,379.5");
  lift(finger(11), 450, 253);
  press(kMouse, 900, 506);
  // The mouse takes number 0, freed by the lift, on the next frame.
  EXPECT_EQ(frame(), "release0@225,126.5");
  EXPECT_EQ(frame(), "press0@450,253");
  move(finger(12), 1125, 506);
  move(finger(12), 675, 506);
  EXPECT_EQ(frame(), "move1@337.5,253") << "moves in a row are one move";
  mapper_.setSpace(Letterbox::fit(kPixelsW, kPixelsH), 1800, 1012);
  lift(kMouse, 900, 506);
  EXPECT_EQ(frame(), "release0@900,506") << "the overlay's own size scales the positions";
}

TEST_F(MapperTest, AClickQuickerThanAFrameIsAPressAndThenARelease) {
  press(kMouse, 900, 506);
  lift(kMouse, 900, 506);
  press(kMouse, 200, 200);
  lift(kMouse, 200, 200);
  mapper_.key(kSpace, true);
  mapper_.key(kSpace, false);
  EXPECT_EQ(frame(), "press0@450,253 key32");
  EXPECT_EQ(frame(), "release0@450,253 keyup32");
  EXPECT_EQ(frame(), "press0@100,100");
  EXPECT_EQ(frame(), "release0@100,100");
  EXPECT_EQ(frame(), "");
}

TEST_F(MapperTest, APressOnASpareSideCountsAtTheNearestEdgeOfThePicture) {
  mapper_.setSpace(Letterbox::fit(2800, 1012), kViewWidth, kViewHeight);  // 500-pixel sides
  press(kMouse, 200, 500);
  move(kMouse, 900, 500);
  EXPECT_EQ(frame(), "press0@0,250 move0@200,250") << "a thumb resting on the left side, dragged inwards";
  move(kMouse, 2700, 1100);
  lift(kMouse, 2700, 1100);
  EXPECT_EQ(frame(), "move0@900,506 release0@900,506") << "dragged off the picture it stops at the corner";
}

TEST_F(MapperTest, KeysArePressedOnceAndAReleaseNeverPressedIsDropped) {
  mapper_.key(kEnter, true);
  mapper_.key(kEnter, true);
  mapper_.key(kRight, false);
  EXPECT_EQ(frame(), "key13");
  mapper_.key(kEnter, false);
  EXPECT_EQ(frame(), "keyup13");
}

// A pointer an advert card took is not the game's until it lifts; then the
// same pointer (the mouse is always the same one) is the game's again.
TEST_F(MapperTest, AClaimedPointerIsIgnoredUntilItLifts) {
  mapper_.claim(kMouse);
  press(kMouse, 900, 506);
  move(kMouse, 1000, 506);
  lift(kMouse, 1000, 506);
  EXPECT_EQ(frame(), "");
  press(kMouse, 900, 506);
  EXPECT_EQ(frame(), "press0@450,253") << "the claim ended with the lift";
}

TEST_F(MapperTest, LosingFocusLiftsWhatIsHeldAndEndsTheClaims) {
  press(finger(1), 900, 506);
  press(kMouse, 200, 200);
  mapper_.key(kRight, true);
  mapper_.claim(finger(2));
  EXPECT_EQ(frame(), "press0@450,253 press1@100,100 key39");
  mapper_.releaseAll();
  EXPECT_EQ(frame(), "release0@450,253 release1@100,100 keyup39");
  lift(kMouse, 200, 200);
  mapper_.key(kRight, false);
  EXPECT_EQ(frame(), "") << "their own releases come too late and are dropped";
  press(finger(2), 900, 506);
  EXPECT_EQ(frame(), "press0@450,253") << "a claim whose lift was lost with the focus";
}

TEST_F(MapperTest, FingersPastTheTenthAreNotCounted) {
  for (int i = 0; i < InputMapper::kMaxTouches + 2; ++i) press(finger(i), 900, 506);
  EXPECT_EQ(mapper_.takeFrame().touches.size(), static_cast<std::size_t>(InputMapper::kMaxTouches));
  lift(finger(InputMapper::kMaxTouches), 900, 506);
  EXPECT_EQ(frame(), "");
}

// With an advert card open: a press goes to the card and its pointer stays
// the card's until it lifts; a key pressed waits until the card closes, but
// the release of a key held from before always reaches the game.
class CardInputTest : public MapperTest {
 protected:
  void openCard() {
    ads_.loadInterstitial();
    for (int i = 0; i < DesktopAds::kLoadFrames; ++i) {
      ads_.advance();
      ads_.tick();
    }
    ads_.showInterstitial();
    ASSERT_EQ(ads_.card(), DesktopAds::Card::Interstitial);
  }
  bool pointer(PointerEvent::Kind kind, const PointerId& id, double x, double y) {
    return pointerPastCards(ads_, mapper_, {id, kind, x, y}, kPixelsW, kPixelsH);
  }

  DesktopAds ads_;
};

TEST_F(CardInputTest, APressOnAnOpenCardIsTheCardsUntilItLifts) {
  openCard();
  EXPECT_TRUE(pointer(PointerEvent::Kind::Press, kMouse, 900, 506));
  EXPECT_FALSE(pointer(PointerEvent::Kind::Move, kMouse, 950, 506));
  EXPECT_FALSE(pointer(PointerEvent::Kind::Release, kMouse, 950, 506));
  EXPECT_EQ(frame(), "");
  const Box close = DesktopAds::closeButton(kPixelsW, kPixelsH);
  EXPECT_TRUE(pointer(PointerEvent::Kind::Press, finger(3), (close.left + close.right) / 2,
                      (close.top + close.bottom) / 2));
  EXPECT_FALSE(pointer(PointerEvent::Kind::Release, finger(3), 0, 0));
  ASSERT_EQ(ads_.card(), DesktopAds::Card::None);
  EXPECT_EQ(frame(), "") << "the press that closed the card is not the game's either";
  EXPECT_FALSE(pointer(PointerEvent::Kind::Press, kMouse, 900, 506));
  EXPECT_EQ(frame(), "press0@450,253");
}

TEST_F(CardInputTest, AKeyWaitsForTheCardButAReleaseAlwaysGoesThrough) {
  keyPastCards(ads_, mapper_, kEnter, true);
  EXPECT_EQ(frame(), "key13");
  openCard();
  keyPastCards(ads_, mapper_, kSpace, true);
  keyPastCards(ads_, mapper_, kEnter, false);
  EXPECT_EQ(frame(), "keyup13") << "Enter held from before the card lifts; Space waits";
  keyPastCards(ads_, mapper_, kSpace, false);
  EXPECT_EQ(frame(), "");
}

}  // namespace
}  // namespace rt
