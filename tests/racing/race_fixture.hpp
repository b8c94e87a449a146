#pragma once
// The whole game on the headless host, opened in a race scene. A test
// starts the race (the story race's OK, or a cup race at once), steps
// frames, puts racers where the rule it checks needs them and reads what
// the player would see: the racers, the counter, the panels, the sounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "racing/obj_duende_corredor.hpp"
#include "racing/obj_meta.hpp"
#include "racing/obj_santa_carreras.hpp"
#include "racing/race_bot.hpp"
#include "racing/race_track.hpp"
#include "runtime/number_text.hpp"
#include "tests/core/game_harness.hpp"

namespace nevoria::test {

class RaceGame {
 public:
  enum class Outcome { kWon, kLost, kUnfinished };
  /// The finish line's left edge: a racer's front past it touches the line.
  static constexpr double kLineEdge = race::track::kFinishX - 24;
  /// How far the line moves on after each cup arrival.
  static constexpr double kStepOn = objMeta::kStepOn;

  /// Starts the program (the title loads the save file) and opens a scene;
  /// `seed` then reseeds the generator, so what the race draws depends on
  /// the race alone.
  void open(const std::string& scene, const std::string& setup = "", int seed = 0) {
    g.run(setup + "start\ngoto " + scene + "\nframes 1\nseed " + std::to_string(seed));
    ASSERT_EQ(g.scene().substr(0, scene.size() + 1), scene + " ");
  }
  /// The story race from its instructions: a tap on OK.
  void startStory() { g.run("tap-object objEntendidoCarreras\nframes 2"); }
  /// A race with the racers on their marks and nothing else coming: no
  /// snowballs, no gifts, no speed changes.
  void quiet(const std::string& scene = "rCarreras", const std::string& setup = "") {
    open(scene, setup);
    if (scene == "rCarreras") startStory();
    for (const char* cls : {"objCreadorBolas", "objCreadorRegalosCarreras", "objControladorVelocidad",
                            "objBola", "objRegalosCarrera"}) {
      removeAll(cls);
    }
  }

  /// Plays the story race from its OK button with a bot until an end panel
  /// shows: next (won) or retry alone (lost).
  Outcome playStory(race::RaceBot bot, int maxFrames) {
    startStory();
    for (int f = 0; f < maxFrames; ++f) {
      if (exists("objSiguiente")) return Outcome::kWon;
      if (exists("objReiniciar")) return Outcome::kLost;
      e().frame(bot.next(e()));
    }
    return Outcome::kUnfinished;
  }
  /// The same through the automation interface: the stick by touch 0 and
  /// the turbo by taps of a second finger on the turbo button.
  Outcome playStoryByTouch(race::RaceBot bot, int maxFrames) {
    startStory();
    for (int f = 0; f < maxFrames; ++f) {
      if (exists("objSiguiente")) return Outcome::kWon;
      if (exists("objReiniciar")) return Outcome::kLost;
      const rt::InputFrame in = bot.next(e());
      std::string script;
      for (const rt::TouchEvent& t : in.touches) {
        script += (t.kind == rt::TouchEvent::Kind::Press ? "hold " : "move ") + rt::formatNumber(t.x) + " " +
                  rt::formatNumber(t.y) + "\n";
      }
      // A key press of the bot is a second finger on the turbo button.
      for (const rt::KeyEvent& k : in.keys) script += k.down ? "touch 1 800 365\n" : "lift 1\n";
      g.run(script + "frames 1");
    }
    return Outcome::kUnfinished;
  }

  rt::Engine& e() { return g.engine(); }
  GameState& state() { return g.state(); }
  objSantaCarreras* santa() { return e().first<objSantaCarreras>(); }
  objMeta* line() { return e().first<objMeta>(); }
  template <class T>
  T* first() {
    return e().first<T>();
  }
  /// Active instances of a class named as the game names it.
  int count(const std::string& cls) {
    const rt::ClassInfo* info = e().classes().find(cls);
    return info == nullptr ? 0 : static_cast<int>(e().all(*info).size());
  }
  bool exists(const std::string& cls) { return count(cls) > 0; }
  void removeAll(const std::string& cls) {
    const rt::ClassInfo* info = e().classes().find(cls);
    ASSERT_NE(info, nullptr) << cls;
    for (rt::Instance* i : e().all(*info)) e().remove(*i);
  }
  /// Puts a racer so that its front is `gap` px short of the line.
  static void shortOfLine(rt::Instance& racer, double gap, double y) {
    const double front = racer.mask().right - racer.x();
    racer.setPosition(kLineEdge - front - gap, y);
  }
  /// The sounds playing, as `dump sounds` prints them.
  std::vector<std::string> sounds() { return g.lines("dump sounds"); }
  bool playing(const std::string& sound) {
    for (const std::string& l : sounds()) {
      if (l.rfind(sound + " ", 0) == 0) return true;
    }
    return false;
  }
  /// The texts drawn in the last frame, as `dump texts` prints them.
  std::vector<std::string> texts() { return g.lines("dump texts"); }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  /// Whether, in the last frame's scene drawing, every image named `over`
  /// was drawn after (so on top of) every image whose name starts with one
  /// of `under`; false when nothing named `over` was drawn. (The overlay
  /// comes after the scene anyway: the results' podium shows the racers'
  /// pictures there.)
  bool drawnOnTop(const std::string& over, const std::vector<std::string>& under) {
    const std::vector<std::string> drawn = g.lines("dump images");  // back to front
    std::size_t firstOver = drawn.size();
    std::size_t lastUnder = 0;
    bool anyUnder = false;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      if (drawn[i].rfind("world ", 0) != 0) continue;
      const std::string name = drawn[i].substr(0, drawn[i].rfind(' '));
      const std::string image = name.substr(name.rfind(' ') + 1);
      if (image == over) firstOver = std::min(firstOver, i);
      for (const std::string& u : under) {
        if (image.rfind(u, 0) == 0) {
          lastUnder = i;
          anyUnder = true;
        }
      }
    }
    return firstOver < drawn.size() && (!anyUnder || lastUnder < firstOver);
  }

  Game g;
};

}  // namespace nevoria::test
