/*
 * Keeps the save in step through a small state machine with one awaited request at a time. begin()
 * pulls the cloud's copy, pulled() merges it and pushes if the cloud lacks something, and pushed()
 * settles to Idle or pulls again on a conflict. Failures go to Waiting, from which frame() repeats
 * the step named by retryPhase_. frame() also spots a changed revision and sends it once it has
 * been quiet for a while. The revision last seen is stored with the account, so the condition on a
 * push outlives a restart.
 */
#include "core/cloud/cloud_sync.hpp"

#include <algorithm>

#include "core/cloud/cloud_account.hpp"
#include "core/cloud/save_merge.hpp"
#include "core/game_state.hpp"
#include "core/save_file.hpp"
#include "runtime/engine.hpp"
#include "runtime/number_text.hpp"
#include "runtime/services/ini.hpp"

namespace nevoria::cloud {

namespace {

constexpr int kOk = 200;
constexpr int kCreated = 201;
constexpr int kBadRequest = 400;
constexpr int kUnauthorised = 401;
constexpr int kNotFound = 404;
constexpr int kBehind = 409;  // the cloud holds a newer revision than the one sent
constexpr int kConflict = 412;
constexpr int kTooLarge = 413;
constexpr const char* kSavePath = "/v1/save";

// An ETag without its quotes ("12" for "\"12\"").
std::string bareTag(std::string tag) {
  if (tag.rfind("W/", 0) == 0) tag.erase(0, 2);
  if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
  return tag;
}

}  // namespace

rt::HttpRequest CloudSync::request(const std::string& method) const {
  rt::HttpRequest r;
  r.method = method;
  r.path = kSavePath;
  r.headers.emplace_back("Authorization", "Bearer " + account_.token);
  return r;
}

void CloudSync::begin() {
  conflicts_ = 0;
  retryWait_ = kFirstRetryFrames;
  // The revision at hand is not a new change: the pull that follows compares the save on disk
  // anyway.
  watched_ = state_.VERSION;
  if (!account_.on()) {
    phase_ = Phase::Off;
    return;
  }
  pull();
}

void CloudSync::pull() {
  phase_ = Phase::Pulling;
  inFlight_ = engine_.http().send(request("GET"));
}

void CloudSync::push(const std::string& text) {
  rt::HttpRequest r = request("PUT");
  // With no revision seen, the push may only create a save; otherwise it may only replace the
  // revision named. Either way a copy this device has not merged is not overwritten.
  if (account_.seen.empty()) {
    r.headers.emplace_back("If-None-Match", "*");
  } else {
    r.headers.emplace_back("If-Match", "\"" + account_.seen + "\"");
  }
  r.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
  r.body = text;
  // Taken from the text, not the state, because the game may raise its revision while the request
  // is under way.
  sending_ = saveRevision(text).value_or(0);
  phase_ = Phase::Pushing;
  inFlight_ = engine_.http().send(std::move(r));
}

// Reads the file rather than the game state; on failure the caller's text is left alone.
bool CloudSync::localText(std::string& text) const {
  const rt::IniRead read = engine_.store().read(SaveFile::kFileName);
  if (read.status != rt::IniRead::Status::Read) return false;
  text = read.content;
  return true;
}

void CloudSync::frame(std::int64_t now) {
  if (phase_ == Phase::Off) return;
  if (state_.VERSION != watched_) {
    watched_ = state_.VERSION;
    // Each further change moves the time on, so a burst of changes goes out as one push. A change
    // during a pull or push is noted too and waits for Idle.
    if (state_.VERSION != synced_) pushAt_ = now + kPushDelayFrames;
  }
  if (phase_ == Phase::Waiting && now >= retryAt_) {
    if (retryPhase_ == Phase::Pulling) {
      pull();
      return;
    }
    // A failed push is due at once: the phase turns Idle and the code below sends it in this same
    // frame, with the text as it is on disk now.
    pushAt_ = now;
    phase_ = Phase::Idle;
  }
  if (phase_ != Phase::Idle || pushAt_ < 0 || now < pushAt_) return;
  pushAt_ = -1;
  // A revision already synced needs no push, unless an earlier push failed and is still owed.
  if (state_.VERSION == synced_ && retryPhase_ != Phase::Pushing) return;
  std::string text;
  if (!localText(text)) {
    // A save this device cannot read is never sent; try again later.
    retryPhase_ = Phase::Pushing;
    failed(now, 0);
    return;
  }
  push(text);
}

bool CloudSync::answer(const rt::HttpAnswer& a, std::int64_t now) {
  if (inFlight_ == 0 || a.id != inFlight_) return false;
  // Cleared before the answer is handled, because pulled() and pushed() may send a new request and
  // store its id here.
  inFlight_ = 0;
  if (a.status == kUnauthorised) {
    engine_.log().line("cloud save: the service does not know this device's account; the cloud save stops");
    // Off lasts until begin() runs again; the account itself is not erased.
    phase_ = Phase::Off;
    return true;
  }
  if (phase_ == Phase::Pulling) {
    pulled(a, now);
  } else if (phase_ == Phase::Pushing) {
    pushed(a, now);
  }
  return true;
}

void CloudSync::pulled(const rt::HttpAnswer& a, std::int64_t now) {
  retryPhase_ = Phase::Pulling;
  if (a.status == kNotFound) {
    // Forgetting the revision first makes the push below ask to create the save instead of
    // replacing one that is gone.
    keepSeen("");
    std::string text;
    if (localText(text)) {
      push(text);
    } else {
      failed(now, 0);
    }
    return;
  }
  if (a.status != kOk) {
    failed(now, a.retryAfter);
    return;
  }
  std::string local;
  if (!localText(local)) {
    failed(now, 0);
    return;
  }
  const MergedSave merged = mergeSaves(local, a.body);
  std::string tag = bareTag(a.etag);
  // Without an ETag the revision written in the body stands in for it.
  if (tag.empty()) tag = rt::formatNumber(saveRevision(a.body).value_or(0));
  // Must come before the push below, whose If-Match has to name the copy just merged.
  keepSeen(tag);
  if (merged.remoteUnreadable) {
    engine_.log().line(
        "cloud save: the cloud's copy is not a save the game can read; this device's copy is kept");
  }
  if (merged.changesLocal) applyLocally(merged.text);
  retryWait_ = kFirstRetryFrames;
  // conflicts_ is not reset on this path, so conflicts keep adding up over rounds of pull, merge
  // and push.
  if (merged.changesRemote) {
    push(merged.text);
    return;
  }
  synced_ = merged.version;
  conflicts_ = 0;
  phase_ = Phase::Idle;
}

void CloudSync::pushed(const rt::HttpAnswer& a, std::int64_t now) {
  if (a.status == kOk || a.status == kCreated) {
    const std::string tag = bareTag(a.etag);
    keepSeen(tag.empty() ? rt::formatNumber(sending_) : tag);
    synced_ = sending_;
    conflicts_ = 0;
    retryWait_ = kFirstRetryFrames;
    retryPhase_ = Phase::Pulling;
    phase_ = Phase::Idle;
    return;
  }
  if (a.status == kConflict || a.status == kBehind) {
    // The first two conflicts pull again at once; the third waits, so two devices saving in turn
    // cannot keep this one looping without a pause.
    if (++conflicts_ >= kConflictsInARow) {
      conflicts_ = 0;
      retryPhase_ = Phase::Pulling;
      failed(now, a.retryAfter);
      return;
    }
    pull();
    return;
  }
  if (a.status == kBadRequest || a.status == kTooLarge) {
    // Sending the same file again would be refused again: it waits for the next change.
    engine_.log().line("cloud save: the service refused the save (" + std::to_string(a.status) + ")");
    // Counting the refused revision as synced keeps frame() from sending it again; a later
    // revision differs and goes out.
    synced_ = sending_;
    retryPhase_ = Phase::Pulling;
    phase_ = Phase::Idle;
    return;
  }
  retryPhase_ = Phase::Pushing;
  failed(now, a.retryAfter);
}

void CloudSync::failed(std::int64_t now, int retryAfterSeconds) {
  const std::int64_t asked = static_cast<std::int64_t>(retryAfterSeconds) * rt::kFramesPerSecond;
  // The longer of our own wait and the service's wins, the latter capped. With our wait at 10
  // seconds, a request for 60 gives 60 and one for 3600 gives 300. Our own waits run 10, 20, 40,
  // 80, 160, then 300 seconds.
  retryAt_ = now + std::max(retryWait_, std::min(asked, kLongestRetryFrames));
  retryWait_ = std::min(retryWait_ * 2, kLongestRetryFrames);
  phase_ = Phase::Waiting;
}

void CloudSync::applyLocally(const std::string& text) {
  // The file comes first: if it cannot be written, the game state stays as it was.
  if (!engine_.store().save(SaveFile::kFileName, rt::IniDocument::parse(text))) return;
  save_.carga_configuracion();
  // Keeps frame() from taking the merged revision for a change made in play.
  watched_ = state_.VERSION;
  engine_.log().line("cloud save: the cloud's progress was merged into this device's save");
}

void CloudSync::keepSeen(const std::string& etag) {
  // An unchanged revision costs no write to disk.
  if (account_.seen == etag) return;
  account_.seen = etag;
  account_.keep(engine_.store());
}

}  // namespace nevoria::cloud
