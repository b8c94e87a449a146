// The commands of the automation language that set a run up and drive it,
// one small function each, and the table that names them (docs/automation.md
// has the language). The `dump` commands are in script_dumps.cpp.

#include <cmath>
#include <map>
#include <string_view>

#include "runtime/backend/headless/script.hpp"
#include "runtime/number_text.hpp"
#include "runtime/script_words.hpp"

namespace rt {

namespace {

// The years the clock may be moved within: the save file's dates read back
// as four-digit years.
constexpr int kFirstClockYear = 1;
constexpr int kLastClockYear = 9999;
// Longer than the whole of those years, short enough that no unit overflows.
constexpr long long kLongestClockMove = 400LL * 1000 * 1000 * 1000;
// Seeds a recorded play writes back: whole numbers a double holds exactly.
constexpr long long kLargestSeed = 1LL << 53;
constexpr long long kLargestDisplay = 100000;

}  // namespace

// The words include the command itself, so n arguments make n + 1 words: a bare `goto` has one
// word and gets "goto: expected 1 argument". Commands that test this together with their values
// overwrite the message with their own.
bool ScriptRunner::Call::args(std::size_t n) const {
  if (w.size() == n + 1) return true;
  error = w[0] + ": expected " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
  return false;
}

// The error member is a reference to the caller's string, so a const Call can still write it.
bool ScriptRunner::Call::fail(std::string message) const {
  error = std::move(message);
  return false;
}

// Needs at least one word, which line() makes sure of by skipping blank lines. Some names share a
// method (until and until-gone, hold and move, the three key commands), and that method tells them
// apart by w[0], so a new alias needs a branch there.
bool ScriptRunner::exec(const Words& w, const std::string& rest, std::string& error) {
  static const std::map<std::string_view, Command> kCommands{
      // Set-up.
      {"clock", &ScriptRunner::clock},
      {"language", &ScriptRunner::language},
      {"display", &ScriptRunner::display},
      {"seed", &ScriptRunner::seed},
      {"ini", &ScriptRunner::ini},
      {"ads", &ScriptRunner::ads},
      {"notifications", &ScriptRunner::notifications},
      {"http", &ScriptRunner::http},
      {"start", &ScriptRunner::start},
      {"restart-program", &ScriptRunner::restartProgram},
      // Driving.
      {"frames", &ScriptRunner::frames},
      {"frame", &ScriptRunner::frame},
      {"until", &ScriptRunner::until},
      {"until-gone", &ScriptRunner::until},
      {"tap", &ScriptRunner::tap},
      {"tap-object", &ScriptRunner::tapObject},
      {"hold", &ScriptRunner::holdOrMove},
      {"move", &ScriptRunner::holdOrMove},
      {"touch", &ScriptRunner::touch},
      {"lift", &ScriptRunner::lift},
      {"key", &ScriptRunner::key},
      {"key-down", &ScriptRunner::key},
      {"key-up", &ScriptRunner::key},
      {"pad", &ScriptRunner::pad},
      {"goto", &ScriptRunner::goTo},
      {"ad-event", &ScriptRunner::adEvent},
      {"create", &ScriptRunner::create},
      {"state", &ScriptRunner::state},
      {"screenshot", &ScriptRunner::screenshot},
      // Reading.
      {"dump", &ScriptRunner::dump},
  };
  const auto command = kCommands.find(w[0]);
  if (command == kCommands.end()) {
    error = "unknown command " + w[0];
    return false;
  }
  return (this->*command->second)(Call{w, rest, error});
}

const ClassInfo* ScriptRunner::classArg(const Call& call, const std::string& name) const {
  const ClassInfo* cls = host_.engine().classes().find(name);
  if (cls == nullptr) call.error = "unknown class " + name;
  return cls;
}

// ---- Set-up -----------------------------------------------------------------

bool ScriptRunner::clock(const Call& call) {
  const Words& w = call.w;
  // `clock +2 d` has three words and moves the clock by 2 * 86400 = 172800 seconds. A `+2` without
  // its unit fails this test and ends at the format error below.
  if (w.size() == 3 && w[1][0] == '+') {
    static const std::map<std::string, long long> kUnit{{"d", 86400}, {"h", 3600}, {"m", 60}, {"s", 1}};
    auto u = kUnit.find(w[2]);
    if (u == kUnit.end()) return call.fail("clock: unit must be d, h, m or s");
    // The clock stays within the years the game writes and reads back.
    const long long most = kLongestClockMove / u->second;
    long long n = 0;
    // The bound is divided by the unit, so the product below cannot overflow: for days it is
    // 400000000000 / 86400, which is 4629629.
    if (!toInt(w[1].substr(1), n, -most, most)) return call.fail("clock: bad amount " + w[1]);
    const DateTime moved = addSeconds(host_.clock.now(), n * u->second);
    // The moved date is checked before it is set, so a refused move leaves the clock where it was.
    if (moved.year < kFirstClockYear || moved.year > kLastClockYear) {
      return call.fail("clock: " + w[1] + " " + w[2] + " leaves the years " +
                       std::to_string(kFirstClockYear) + " to " + std::to_string(kLastClockYear));
    }
    host_.clock.set(moved);
    return true;
  }
  DateTime t;
  if (w.size() != 3 || !parseDateTime(w[1] + " " + w[2], t)) {
    return call.fail("clock: expected YYYY-MM-DD HH:MM:SS or +N d|h|m|s");
  }
  host_.clock.set(t);
  return true;
}

bool ScriptRunner::language(const Call& call) {
  if (!call.args(1)) return false;
  host_.device.language = call.w[1];
  return true;
}

bool ScriptRunner::display(const Call& call) {
  long long wd = 0, ht = 0;
  // The argument count is tested first, because the words read after it may not exist.
  if (!call.args(2) || !toInt(call.w[1], wd, 1, kLargestDisplay) ||
      !toInt(call.w[2], ht, 1, kLargestDisplay)) {
    return call.fail("display: expected W H in pixels (1 to " + std::to_string(kLargestDisplay) + ")");
  }
  host_.device.displayWidth = static_cast<int>(wd);
  host_.device.displayHeight = static_cast<int>(ht);
  return true;
}

bool ScriptRunner::seed(const Call& call) {
  long long s = 0;
  if (!call.args(1) || !toInt(call.w[1], s, 0, kLargestSeed)) {
    return call.fail("seed: expected a whole number from 0 to " + std::to_string(kLargestSeed));
  }
  host_.setSeed(static_cast<std::uint64_t>(s));
  return true;
}

// NOLINTNEXTLINE(readability-make-member-function-const): every command has the one type
bool ScriptRunner::ini(const Call& call) {
  const Words& w = call.w;
  if (w.size() < 4) return call.fail("ini: expected SECTION KEY VALUE");
  // The value is cut from the raw text so that blanks inside it are kept. The search starts beyond
  // the section and the key, or a value that repeats one of them would be found too early: in `a b
  // a` it starts at 1 + 1 + 1 = 3 and finds the last `a` at 4, not the first at 0.
  std::string value = call.rest.substr(call.rest.find(w[3], w[1].size() + w[2].size() + 1));
  // The game's own kind of session: a file it cannot read is not written over.
  IniFile file(*host_.store, "config.ini");
  if (!file.readable()) return call.fail("ini: cannot read config.ini, so it is not written");
  if (auto v = parseNumber(value)) {
    file.writeReal(w[1], w[2], *v);
  } else {
    file.writeString(w[1], w[2], value);
  }
  if (!file.close()) return call.fail("ini: could not write config.ini");
  return true;
}

bool ScriptRunner::ads(const Call& call) {
  static const std::map<std::string, FakeAds::Mode> kModes{{"working", FakeAds::Mode::Working},
                                                           {"failing", FakeAds::Mode::Failing},
                                                           {"quiet", FakeAds::Mode::Quiet}};
  // A wrong number of arguments is treated as an unknown mode, so one test covers both.
  auto m = call.w.size() == 2 ? kModes.find(call.w[1]) : kModes.end();
  if (m == kModes.end()) return call.fail("ads: expected working, failing or quiet");
  host_.ads.setMode(m->second);
  return true;
}

// NOLINTNEXTLINE(readability-make-member-function-const): every command has the one type
bool ScriptRunner::notifications(const Call& call) {
  if (call.w.size() != 2 || (call.w[1] != "failing" && call.w[1] != "working")) {
    return call.fail("notifications: expected failing or working");
  }
  host_.notifications->setFailing(call.w[1] == "failing");
  return true;
}

// The network a script sees: nothing answers (offline, as without this
// command), or `http answer PATH STATUS BODY` answers every request for PATH
// (its query left aside) with STATUS and the rest of the line as its body.
bool ScriptRunner::http(const Call& call) {
  const Words& w = call.w;
  constexpr int kLowest = 100, kHighest = 599;
  if (w.size() == 2 && w[1] == "offline") {
    // Dropping the map forgets the answers given so far; the next `http answer` starts an empty
    // map and sets a new handler.
    httpAnswers_.reset();
    host_.http->setHandler({});
    return true;
  }
  if (w.size() < 5 || w[1] != "answer")
    return call.fail("http: expected offline, or answer PATH STATUS BODY");
  const std::optional<double> status = parseNumber(w[3]);
  // The comparison with floor refuses fractions such as 404.5, so the cast to int below loses
  // nothing.
  if (!status || *status != std::floor(*status) || *status < kLowest || *status > kHighest)
    return call.fail("http: " + w[3] + " is not a status");
  // The handler is set once and shares the map, so later `http answer` lines only edit the map and
  // take effect at once. It holds its own shared pointer, which keeps the map alive for as long as
  // the handler is.
  if (!httpAnswers_) {
    httpAnswers_ = std::make_shared<std::map<std::string, HttpAnswer>>();
    host_.http->setHandler([answers = httpAnswers_](const HttpRequest& r) {
      // A path of `/a?b=1` is looked up as `/a`. Without a query, find gives npos and substr keeps
      // the whole path. A path that has no entry gets a default HttpAnswer.
      const auto a = answers->find(r.path.substr(0, r.path.find('?')));
      return a == answers->end() ? HttpAnswer{} : a->second;
    });
  }
  // Answering the same path again replaces its earlier answer.
  HttpAnswer& a = (*httpAnswers_)[w[2]];
  a.status = static_cast<int>(*status);
  // The search starts after the three words before the body and the two blanks between them. In
  // `answer /a 200 200` that is 6 + 2 + 3 + 2 = 13, so the body is found at 14 and not taken for
  // the status at 10.
  a.body = call.rest.substr(call.rest.find(w[4], w[1].size() + w[2].size() + w[3].size() + 2));
  return true;
}

bool ScriptRunner::start(const Call& call) {
  Engine& engine = host_.engine();
  if (call.w.size() > 2) return call.fail("start: expected [SCENE]");
  if (engine.started()) return call.fail("start: the game is already started");
  const std::string first = call.w.size() == 2 ? call.w[1] : "";
  // The scene is checked before any restart, so a misspelt name changes nothing.
  if (!first.empty() && engine.sceneIndex(first) < 0) return call.fail("unknown scene " + first);
  // What data-line wrote is read by a program made afresh.
  if (dataWritten_) {
    dataWritten_ = false;
    host_.restartProgram();
  }
  // The engine is fetched from the host again because restartProgram destroys the one that the
  // local reference names.
  if (!host_.engine().start(first)) return call.fail("start: the game has no scenes");
  return true;
}

bool ScriptRunner::restartProgram(const Call& call) {
  if (!needStarted(call.error)) return false;
  // Events still queued were meant for the program that is ending. The held pad, the http answers
  // and the frame budget are not reset and carry over.
  touchQueue_.clear();
  keyQueue_.clear();
  host_.restartProgram();
  host_.engine().start();
  return true;
}

// ---- Driving ----------------------------------------------------------------

bool ScriptRunner::frames(const Call& call) {
  long long n = 0;
  if (!call.args(1) || !toInt(call.w[1], n, 0, kLargestScriptInt)) {
    return call.fail("frames: expected a count from 0 to " + std::to_string(kLargestScriptInt));
  }
  // The budget is charged for the whole count before a frame runs, so a command over the limit
  // runs none. The started test comes first, so a command refused by it costs nothing.
  if (!needStarted(call.error) || !spendFrames(n, call.error)) return false;
  runFrames(static_cast<int>(n));
  return true;
}

// The input comes from this line alone. Queued touches and keys are not taken and the held pad is
// not added; they wait for the next frames run through runFrames.
bool ScriptRunner::frame(const Call& call) {
  InputFrame input;
  if (!parseFrameEvents(call.w, 1, input, call.error)) return false;
  if (!needStarted(call.error) || !spendFrames(1, call.error)) return false;
  host_.engine().frame(input);
  return true;
}

// `until CLASS N` and `until-gone CLASS N`.
bool ScriptRunner::until(const Call& call) {
  const Words& w = call.w;
  long long n = 0;
  if (!call.args(2) || !toInt(w[2], n, 0, kLargestScriptInt)) return call.fail(w[0] + ": expected CLASS N");
  // All n frames are charged even if the wait ends early: `until CLASS 100` met after 3 frames
  // still costs 100.
  if (!needStarted(call.error) || !spendFrames(n, call.error)) return false;
  const ClassInfo* cls = classArg(call, w[1]);
  if (cls == nullptr) return false;
  const bool wantGone = w[0] == "until-gone";
  // For `until` this holds once the list is not empty, for `until-gone` once it is.
  auto done = [&] { return host_.engine().all(*cls).empty() == wantGone; };
  // The condition is tested before each frame, so a wait already met runs none, and a count of 0
  // simply checks the present state.
  for (long long i = 0; i < n && !done(); ++i) runFrames(1);
  if (!done()) {
    return call.fail(w[0] + ": " + w[1] + (wantGone ? " still there" : " never appeared") + " after " + w[2] +
                     " frames");
  }
  return true;
}

// Only queues the press and the release. Each frame takes one event of a touch, so the whole tap
// needs two frames run after it.
bool ScriptRunner::tap(const Call& call) {
  double x = 0, y = 0;
  if (!call.args(2) || !toCoordinate(call.w[1], x) || !toCoordinate(call.w[2], y))
    return call.fail("tap: expected X Y");
  return queueTap(x, y);
}

bool ScriptRunner::tapObject(const Call& call) {
  const Words& w = call.w;
  Engine& engine = host_.engine();
  if (w.size() < 2 || w.size() > 3) return call.fail("tap-object: expected CLASS [I]");
  if (!needStarted(call.error)) return false;
  const ClassInfo* cls = classArg(call, w[1]);
  if (cls == nullptr) return false;
  long long index = 0;
  if (w.size() == 3 && !toInt(w[2], index, 0, kLargestScriptInt)) return call.fail("tap-object: bad index");
  auto list = engine.all(*cls);
  // The index counts from 0 in the order of the engine's list, and the error names it only when it
  // is above 0.
  if (index >= static_cast<long long>(list.size())) {
    return call.fail("tap-object: no active " + w[1] + (index > 0 ? " number " + w[2] : ""));
  }
  Instance* inst = list[static_cast<std::size_t>(index)];
  // Aims at the middle of the mask, so edges at 10 and 30 give 20. The point is fixed when this
  // line runs; an instance that moves before the queued tap is taken may no longer be under it.
  Box b = inst->mask();
  double cx = (b.left + b.right) / 2;
  double cy = (b.top + b.bottom) / 2;
  // Taps are queued in overlay coordinates. An instance that takes overlay taps has its mask in
  // them already; for others the centre is converted.
  if (!inst->overlayTaps()) {
    cx = engine.overlayX(cx);
    cy = engine.overlayY(cy);
  }
  return queueTap(cx, cy);
}

// `hold X Y` presses touch 0, `move X Y` moves it.
bool ScriptRunner::holdOrMove(const Call& call) {
  double x = 0, y = 0;
  if (!call.args(2) || !toCoordinate(call.w[1], x) || !toCoordinate(call.w[2], y)) {
    return call.fail(call.w[0] + ": expected X Y");
  }
  const auto kind = call.w[0] == "hold" ? TouchEvent::Kind::Press : TouchEvent::Kind::Move;
  // Shares the queue of touch 0 with `tap`, so the events of both keep the order of their lines.
  touchQueue_[0].push_back(TouchEvent{0, kind, x, y});
  return true;
}

bool ScriptRunner::touch(const Call& call) {
  long long n = 0;
  double x = 0, y = 0;
  if (!call.args(3) || !toInt(call.w[1], n, 0, kLargestScriptInt) || !toCoordinate(call.w[2], x) ||
      !toCoordinate(call.w[3], y)) {
    return call.fail("touch: expected N X Y");
  }
  auto& q = touchQueue_[static_cast<int>(n)];
  bool held = false;
  // The last queued event decides, as it tells how the touch will stand once the queue is used up.
  // Two `touch 1` lines in a row thus queue a press and then a move, while one that follows a
  // queued `lift 1` is a press again.
  for (const auto& e : q) held = e.kind != TouchEvent::Kind::Release;
  // With nothing queued, the engine's present state tells whether the finger is down.
  if (q.empty()) held = host_.engine().touch(static_cast<int>(n)).down;
  q.push_back(TouchEvent{static_cast<int>(n), held ? TouchEvent::Kind::Move : TouchEvent::Kind::Press, x, y});
  return true;
}

bool ScriptRunner::lift(const Call& call) {
  const Words& w = call.w;
  long long n = 0;
  if (w.size() > 2 || (w.size() == 2 && !toInt(w[1], n, 0, kLargestScriptInt)))
    return call.fail("lift: expected [N]");
  auto& q = touchQueue_[static_cast<int>(n)];
  const TouchState s = host_.engine().touch(static_cast<int>(n));
  double x = s.x, y = s.y;
  // The finger lifts where its last queued event leaves it, or at the engine's last known position
  // when none is queued. Both assignments belong to the if.
  if (!q.empty()) x = q.back().x, y = q.back().y;
  q.push_back(TouchEvent{static_cast<int>(n), TouchEvent::Kind::Release, x, y});
  return true;
}

// `pad X Y`: a game controller's stick held at X, Y (each -1 to 1) from
// the next frame on; `pad 0 0` lets it go.
bool ScriptRunner::pad(const Call& call) {
  double x = 0, y = 0;
  if (!call.args(2) || !toCoordinate(call.w[1], x) || !toCoordinate(call.w[2], y) || std::abs(x) > 1 ||
      std::abs(y) > 1) {
    return call.fail("pad: expected X Y, each from -1 to 1");
  }
  // Kept rather than queued: nextInput copies it into every frame it builds.
  pad_ = PadState{x, y};
  return true;
}

// `key CODE` presses and releases, `key-down` and `key-up` one of the two.
bool ScriptRunner::key(const Call& call) {
  const std::string& c = call.w[0];
  long long code = 0;
  if (!call.args(1) || !toInt(call.w[1], code, 0, kLargestScriptInt))
    return call.fail(c + ": expected a key code");
  // Each code has its own queue, so keys named on successive lines can go down in the same frame,
  // while the press and release of one key take two.
  auto& q = keyQueue_[static_cast<int>(code)];
  if (c != "key-up") q.push_back(KeyEvent{static_cast<int>(code), true});
  if (c != "key-down") q.push_back(KeyEvent{static_cast<int>(code), false});
  return true;
}

bool ScriptRunner::goTo(const Call& call) {
  if (!call.args(1)) return false;
  if (!needStarted(call.error)) return false;
  Engine& engine = host_.engine();
  if (engine.sceneIndex(call.w[1]) < 0) return call.fail("unknown scene " + call.w[1]);
  engine.gotoScene(call.w[1]);
  return true;
}

bool ScriptRunner::adEvent(const Call& call) {
  ServiceEvent e;
  e.source = ServiceEvent::Source::Ads;
  for (std::size_t i = 1; i < call.w.size(); ++i) {
    const std::string& word = call.w[i];
    // Only the first `=` splits the word, so `a=b=c` gives the field a the value `b=c`. An empty
    // value is accepted, an empty key is not, and a repeated key keeps its last value.
    auto eq = word.find('=');
    if (eq == std::string::npos || eq == 0) return call.fail("ad-event: expected key=value, got " + word);
    e.fields[word.substr(0, eq)] = word.substr(eq + 1);
  }
  if (!e.fields.contains("type")) return call.fail("ad-event: type=T is required");
  host_.ads.raise(std::move(e));
  return true;
}

bool ScriptRunner::create(const Call& call) {
  const Words& w = call.w;
  double x = 0, y = 0;
  if (!call.args(3) || !toCoordinate(w[2], x) || !toCoordinate(w[3], y))
    return call.fail("create: expected CLASS X Y");
  if (!needStarted(call.error)) return false;
  // Looked up first so that an unknown class gets its own message, apart from a known one that the
  // engine declines to create.
  if (classArg(call, w[1]) == nullptr) return false;
  if (host_.engine().create(w[1], x, y) == nullptr)
    return call.fail("create: " + w[1] + " cannot be created");
  return true;
}

bool ScriptRunner::state(const Call& call) {
  const Words& w = call.w;
  if (w.size() < 2) return call.fail("state: expected FIELD VALUE");
  // The search starts after the field name, so in `lives i` the value is found at 6 and not inside
  // the name at 1. With no value given, the app is handed an empty one.
  const std::string value = w.size() > 2 ? call.rest.substr(call.rest.find(w[2], w[1].size())) : "";
  if (!host_.app().setStateField(w[1], value))
    return call.fail("state: no field " + w[1] + " takes " + value);
  return true;
}

// The picture of the frames run so far; the file name is the rest of the
// line (spaces inside it kept, those before a comment not).
bool ScriptRunner::screenshot(const Call& call) {
  // For a blank rest, find_last_not_of gives npos and adding 1 wraps it to 0, so the name is empty
  // and refused below. For `a b.png ` it gives 6, and the first 7 characters are kept.
  const std::string file = call.rest.substr(0, call.rest.find_last_not_of(" \t") + 1);
  if (file.empty()) return call.fail("screenshot: expected FILE");
  if (!needStarted(call.error)) return false;
  if (!screenshot_) return call.fail("screenshot: this program was built without the desktop renderer");
  std::string why;
  if (!screenshot_(host_, file, why)) return call.fail("screenshot: cannot save " + file + ": " + why);
  return true;
}

}  // namespace rt
