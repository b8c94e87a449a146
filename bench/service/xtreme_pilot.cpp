#include "bench/service/xtreme_pilot.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "frontend/joystick/obj_area_control.hpp"
#include "game/compose.hpp"
#include "racing/obj_bola.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "runtime/backend/headless/script.hpp"
#include "service/scratch_folder.hpp"
#include "xtreme/obj_casa_base.hpp"
#include "xtreme/obj_puntaje_final.hpp"
#include "xtreme/obj_trineo_santa_extremo.hpp"

namespace nevoria::service::bench {
namespace {

constexpr int kLookahead = 22;  // frames
constexpr double kMargin = 8;   // pixels kept clear around the sleigh
constexpr double kClimb = 11;   // the sleigh's most per frame, up or down
constexpr double kTop = 40, kBottom = 450;
constexpr double kRestX = 170;  // where the pilot keeps the sleigh
// The height between the snowballs' two lowest lanes (280 and 420): where
// the pilot waits, dodging only the houses and elves.
constexpr double kHome = 350;
/// What crashes the sleigh: the kinds its collisions name.
bool isObstacle(const rt::Instance& i) {
  return i.is<objBola>() || i.is<objCasaBase>() || i.is<objDuendeEnReno>() ||
         i.is<objTrineoDuendeCarreras>() || i.is<objTrineoDuendeCarrerasDos>();
}

struct Seen {
  rt::Box box;
  double vx;
};

/// The first frame (1…) at which the sleigh, moving `dy` a frame (or `dx`), meets a seen box.
int firstMeeting(const rt::Box& sleigh, double dx, double dy, const std::vector<Seen>& seen) {
  double shiftY = 0;
  double shiftX = 0;
  for (int k = 1; k <= kLookahead; ++k) {
    const double top = sleigh.top + shiftY + dy;
    if (top >= kTop && sleigh.bottom + shiftY + dy <= kBottom + (sleigh.bottom - sleigh.top)) shiftY += dy;
    shiftX += dx;
    const rt::Box s{sleigh.left + shiftX - kMargin, sleigh.top + shiftY - kMargin,
                    sleigh.right + shiftX + kMargin, sleigh.bottom + shiftY + kMargin};
    for (const Seen& o : seen) {
      const rt::Box b{o.box.left + o.vx * k, o.box.top, o.box.right + o.vx * k, o.box.bottom};
      if (s.overlaps(b)) return k;
    }
  }
  return kLookahead + 1;
}

/// Where the finger holds the stick, from its centre.
struct Push {
  double x = 0;
  double y = 0;
};

/// Each way the stick can push, held for the look ahead: the one that meets
/// nothing longest; among equals, toward the home height and the rest point.
/// `lastX` keeps where each obstacle was the frame before (its speed).
Push choosePush(const rt::Engine& engine, const objTrineoSantaExtremo& sleigh,
                std::map<const rt::Instance*, double>& lastX) {
  std::vector<Seen> seen;
  std::map<const rt::Instance*, double> nowX;
  for (const rt::Instance* i : engine.all<rt::Instance>()) {
    if (!isObstacle(*i)) continue;
    const auto last = lastX.find(i);
    const double vx = last == lastX.end() ? std::min(-10.0, i->hspeed()) : i->x() - last->second;
    seen.push_back({i->mask(), std::min(vx, 0.0) - 1});
    nowX[i] = i->x();
  }
  lastX = std::move(nowX);
  const rt::Box box = sleigh.mask();
  struct Way {
    double dx, dy;
    Push push;
  };
  std::vector<Way> ways{{0, 0, {}}};
  for (double dy : {-kClimb, -kClimb / 2, kClimb / 2, kClimb}) ways.push_back({0, dy, {1, dy / kClimb * 54}});
  for (double dx : {-3.0, 3.0}) ways.push_back({dx, 0, {dx / 3 * 55, 0}});
  double best = -1e9;
  Push chosen;
  const double middle = (box.top + box.bottom) / 2;
  for (const Way& w : ways) {
    const int meets = firstMeeting(box, w.dx, w.dy, seen);
    const double toHome = std::fabs(middle + w.dy - kHome) - std::fabs(middle - kHome);
    const double toRest = std::fabs(sleigh.x() + w.dx - kRestX) - std::fabs(sleigh.x() - kRestX);
    const double value = meets * 100.0 - toHome * 3 - toRest * 1;
    if (value > best) best = value, chosen = w.push;
  }
  return chosen;
}

}  // namespace

PilotedRun flyRun(std::uint64_t seed, long long longest, const ReplayAssets& assets,
                  const std::filesystem::path& scratch) {
  const ScratchFolder folder("pilot", scratch);
  PilotedRun out;
  {
    rt::HeadlessHost host(nevoria::makeNevoria, folder.path(), assets.manifest, nullptr);
    host.audio = assets.audio;
    rt::NoOut sink;
    rt::ScriptRunner runner(host, sink, sink);
    std::ostringstream text;
    auto say = [&](const std::string& line) {
      std::string error;
      runner.line(line, error);
      text << line << '\n';
    };
    say("seed " + std::to_string(seed));
    say("start rTrineoExtremo");
    const auto centre = objAreaControl::centreFor("rTrineoExtremo");
    std::map<const rt::Instance*, double> lastX;
    bool pressed = false;
    for (long long f = 0; f < longest + 600; ++f) {
      rt::Engine& engine = host.engine();
      if (const auto* panel = engine.first<objPuntajeFinal>()) {
        out.crashed = true;
        out.score = std::llround(panel->Score);
        break;
      }
      const auto* sleigh = engine.first<objTrineoSantaExtremo>();
      const Push push = sleigh != nullptr && f < longest ? choosePush(engine, *sleigh, lastX) : Push{};
      std::ostringstream frame;
      frame << "frame";
      if (!pressed) {
        frame << " press 0 " << centre.x << ' ' << centre.y;
        pressed = true;
      }
      frame << " move 0 " << centre.x + push.x << ' ' << centre.y + push.y;
      say(frame.str());
      ++out.frames;
    }
    out.text = text.str();
  }
  return out;
}

}  // namespace nevoria::service::bench
