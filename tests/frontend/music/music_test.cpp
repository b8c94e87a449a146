// The level music objects: the track each starts, only while sound is on,
// and what removing one does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frontend/level_frame/frame_fixture.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

struct Track {
  const char* cls;
  const char* scene;
  const char* track;
};
// objSonidoCarreras has four rows because its track depends on the scene; the other objects are
// tried in the fixture's own scene.
const Track kTracks[] = {
    {"objSonidolvl1", FrameGame::kScene, "sound2"},
    {"objSonidolvl2", FrameGame::kScene, "sFondolvl2"},
    {"objSonidolvl4", FrameGame::kScene, "sFondolvl4"},
    {"objSonidolvl5", FrameGame::kScene, "sFondo5"},
    {"objSonidoAventura", FrameGame::kScene, "sAventura"},
    {"objSonidoCorreo", FrameGame::kScene, "sCorreo"},
    {"objSonidoCopa", FrameGame::kScene, "sCancionCopaSanta"},
    {"objSonidoTurboExtremo", FrameGame::kScene, "sCancionTurbo"},
    {"objSonidoCarreras", "rCarreras", "sCarreras"},
    {"objSonidoCarreras", "rSantaCup2", "sCarreras"},
    {"objSonidoCarreras", "rSantaCup3", "sCancionTienda"},
    {"objSonidoCarreras", "rSantaCup4", "sCancionCopaSanta"},
};

/// The sounds playing, title music aside.
Lines levelSounds(FrameGame& game) {
  Lines out;
  for (const std::string& l : game.g.lines("dump sounds")) {
    // The title's music is still playing after a script's goto and would spoil the comparisons.
    // The space after the name keeps a longer name that begins the same way from being dropped
    // too.
    if (l.rfind("soundInicio ", 0) != 0) out.push_back(l);
  }
  return out;
}

TEST(LevelMusic, EachObjectLoopsItsTrackWhenSoundIsOn) {
  for (const Track& t : kTracks) {
    FrameGame game;
    // The fixture's own scene is already empty; a game scene must be stripped before it opens, or
    // its level could add sounds of its own.
    if (std::string(t.scene) != FrameGame::kScene) game.bare(t.scene);
    game.open(t.scene);
    game.g.run(std::string("create ") + t.cls + " 0 0\nframes 1");
    EXPECT_EQ(levelSounds(game), Lines{std::string(t.track) + " loop=1"}) << t.cls << " in " << t.scene;
  }
}

TEST(LevelMusic, MadeWhileSoundIsOffItStaysSilentEvenOnceSoundIsBack) {
  for (const Track& t : kTracks) {
    FrameGame game;
    if (std::string(t.scene) != FrameGame::kScene) game.bare(t.scene);
    game.open(t.scene, "ini preferences sound 0\n");
    // The object is made while sound is off, and 30 frames with sound back on give it time to
    // start late. None does, so the choice is made once, at creation.
    game.g.run(std::string("create ") + t.cls + " 0 0\nframes 1\nstate SOUND 1\nframes 30");
    EXPECT_EQ(levelSounds(game), Lines{}) << t.cls << " in " << t.scene;
  }
}

TEST(LevelMusic, RemovingOneDoesWhatItsKindDoes) {
  struct Case {
    const char* cls;
    Lines after;  // besides the title music, which only the race music stops
    bool titleMusicGoesOn;
  };
  // Three kinds of removal: the race music stops everything, the turbo music stops its own track
  // and leaves sCorreo, and the last two stop nothing, so their own tracks play on.
  const Case cases[] = {
      {"objSonidoCarreras", {}, false},
      {"objSonidoTurboExtremo", {"sCorreo loop=1"}, true},
      {"objSonidolvl1", {"sCorreo loop=1", "sound2 loop=1"}, true},
      {"objSonidoAventura", {"sCorreo loop=1", "sAventura loop=1"}, true},
  };
  for (const Case& c : cases) {
    FrameGame game;
    game.open();
    // A second level track plays alongside, so stopping one track can be told from stopping them
    // all.
    game.g.run(std::string("create objSonidoCorreo 0 0\ncreate ") + c.cls + " 0 0\nframes 1");
    rt::Engine& e = game.g.engine();
    for (rt::Instance* i : e.all(*e.classes().find(c.cls))) e.remove(*i);
    game.g.run("frames 1");
    EXPECT_EQ(levelSounds(game), c.after) << c.cls;
    EXPECT_EQ(FrameGame::has(game.g.lines("dump sounds"), "soundInicio loop=1"), c.titleMusicGoesOn) << c.cls;
  }
}

TEST(LevelMusic, LeavingTheSceneRunsNoRemoval) {
  FrameGame game;
  game.bare("rCarreras");
  game.open("rCarreras");
  game.g.run("create objSonidoCarreras 0 0\nframes 1\ngoto rTienda\nframes 1");
  // Removing this object would have stopped its track, as the test above shows; the track still
  // looping in the next scene means leaving did not run that step.
  EXPECT_TRUE(FrameGame::has(game.g.lines("dump sounds"), "sCarreras loop=1"));
}

}  // namespace
}  // namespace nevoria::test
