#include "runtime/backend/headless/script.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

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

// Field lines: "Name=value", numbers in their shortest form, texts unquoted.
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

bool toInt(const std::string& s, long long& out) {
  auto v = parseNumber(s);
  if (!v || *v != std::floor(*v)) return false;
  out = static_cast<long long>(*v);
  return true;
}

bool toNumber(const std::string& s, double& out) {
  auto v = parseNumber(s);
  if (!v) return false;
  out = *v;
  return true;
}

std::string frameText(double f) { return formatNumber(std::floor(f)); }

constexpr const char* kFrameUsage = "frame: expected press|move|release N X Y or key-down|key-up CODE";

// A file of the data folder by its plain name: no folders, no way out.
bool plainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::string frameCommand(const InputFrame& input) {
  static const std::map<TouchEvent::Kind, const char*> kTouchWords{{TouchEvent::Kind::Press, "press"},
                                                                   {TouchEvent::Kind::Move, "move"},
                                                                   {TouchEvent::Kind::Release, "release"}};
  std::string line = "frame";
  for (const TouchEvent& t : input.touches) {
    line += std::string(" ") + kTouchWords.at(t.kind) + ' ' + std::to_string(t.touch) + ' ' +
            formatNumber(t.x) + ' ' + formatNumber(t.y);
  }
  for (const KeyEvent& k : input.keys) line += (k.down ? " key-down " : " key-up ") + std::to_string(k.code);
  return line;
}

bool parseFrameEvents(const std::vector<std::string>& w, std::size_t first, InputFrame& out,
                      std::string& error) {
  static const std::map<std::string, TouchEvent::Kind> kTouchKinds{{"press", TouchEvent::Kind::Press},
                                                                   {"move", TouchEvent::Kind::Move},
                                                                   {"release", TouchEvent::Kind::Release}};
  InputFrame frame;
  for (std::size_t i = first; i < w.size();) {
    if (auto kind = kTouchKinds.find(w[i]); kind != kTouchKinds.end()) {
      long long n = 0;
      double x = 0, y = 0;
      if (i + 3 >= w.size() || !toInt(w[i + 1], n) || n < 0 || !toNumber(w[i + 2], x) ||
          !toNumber(w[i + 3], y)) {
        return error = kFrameUsage, false;
      }
      frame.touches.push_back(TouchEvent{static_cast<int>(n), kind->second, x, y});
      i += 4;
    } else if (w[i] == "key-down" || w[i] == "key-up") {
      long long code = 0;
      if (i + 1 >= w.size() || !toInt(w[i + 1], code)) return error = kFrameUsage, false;
      frame.keys.push_back(KeyEvent{static_cast<int>(code), w[i] == "key-down"});
      i += 2;
    } else {
      return error = kFrameUsage, false;
    }
  }
  out = std::move(frame);
  return true;
}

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

int ScriptRunner::run(std::istream& in) {
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::string error;
    if (!line(text, error)) {
      out_.flush();
      err_ << "script line " << number << ": " << error << '\n';
      return kScriptError;
    }
  }
  return kOk;
}

bool ScriptRunner::line(const std::string& raw, std::string& error) {
  std::string text = raw;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  // `echo` keeps its text whole, '#' included.
  std::istringstream first(text);
  std::string cmd;
  first >> cmd;
  if (cmd == "echo") {
    auto pos = text.find("echo") + 4;
    if (pos < text.size() && text[pos] == ' ') ++pos;
    out_ << text.substr(pos) << '\n';
    return true;
  }
  // `data-line` keeps its text whole too, tabs and '#' included.
  if (cmd == "data-line") return dataLine(text, error);
  if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
  std::istringstream words(text);
  Words w;
  for (std::string s; words >> s;) w.push_back(s);
  if (w.empty()) return true;
  std::string rest;
  if (auto p = text.find(w[0]); p != std::string::npos) {
    rest = text.substr(p + w[0].size());
    auto b = rest.find_first_not_of(' ');
    rest = b == std::string::npos ? "" : rest.substr(b);
  }
  return exec(w, rest, error);
}

bool ScriptRunner::dataLine(const std::string& text, std::string& error) {
  std::istringstream words(text);
  std::string cmd, file;
  words >> cmd >> file;
  if (!plainFileName(file))
    return error = "data-line: expected FILE TEXT (a file name of the data folder)", false;
  if (host_.engine().started()) return error = "data-line: only before start", false;
  std::string rest;
  std::getline(words, rest);
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  std::ofstream out(host_.dataDir() / file, std::ios::app | std::ios::binary);
  out << rest << '\n';
  if (!out.flush()) return error = "data-line: cannot write " + file, false;
  dataWritten_ = true;
  return true;
}

bool ScriptRunner::needStarted(std::string& error) const {
  if (host_.engine().started()) return true;
  error = "the game is not started yet (use start first)";
  return false;
}

InputFrame ScriptRunner::nextInput() {
  InputFrame in;
  for (auto& [touch, q] : touchQueue_) {
    if (!q.empty()) {
      in.touches.push_back(q.front());
      q.pop_front();
    }
  }
  for (auto& [code, q] : keyQueue_) {
    if (!q.empty()) {
      in.keys.push_back(q.front());
      q.pop_front();
    }
  }
  return in;
}

void ScriptRunner::runFrames(int n) {
  for (int i = 0; i < n; ++i) host_.engine().frame(nextInput());
}

bool ScriptRunner::queueTap(double x, double y) {
  auto& q = touchQueue_[0];
  q.push_back(TouchEvent{0, TouchEvent::Kind::Press, x, y});
  q.push_back(TouchEvent{0, TouchEvent::Kind::Release, x, y});
  return true;
}

bool ScriptRunner::exec(const Words& w, const std::string& rest, std::string& error) {
  Engine& engine = host_.engine();
  const std::string& c = w[0];
  auto args = [&](std::size_t n) {
    if (w.size() == n + 1) return true;
    error = c + ": expected " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return false;
  };
  auto classArg = [&](const std::string& name) -> const ClassInfo* {
    const ClassInfo* cls = engine.classes().find(name);
    if (cls == nullptr) error = "unknown class " + name;
    return cls;
  };

  // ---- Set-up ----
  if (c == "clock") {
    if (w.size() == 3 && w[1][0] == '+') {
      long long n = 0;
      if (!toInt(w[1].substr(1), n)) return error = "clock: bad amount " + w[1], false;
      static const std::map<std::string, long long> kUnit{{"d", 86400}, {"h", 3600}, {"m", 60}, {"s", 1}};
      auto u = kUnit.find(w[2]);
      if (u == kUnit.end()) return error = "clock: unit must be d, h, m or s", false;
      host_.clock.advanceSeconds(n * u->second);
      return true;
    }
    DateTime t;
    if (w.size() != 3 || !parseDateTime(w[1] + " " + w[2], t)) {
      return error = "clock: expected YYYY-MM-DD HH:MM:SS or +N d|h|m|s", false;
    }
    host_.clock.set(t);
    return true;
  }
  if (c == "language") {
    if (!args(1)) return false;
    host_.device.language = w[1];
    return true;
  }
  if (c == "display") {
    long long wd = 0, ht = 0;
    if (!args(2) || !toInt(w[1], wd) || !toInt(w[2], ht) || wd <= 0 || ht <= 0) {
      return error = "display: expected W H in pixels", false;
    }
    host_.device.displayWidth = static_cast<int>(wd);
    host_.device.displayHeight = static_cast<int>(ht);
    return true;
  }
  if (c == "seed") {
    long long s = 0;
    if (!args(1) || !toInt(w[1], s)) return error = "seed: expected a whole number", false;
    host_.setSeed(static_cast<std::uint64_t>(s));
    return true;
  }
  if (c == "ini") {
    if (w.size() < 4) return error = "ini: expected SECTION KEY VALUE", false;
    std::string value = rest.substr(rest.find(w[3], w[1].size() + w[2].size() + 1));
    IniDocument doc = host_.store->load("config.ini");
    if (auto v = parseNumber(value)) {
      doc.setNumber(w[1], w[2], *v);
    } else {
      doc.setText(w[1], w[2], value);
    }
    if (!host_.store->save("config.ini", doc)) return error = "ini: could not write config.ini", false;
    return true;
  }
  if (c == "ads") {
    static const std::map<std::string, FakeAds::Mode> kModes{
        {"working", FakeAds::Mode::Working}, {"failing", FakeAds::Mode::Failing}, {"quiet", FakeAds::Mode::Quiet}};
    auto m = w.size() == 2 ? kModes.find(w[1]) : kModes.end();
    if (m == kModes.end()) return error = "ads: expected working, failing or quiet", false;
    host_.ads.setMode(m->second);
    return true;
  }
  if (c == "notifications") {
    if (w.size() != 2 || (w[1] != "failing" && w[1] != "working")) {
      return error = "notifications: expected failing or working", false;
    }
    host_.notifications->setFailing(w[1] == "failing");
    return true;
  }
  if (c == "start") {
    if (w.size() > 2) return error = "start: expected [SCENE]", false;
    if (engine.started()) return error = "start: the game is already started", false;
    const std::string first = w.size() == 2 ? w[1] : "";
    if (!first.empty() && engine.sceneIndex(first) < 0) return error = "unknown scene " + first, false;
    // What data-line wrote is read by a program made afresh.
    if (dataWritten_) {
      dataWritten_ = false;
      host_.restartProgram();
    }
    if (!host_.engine().start(first)) return error = "start: the game has no scenes", false;
    return true;
  }
  if (c == "restart-program") {
    if (!needStarted(error)) return false;
    touchQueue_.clear();
    keyQueue_.clear();
    host_.restartProgram();
    host_.engine().start();
    return true;
  }

  // ---- Driving ----
  if (c == "frames") {
    long long n = 0;
    if (!args(1) || !toInt(w[1], n) || n < 0) return error = "frames: expected a count", false;
    if (!needStarted(error)) return false;
    runFrames(static_cast<int>(n));
    return true;
  }
  if (c == "frame") {
    InputFrame input;
    if (!parseFrameEvents(w, 1, input, error)) return false;
    if (!needStarted(error)) return false;
    engine.frame(input);
    return true;
  }
  if (c == "until" || c == "until-gone") {
    long long n = 0;
    if (!args(2) || !toInt(w[2], n) || n < 0) return error = c + ": expected CLASS N", false;
    if (!needStarted(error)) return false;
    const ClassInfo* cls = classArg(w[1]);
    if (cls == nullptr) return false;
    bool wantGone = c == "until-gone";
    auto done = [&] { return host_.engine().all(*cls).empty() == wantGone; };
    for (long long i = 0; i < n && !done(); ++i) runFrames(1);
    if (!done()) {
      error = c + ": " + w[1] + (wantGone ? " still there" : " never appeared") + " after " + w[2] + " frames";
      return false;
    }
    return true;
  }
  if (c == "tap") {
    double x = 0, y = 0;
    if (!args(2) || !toNumber(w[1], x) || !toNumber(w[2], y)) return error = "tap: expected X Y", false;
    return queueTap(x, y);
  }
  if (c == "tap-object") {
    if (w.size() < 2 || w.size() > 3) return error = "tap-object: expected CLASS [I]", false;
    if (!needStarted(error)) return false;
    const ClassInfo* cls = classArg(w[1]);
    if (cls == nullptr) return false;
    long long index = 0;
    if (w.size() == 3 && (!toInt(w[2], index) || index < 0)) return error = "tap-object: bad index", false;
    auto list = engine.all(*cls);
    if (index >= static_cast<long long>(list.size())) {
      error = "tap-object: no active " + w[1] + (index > 0 ? " number " + w[2] : "");
      return false;
    }
    Instance* inst = list[static_cast<std::size_t>(index)];
    Box b = inst->mask();
    double cx = (b.left + b.right) / 2;
    double cy = (b.top + b.bottom) / 2;
    if (!inst->overlayTaps()) {
      cx = engine.overlayX(cx);
      cy = engine.overlayY(cy);
    }
    return queueTap(cx, cy);
  }
  if (c == "hold" || c == "move") {
    double x = 0, y = 0;
    if (!args(2) || !toNumber(w[1], x) || !toNumber(w[2], y)) return error = c + ": expected X Y", false;
    auto kind = c == "hold" ? TouchEvent::Kind::Press : TouchEvent::Kind::Move;
    touchQueue_[0].push_back(TouchEvent{0, kind, x, y});
    return true;
  }
  if (c == "touch") {
    long long n = 0;
    double x = 0, y = 0;
    if (!args(3) || !toInt(w[1], n) || n < 0 || !toNumber(w[2], x) || !toNumber(w[3], y)) {
      return error = "touch: expected N X Y", false;
    }
    auto& q = touchQueue_[static_cast<int>(n)];
    bool held = false;
    for (const auto& e : q) held = e.kind != TouchEvent::Kind::Release;
    if (q.empty()) held = engine.touch(static_cast<int>(n)).down;
    q.push_back(TouchEvent{static_cast<int>(n), held ? TouchEvent::Kind::Move : TouchEvent::Kind::Press, x, y});
    return true;
  }
  if (c == "lift") {
    long long n = 0;
    if (w.size() > 2 || (w.size() == 2 && (!toInt(w[1], n) || n < 0))) return error = "lift: expected [N]", false;
    auto& q = touchQueue_[static_cast<int>(n)];
    TouchState s = engine.touch(static_cast<int>(n));
    double x = s.x, y = s.y;
    if (!q.empty()) x = q.back().x, y = q.back().y;
    q.push_back(TouchEvent{static_cast<int>(n), TouchEvent::Kind::Release, x, y});
    return true;
  }
  if (c == "key" || c == "key-down" || c == "key-up") {
    long long code = 0;
    if (!args(1) || !toInt(w[1], code)) return error = c + ": expected a key code", false;
    auto& q = keyQueue_[static_cast<int>(code)];
    if (c != "key-up") q.push_back(KeyEvent{static_cast<int>(code), true});
    if (c != "key-down") q.push_back(KeyEvent{static_cast<int>(code), false});
    return true;
  }
  if (c == "goto") {
    if (!args(1)) return false;
    if (!needStarted(error)) return false;
    if (engine.sceneIndex(w[1]) < 0) return error = "unknown scene " + w[1], false;
    engine.gotoScene(w[1]);
    return true;
  }
  if (c == "ad-event") {
    ServiceEvent e;
    e.source = ServiceEvent::Source::Ads;
    for (std::size_t i = 1; i < w.size(); ++i) {
      auto eq = w[i].find('=');
      if (eq == std::string::npos || eq == 0) return error = "ad-event: expected key=value, got " + w[i], false;
      e.fields[w[i].substr(0, eq)] = w[i].substr(eq + 1);
    }
    if (e.fields.find("type") == e.fields.end()) return error = "ad-event: type=T is required", false;
    host_.ads.raise(std::move(e));
    return true;
  }
  if (c == "create") {
    double x = 0, y = 0;
    if (!args(3) || !toNumber(w[2], x) || !toNumber(w[3], y)) return error = "create: expected CLASS X Y", false;
    if (!needStarted(error)) return false;
    if (classArg(w[1]) == nullptr) return false;
    if (engine.create(w[1], x, y) == nullptr) return error = "create: " + w[1] + " cannot be created", false;
    return true;
  }
  if (c == "state") {
    if (w.size() < 2) return error = "state: expected FIELD VALUE", false;
    std::string value = w.size() > 2 ? rest.substr(rest.find(w[2], w[1].size())) : "";
    if (!host_.app().setStateField(w[1], value)) return error = "state: no field " + w[1] + " takes " + value, false;
    return true;
  }
  if (c == "dump") return dump(w, error);
  error = "unknown command " + c;
  return false;
}

bool ScriptRunner::dump(const Words& w, std::string& error) {
  if (w.size() < 2) return error = "dump: expected what to dump", false;
  Engine& engine = host_.engine();
  const std::string& what = w[1];
  if (what == "save") {
    IniDocument doc = host_.store->load("config.ini");
    for (const auto& e : doc.entries()) {
      out_ << e.section << '/' << e.key << '=' << e.value << '\n';
    }
    return true;
  }
  if (what == "state") {
    // One field per line.
    class PerLine : public FieldSink {
     public:
      explicit PerLine(std::ostream& o) : o_(o) {}
      void number(std::string_view n, double v) override { o_ << n << '=' << formatNumber(v) << '\n'; }
      void text(std::string_view n, std::string_view v) override { o_ << n << '=' << v << '\n'; }

     private:
      std::ostream& o_;
    } perLine(out_);
    host_.app().describeState(perLine);
    return true;
  }
  if (what == "notifications") {
    for (const auto& n : host_.notifications->pending()) {
      out_ << n.payload << " fire=" << formatDateTime(n.fire) << " title=\"" << n.title << "\" body=\"" << n.body
           << "\"\n";
    }
    return true;
  }
  if (what == "ads") {
    for (const auto& line : host_.ads.calls()) out_ << line << '\n';
    return true;
  }
  if (what == "sounds") {
    for (const auto& s : host_.audio.playing()) out_ << s.name << " loop=" << (s.loop ? 1 : 0) << '\n';
    return true;
  }
  if (what == "log") {
    for (const auto& line : host_.log->lines()) out_ << line << '\n';
    return true;
  }
  if (what == "highscores") {
    for (int r = 1; r <= host_.scores.size(); ++r) {
      out_ << r << ' ' << host_.scores.name(r) << ' ' << formatNumber(host_.scores.value(r)) << '\n';
    }
    return true;
  }
  if (!needStarted(error)) return false;
  if (what == "scene") {
    dumpScene(engine, out_);
    return true;
  }
  if (what == "view") {
    out_ << "view " << formatNumber(engine.viewX()) << ' ' << formatNumber(engine.viewY()) << '\n';
    return true;
  }
  if (what == "layers") {
    for (const Layer& l : engine.layers()) out_ << "layer " << l.name << " hspeed=" << formatNumber(l.hspeed) << '\n';
    return true;
  }
  if (what == "keys") {
    for (const VirtualKey& k : engine.virtualKeys()) {
      out_ << "key " << k.code << ' ' << formatNumber(k.area.left) << ' ' << formatNumber(k.area.top) << ' '
           << formatNumber(k.area.right - k.area.left) << ' ' << formatNumber(k.area.bottom - k.area.top) << '\n';
    }
    return true;
  }
  if (what == "count") {
    if (w.size() != 3) return error = "dump count: expected CLASS", false;
    const ClassInfo* cls = engine.classes().find(w[2]);
    if (cls == nullptr) return error = "unknown class " + w[2], false;
    out_ << "count " << w[2] << ' ' << engine.all(*cls).size() << '\n';
    return true;
  }
  if (what == "instances") {
    const ClassInfo* cls = nullptr;
    if (w.size() == 3) {
      cls = engine.classes().find(w[2]);
      if (cls == nullptr) return error = "unknown class " + w[2], false;
    }
    dumpInstances(engine, out_, cls);
    return true;
  }
  if (what == "texts" || what == "images") {
    const DrawList& d = engine.drawList();
    bool texts = what == "texts";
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
  error = "dump: unknown " + what;
  return false;
}

}  // namespace rt
