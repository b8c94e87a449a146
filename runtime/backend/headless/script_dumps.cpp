// The `dump` commands of the automation language: what a run prints of the
// game, the save file and the services, one small function each, and the
// table that names them (docs/automation.md).

#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include "runtime/backend/common/label_table.hpp"
#include "runtime/backend/headless/script.hpp"
#include "runtime/fields.hpp"
#include "runtime/number_text.hpp"

namespace rt {

namespace {

// Field lines: "Name=value", numbers in their shortest form, texts unquoted,
// each field after `sep`.
class LineSink : public FieldSink {
 public:
  explicit LineSink(TextOut& out, const char* sep) : out_(out), sep_(sep) {}
  void number(std::string_view name, double v) override { put(name, formatNumber(v)); }
  void text(std::string_view name, std::string_view v) override { put(name, std::string(v)); }

 private:
  // The separator goes before the field, so fields can be added straight onto a line already
  // begun: with `sep` a blank, a field `n` of 3 adds ` n=3` and leaves nothing trailing.
  void put(std::string_view name, const std::string& v) { out_ << sep_ << name << '=' << v; }
  TextOut& out_;
  const char* sep_;
};

// One field per line.
class PerLineSink : public FieldSink {
 public:
  explicit PerLineSink(TextOut& out) : out_(out) {}
  void number(std::string_view name, double v) override { out_ << name << '=' << formatNumber(v) << '\n'; }
  void text(std::string_view name, std::string_view v) override { out_ << name << '=' << v << '\n'; }

 private:
  TextOut& out_;
};

// Drops the fraction of a frame position, so 2.75 prints as 2. It rounds down and not toward zero:
// -0.5 becomes -1.
std::string frameText(double f) {
  return formatNumber(std::floor(f));
}

}  // namespace

// Has external linkage, unlike the commands below; dumpCurrentScene wraps it in the signature the
// table needs.
void dumpScene(const Engine& engine, TextOut& out) {
  out << "scene " << engine.scene().name << ' ' << engine.sceneNumber() << '\n';
}

// Prints one line per instance, in the order everyInstance gives them. A null `only` prints them
// all; otherwise an instance is kept when its class passes isA for `only`, which is a test on the
// class and not a comparison of names.
void dumpInstances(const Engine& engine, TextOut& out, const ClassInfo* only) {
  for (Instance* i : engine.everyInstance()) {
    if (only != nullptr && !i->info().isA(*only)) continue;
    out << i->info().name << " x=" << formatNumber(i->x()) << " y=" << formatNumber(i->y())
        << " depth=" << formatNumber(i->depth()) << " active=" << (i->frozen() ? 0 : 1)
        << " image=" << i->imageName() << " frame=" << frameText(i->frame())
        << " xscale=" << formatNumber(i->xscale()) << " yscale=" << formatNumber(i->yscale())
        << " hspeed=" << formatNumber(i->hspeed()) << " vspeed=" << formatNumber(i->vspeed());
    // The instance's own fields follow the fixed ones on the same line, which is why the sink
    // separates with a blank and the line break is written only after describe returns.
    LineSink sink(out, " ");
    i->describe(sink);
    out << '\n';
  }
}

// Gathers references to the host's parts and leaves the choice of dump to printDump. The list is
// positional, so its order must match the members of DumpSources. The store, notifications and log
// are dereferenced here whatever is dumped, so all three must exist before a dump command runs.
bool ScriptRunner::dump(const Call& call) {
  const DumpSources from{host_.engine(), host_.app(), *host_.store, *host_.notifications,
                         host_.ads,      host_.audio, *host_.log,   host_.scores};
  return printDump(from, call.w, out_, call.error);
}

namespace {

// One `dump` line being printed: its words ("dump" first), what it reads,
// where it prints and where an error is written.
struct DumpCall {
  // These are references to the caller's objects, so a DumpCall must not outlive the printDump
  // call that made it. They also let the const methods write `error`.
  const DumpSources& from;
  const std::vector<std::string>& w;
  TextOut& out;
  std::string& error;
  // Returns false so that a command can report and leave in one statement, `return
  // call.fail(...)`.
  [[nodiscard]] bool fail(std::string message) const {
    error = std::move(message);
    return false;
  }
  // The class named in the line; null, with the error written, if none.
  [[nodiscard]] const ClassInfo* classArg(const std::string& name) const {
    // The error is already written when this gives null, so the caller just returns false and must
    // not overwrite the message.
    const ClassInfo* cls = from.engine.classes().find(name);
    if (cls == nullptr) error = "unknown class " + name;
    return cls;
  }
};

// ---- The services -----------------------------------------------------------

bool dumpSave(const DumpCall& call) {
  // Reads the save through the store at the moment of the dump. An entry `k` of 1 in section `s`
  // prints as `s/k=1`; a document without entries prints nothing and still succeeds.
  const IniDocument doc = call.from.store.load("config.ini");
  for (const auto& e : doc.entries()) call.out << e.section << '/' << e.key << '=' << e.value << '\n';
  return true;
}

bool dumpState(const DumpCall& call) {
  // The app writes its state through the same FieldSink interface that instances use; this sink
  // gives each field a line of its own, so no separator is needed.
  PerLineSink perLine(call.out);
  call.from.app.describeState(perLine);
  return true;
}

bool dumpNotifications(const DumpCall& call) {
  for (const auto& n : call.from.notifications.pending()) {
    call.out << n.payload << " fire=" << formatDateTime(n.fire) << " title=\"" << n.title << "\" body=\""
             << n.body << "\"\n";
  }
  return true;
}

bool dumpAds(const DumpCall& call) {
  for (const auto& line : call.from.ads.calls()) call.out << line << '\n';
  return true;
}

bool dumpSounds(const DumpCall& call) {
  for (const auto& s : call.from.audio.playing()) call.out << s.name << " loop=" << (s.loop ? 1 : 0) << '\n';
  return true;
}

bool dumpLog(const DumpCall& call) {
  for (const auto& line : call.from.log.lines()) call.out << line << '\n';
  return true;
}

bool dumpHighscores(const DumpCall& call) {
  // Ranks start at 1 and include size() itself, so three scores are read as ranks 1, 2 and 3. An
  // empty table prints nothing.
  for (int r = 1; r <= call.from.scores.size(); ++r) {
    call.out << r << ' ' << call.from.scores.name(r) << ' ' << formatNumber(call.from.scores.value(r))
             << '\n';
  }
  return true;
}

// ---- The running game -------------------------------------------------------

bool dumpCurrentScene(const DumpCall& call) {
  dumpScene(call.from.engine, call.out);
  return true;
}

bool dumpView(const DumpCall& call) {
  const Engine& engine = call.from.engine;
  call.out << "view " << formatNumber(engine.viewX()) << ' ' << formatNumber(engine.viewY()) << '\n';
  return true;
}

bool dumpLayers(const DumpCall& call) {
  for (const Layer& l : call.from.engine.layers()) {
    call.out << "layer " << l.name << " hspeed=" << formatNumber(l.hspeed) << '\n';
  }
  return true;
}

bool dumpKeys(const DumpCall& call) {
  for (const VirtualKey& k : call.from.engine.virtualKeys()) {
    // The area is stored as edges but printed as left, top, width and height: a left of 10 and a
    // right of 74 give a width of 64.
    call.out << "key " << k.code << ' ' << formatNumber(k.area.left) << ' ' << formatNumber(k.area.top) << ' '
             << formatNumber(k.area.right - k.area.left) << ' ' << formatNumber(k.area.bottom - k.area.top)
             << '\n';
  }
  return true;
}

// `dump touch`: each touch area with its picture, in overlay units.
bool dumpTouch(const DumpCall& call) {
  auto rect = [&](const Box& b) {
    call.out << formatNumber(b.left) << ' ' << formatNumber(b.top) << ' ' << formatNumber(b.right - b.left)
             << ' ' << formatNumber(b.bottom - b.top);
  };
  // Fetched once before the loop; when nothing is focused it is empty and no line gets the mark.
  const std::optional<TouchArea> ringed = call.from.engine.focused();
  for (const TouchArea& a : call.from.engine.touchAreas()) {
    call.out << "touch " << a.owner->info().name;
    // A negative key means the area has none, so the word is left out; key 0 is printed.
    if (a.key >= 0) call.out << " key=" << a.key;
    call.out << " picture ";
    rect(a.picture);
    call.out << " area ";
    rect(a.area);
    // Owner and key must both match, because the owner alone could not tell apart two areas of one
    // instance with different keys.
    if (ringed && ringed->owner == a.owner && ringed->key == a.key) call.out << " focused";
    call.out << '\n';
  }
  return true;
}

bool dumpCount(const DumpCall& call) {
  // The three words are `dump`, `count` and the class, so the class is w[2].
  if (call.w.size() != 3) return call.fail("dump count: expected CLASS");
  const ClassInfo* cls = call.classArg(call.w[2]);
  if (cls == nullptr) return false;
  call.out << "count " << call.w[2] << ' ' << call.from.engine.all(*cls).size() << '\n';
  return true;
}

bool dumpInstancesOf(const DumpCall& call) {
  // Stays null for a plain `dump instances`, which dumpInstances takes as no filter. An unknown
  // class stops the command before anything is printed.
  const ClassInfo* cls = nullptr;
  if (call.w.size() == 3) {
    cls = call.classArg(call.w[2]);
    if (cls == nullptr) return false;
  }
  dumpInstances(call.from.engine, call.out, cls);
  return true;
}

// `dump texts` and `dump images`: what the last frame drew, the world first.
bool dumpDrawn(const DumpCall& call) {
  const DrawList& d = call.from.engine.drawList();
  // Both table entries lead here, so the command word itself decides which kind of item is
  // printed.
  const bool texts = call.w[1] == "texts";
  auto put = [&](const char* where, const std::vector<DrawItem>& items) {
    for (const DrawItem& it : items) {
      // Items of the other kind are passed over without a line. An image item is also skipped when
      // its image pointer is null, since the name is read through it.
      if (texts && it.kind == DrawItem::Kind::Text) {
        call.out << where << ' ' << formatNumber(it.x) << ' ' << formatNumber(it.y) << ' ' << it.font << ' '
                 << formatColour(it.colour) << " \"" << it.text << "\"\n";
      } else if (!texts && it.kind == DrawItem::Kind::Image && it.image != nullptr) {
        call.out << where << ' ' << formatNumber(it.x) << ' ' << formatNumber(it.y) << ' ' << it.image->name
                 << " frame=" << it.frame << '\n';
      }
    }
  };
  put("world", d.world);
  put("overlay", d.overlay);
  return true;
}

}  // namespace

bool printDump(const DumpSources& from, const std::vector<std::string>& words, TextOut& out,
               std::string& error) {
  struct What {
    bool (*print)(const DumpCall&);
    bool needsGame;  // reads the running game, not only the services
  };
  // Built on the first call and kept for later ones. The keys are views of string literals, which
  // live as long as the program; a key made from a temporary string would dangle.
  static const std::map<std::string_view, What> kDumps{
      {"save", {&dumpSave, false}},
      {"state", {&dumpState, false}},
      {"notifications", {&dumpNotifications, false}},
      {"ads", {&dumpAds, false}},
      {"sounds", {&dumpSounds, false}},
      {"log", {&dumpLog, false}},
      {"highscores", {&dumpHighscores, false}},
      {"scene", {&dumpCurrentScene, true}},
      {"view", {&dumpView, true}},
      {"layers", {&dumpLayers, true}},
      {"keys", {&dumpKeys, true}},
      {"touch", {&dumpTouch, true}},
      {"count", {&dumpCount, true}},
      {"instances", {&dumpInstancesOf, true}},
      {"texts", {&dumpDrawn, true}},
      {"images", {&dumpDrawn, true}},
  };
  const DumpCall call{from, words, out, error};
  // Must come before words[1] is read here and in dumpDrawn.
  if (words.size() < 2) return call.fail("dump: expected what to dump");
  const auto what = kDumps.find(words[1]);
  if (what == kDumps.end()) return call.fail("dump: unknown " + words[1]);
  // Tested after the lookup, so a misspelt word is reported as unknown even before the game
  // starts. The service dumps skip this test and work before `start`.
  if (what->second.needsGame && !from.engine.started()) {
    return call.fail("the game is not started yet (use start first)");
  }
  return what->second.print(call);
}

}  // namespace rt
