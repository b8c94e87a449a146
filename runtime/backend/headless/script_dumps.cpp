// The `dump` commands of the automation language: what a run prints of the
// game, the save file and the services, one small function each, and the
// table that names them (docs/automation.md).

#include <cmath>
#include <map>
#include <string_view>

#include "runtime/backend/headless/script.hpp"
#include "runtime/fields.hpp"
#include "runtime/number_text.hpp"

namespace rt {

namespace {

std::string hexColour(Colour c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s = "#";
  for (std::uint8_t v : {c.r, c.g, c.b}) {
    s += kDigits[v >> 4];
    s += kDigits[v & 15];
  }
  return s;
}

// Field lines: "Name=value", numbers in their shortest form, texts unquoted,
// each field after `sep`.
class LineSink : public FieldSink {
 public:
  explicit LineSink(std::ostream& out, const char* sep) : out_(out), sep_(sep) {}
  void number(std::string_view name, double v) override { put(name, formatNumber(v)); }
  void text(std::string_view name, std::string_view v) override { put(name, std::string(v)); }

 private:
  void put(std::string_view name, const std::string& v) { out_ << sep_ << name << '=' << v; }
  std::ostream& out_;
  const char* sep_;
};

// One field per line.
class PerLineSink : public FieldSink {
 public:
  explicit PerLineSink(std::ostream& out) : out_(out) {}
  void number(std::string_view name, double v) override { out_ << name << '=' << formatNumber(v) << '\n'; }
  void text(std::string_view name, std::string_view v) override { out_ << name << '=' << v << '\n'; }

 private:
  std::ostream& out_;
};

std::string frameText(double f) {
  return formatNumber(std::floor(f));
}

}  // namespace

void dumpScene(const Engine& engine, std::ostream& out) {
  out << "scene " << engine.scene().name << ' ' << engine.sceneNumber() << '\n';
}

void dumpInstances(const Engine& engine, std::ostream& out, const ClassInfo* only) {
  for (Instance* i : engine.everyInstance()) {
    if (only != nullptr && !i->info().isA(*only)) continue;
    out << i->info().name << " x=" << formatNumber(i->x()) << " y=" << formatNumber(i->y())
        << " depth=" << formatNumber(i->depth()) << " active=" << (i->frozen() ? 0 : 1)
        << " image=" << i->imageName() << " frame=" << frameText(i->frame())
        << " xscale=" << formatNumber(i->xscale()) << " yscale=" << formatNumber(i->yscale())
        << " hspeed=" << formatNumber(i->hspeed()) << " vspeed=" << formatNumber(i->vspeed());
    LineSink sink(out, " ");
    i->describe(sink);
    out << '\n';
  }
}

bool ScriptRunner::dump(const Call& call) {
  struct What {
    Command print;
    bool needsGame;  // reads the running game, not only the services
  };
  static const std::map<std::string_view, What> kDumps{
      {"save", {&ScriptRunner::dumpSave, false}},
      {"state", {&ScriptRunner::dumpState, false}},
      {"notifications", {&ScriptRunner::dumpNotifications, false}},
      {"ads", {&ScriptRunner::dumpAds, false}},
      {"sounds", {&ScriptRunner::dumpSounds, false}},
      {"log", {&ScriptRunner::dumpLog, false}},
      {"highscores", {&ScriptRunner::dumpHighscores, false}},
      {"scene", {&ScriptRunner::dumpCurrentScene, true}},
      {"view", {&ScriptRunner::dumpView, true}},
      {"layers", {&ScriptRunner::dumpLayers, true}},
      {"keys", {&ScriptRunner::dumpKeys, true}},
      {"count", {&ScriptRunner::dumpCount, true}},
      {"instances", {&ScriptRunner::dumpInstancesOf, true}},
      {"texts", {&ScriptRunner::dumpDrawn, true}},
      {"images", {&ScriptRunner::dumpDrawn, true}},
  };
  if (call.w.size() < 2) return call.fail("dump: expected what to dump");
  const auto what = kDumps.find(call.w[1]);
  if (what == kDumps.end()) return call.fail("dump: unknown " + call.w[1]);
  if (what->second.needsGame && !needStarted(call.error)) return false;
  return (this->*what->second.print)(call);
}

// ---- The services -----------------------------------------------------------

bool ScriptRunner::dumpSave(const Call& /*call*/) {
  const IniDocument doc = host_.store->load("config.ini");
  for (const auto& e : doc.entries()) out_ << e.section << '/' << e.key << '=' << e.value << '\n';
  return true;
}

bool ScriptRunner::dumpState(const Call& /*call*/) {
  PerLineSink perLine(out_);
  host_.app().describeState(perLine);
  return true;
}

bool ScriptRunner::dumpNotifications(const Call& /*call*/) {
  for (const auto& n : host_.notifications->pending()) {
    out_ << n.payload << " fire=" << formatDateTime(n.fire) << " title=\"" << n.title << "\" body=\""
         << n.body << "\"\n";
  }
  return true;
}

bool ScriptRunner::dumpAds(const Call& /*call*/) {
  for (const auto& line : host_.ads.calls()) out_ << line << '\n';
  return true;
}

bool ScriptRunner::dumpSounds(const Call& /*call*/) {
  for (const auto& s : host_.audio.playing()) out_ << s.name << " loop=" << (s.loop ? 1 : 0) << '\n';
  return true;
}

bool ScriptRunner::dumpLog(const Call& /*call*/) {
  for (const auto& line : host_.log->lines()) out_ << line << '\n';
  return true;
}

bool ScriptRunner::dumpHighscores(const Call& /*call*/) {
  for (int r = 1; r <= host_.scores.size(); ++r) {
    out_ << r << ' ' << host_.scores.name(r) << ' ' << formatNumber(host_.scores.value(r)) << '\n';
  }
  return true;
}

// ---- The running game -------------------------------------------------------

bool ScriptRunner::dumpCurrentScene(const Call& /*call*/) {
  dumpScene(host_.engine(), out_);
  return true;
}

bool ScriptRunner::dumpView(const Call& /*call*/) {
  const Engine& engine = host_.engine();
  out_ << "view " << formatNumber(engine.viewX()) << ' ' << formatNumber(engine.viewY()) << '\n';
  return true;
}

bool ScriptRunner::dumpLayers(const Call& /*call*/) {
  for (const Layer& l : host_.engine().layers()) {
    out_ << "layer " << l.name << " hspeed=" << formatNumber(l.hspeed) << '\n';
  }
  return true;
}

bool ScriptRunner::dumpKeys(const Call& /*call*/) {
  for (const VirtualKey& k : host_.engine().virtualKeys()) {
    out_ << "key " << k.code << ' ' << formatNumber(k.area.left) << ' ' << formatNumber(k.area.top) << ' '
         << formatNumber(k.area.right - k.area.left) << ' ' << formatNumber(k.area.bottom - k.area.top)
         << '\n';
  }
  return true;
}

bool ScriptRunner::dumpCount(const Call& call) {
  if (call.w.size() != 3) return call.fail("dump count: expected CLASS");
  const ClassInfo* cls = classArg(call, call.w[2]);
  if (cls == nullptr) return false;
  out_ << "count " << call.w[2] << ' ' << host_.engine().all(*cls).size() << '\n';
  return true;
}

bool ScriptRunner::dumpInstancesOf(const Call& call) {
  const ClassInfo* cls = nullptr;
  if (call.w.size() == 3) {
    cls = classArg(call, call.w[2]);
    if (cls == nullptr) return false;
  }
  dumpInstances(host_.engine(), out_, cls);
  return true;
}

// `dump texts` and `dump images`: what the last frame drew, the world first.
bool ScriptRunner::dumpDrawn(const Call& call) {
  const DrawList& d = host_.engine().drawList();
  const bool texts = call.w[1] == "texts";
  auto put = [&](const char* where, const std::vector<DrawItem>& items) {
    for (const DrawItem& it : items) {
      if (texts && it.kind == DrawItem::Kind::Text) {
        out_ << where << ' ' << formatNumber(it.x) << ' ' << formatNumber(it.y) << ' ' << it.font << ' '
             << hexColour(it.colour) << " \"" << it.text << "\"\n";
      } else if (!texts && it.kind == DrawItem::Kind::Image && it.image != nullptr) {
        out_ << where << ' ' << formatNumber(it.x) << ' ' << formatNumber(it.y) << ' ' << it.image->name
             << " frame=" << it.frame << '\n';
      }
    }
  };
  put("world", d.world);
  put("overlay", d.overlay);
  return true;
}

}  // namespace rt
