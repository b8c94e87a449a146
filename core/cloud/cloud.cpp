/*
 * Runs the device's side of the online service by request ids. A request is sent and its id kept,
 * and the answer arrives through a later frame(), which offers it to the player's waiting
 * requests, then to the scenes' requests, and hands what is left to the sync. Joining and claiming
 * both end in adopt(), which stores the new account and restarts the sync with it. Sync and Cloud
 * share one account object, so a new token takes effect in both at once.
 */
#include "core/cloud/cloud.hpp"

#include <cctype>

#include "runtime/engine.hpp"
#include "runtime/services/json.hpp"

namespace nevoria::cloud {

namespace {

constexpr int kTooManyRequests = 429;

// What an answer that did not do what was asked tells the player: no
// answer at all (or the service busy) is "offline", anything else "refused".
Cloud::Ask failure(const rt::HttpAnswer& a) {
  // A 503 or a 429 gives Offline, a 404 gives Refused. A 200 whose body could not be used also
  // lands here and counts as Refused.
  const bool unanswered =
      a.status == rt::HttpAnswer::kNoAnswer || a.status >= 500 || a.status == kTooManyRequests;
  return unanswered ? Cloud::Ask::Offline : Cloud::Ask::Refused;
}

rt::HttpRequest post(const std::string& path, std::string body = {}) {
  rt::HttpRequest r;
  r.method = "POST";
  r.path = path;
  // Without a body no Content-Type is sent either, as for /v1/players and /v1/link.
  if (!body.empty()) {
    r.headers.emplace_back("Content-Type", "application/json");
    r.body = std::move(body);
  }
  return r;
}

// An account's player and token as the service gives them: a token of
// anything but plain letters and digits is not taken (it goes into a header).
bool readAccount(const rt::HttpAnswer& a, std::string& player, std::string& token) {
  // The two outputs are written after all checks have passed, so a refused answer leaves them as
  // they were.
  const auto json = rt::JsonValue::parse(a.body);
  if (!json) return false;
  const auto p = json->id("player");
  const auto t = json->text("token");
  if (!p || !t || t->empty()) return false;
  for (char c : *t) {
    // The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be.
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  }
  player = *p;
  token = *t;
  return true;
}

}  // namespace

// sync_ keeps a reference to account_, which is still empty here; started() fills it in place.
Cloud::Cloud(GameState& state, SaveFile& save, rt::Engine& engine)
    : engine_(engine), sync_(state, save, engine, account_) {}

// The account must be loaded before sync_.begin(), which turns the sync off when it finds no
// token.
void Cloud::started() {
  begun_ = true;
  account_ = CloudAccount::load(engine_.store());
  sync_.begin();
}

void Cloud::frame() {
  if (silent_) return;
  if (!begun_) started();
  const std::int64_t now = engine_.frameNumber();
  for (rt::HttpAnswer& a : engine_.http().takeAnswers()) {
    if (!route(a)) sync_.answer(a, now);
  }
  // Answers nobody picked up (their scene has gone) are let go.
  for (auto it = answers_.begin(); it != answers_.end();) {
    // The age counts from the frame the answer came in, not from when its request was sent.
    it = now - it->second.frame > kKeepAnswerFrames ? answers_.erase(it) : std::next(it);
  }
  sync_.frame(now);
}

bool Cloud::route(const rt::HttpAnswer& a) {
  if (join_.ask == Ask::Waiting && a.id == join_.id) {
    joined(a, join_);
    return true;
  }
  if (claim_.ask == Ask::Waiting && a.id == claim_.id) {
    joined(a, claim_);
    return true;
  }
  if (link_.ask == Ask::Waiting && a.id == link_.id) {
    linked(a);
    return true;
  }
  auto it = asked_.find(a.id);
  if (it == asked_.end()) return false;
  asked_.erase(it);
  answers_[a.id] = Kept{a, engine_.frameNumber()};
  return true;
}

void Cloud::turnOn() {
  if (silent_ || on() || join_.ask == Ask::Waiting) return;
  join_ = {engine_.http().send(post("/v1/players")), Ask::Waiting};
}

void Cloud::joined(const rt::HttpAnswer& a, Pending& p) {
  std::string player, token;
  if (!a.ok() || !readAccount(a, player, token)) {
    p.ask = failure(a);
    return;
  }
  // adopt() clears the revision seen, since it belonged to the former account, and its new pull
  // replaces the id the sync was waiting for.
  p.ask = Ask::Done;
  adopt(player, token);
}

void Cloud::adopt(const std::string& player, const std::string& token) {
  account_.player = player;
  account_.token = token;
  account_.seen.clear();
  account_.keep(engine_.store());
  engine_.log().line("cloud save: on");
  sync_.begin();
}

void Cloud::askLinkCode() {
  if (silent_ || !on() || link_.ask == Ask::Waiting) return;
  code_.clear();
  link_ = {send(post("/v1/link")), Ask::Waiting};
  // send() files the id as a scene's, but route() matches this answer through link_ first, so the
  // entry would stay in asked_ for good.
  asked_.erase(link_.id);
}

void Cloud::linked(const rt::HttpAnswer& a) {
  const auto json = a.ok() ? rt::JsonValue::parse(a.body) : std::nullopt;
  const auto code = json ? json->id("code") : std::nullopt;
  if (!code || code->empty() || code->size() > kCodeDigits) {
    link_.ask = failure(a);
    return;
  }
  code_ = *code;
  link_.ask = Ask::Done;
}

void Cloud::claim(const std::string& code) {
  if (silent_ || claim_.ask == Ask::Waiting) return;
  std::string digits;
  for (char c : code) {
    // Separators are dropped, so "1234-5678" is sent as 12345678; the length is not checked here.
    if (c >= '0' && c <= '9') digits += c;
  }
  claim_ = {engine_.http().send(post("/v1/link/claim", "{\"code\":" + rt::jsonQuote(digits) + "}")),
            Ask::Waiting};
}

int Cloud::send(rt::HttpRequest request) {
  if (on()) request.headers.emplace_back("Authorization", "Bearer " + account_.token);
  const int id = engine_.http().send(std::move(request));
  asked_[id] = engine_.frameNumber();
  return id;
}

// An answer can be taken once. Nothing comes back both while the request is in flight and after
// its answer was dropped.
std::optional<rt::HttpAnswer> Cloud::take(int id) {
  auto it = answers_.find(id);
  if (it == answers_.end()) return std::nullopt;
  rt::HttpAnswer a = std::move(it->second.answer);
  answers_.erase(it);
  return a;
}

}  // namespace nevoria::cloud
