#include "runtime/backend/web/web_host.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/backend/headless/script.hpp"
#include "runtime/backend/web/web_bridge.hpp"
#include "runtime/backend/web/web_http.hpp"
#include "runtime/text_file.hpp"
#include "runtime/text_split.hpp"

namespace rt {

namespace {

constexpr int kSeedBits = 32;

constexpr const char* kKeyPrefix = "nevoria:";
constexpr const char* kSaveName = "config.ini";
constexpr const char* kCopyPrefix = "config.ini.unreadable-";

std::string pageKey(const std::filesystem::path& path) {
  return kKeyPrefix + path.filename().string();
}

// The save, the copies of it kept aside and the cloud save's account live
// in the page's storage.
bool keptInPage(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return name == kSaveName || name.rfind(kCopyPrefix, 0) == 0 || pageKey(path) == WebHost::kCloudKey;
}

// A kept copy's time, from its name (YYYYMMDD-HHMMSS of the wall clock,
// then -N): the page's storage keeps no times of its own.
void stampTime(const std::filesystem::path& file, const std::string& stamp) {
  constexpr int kStampLength = 15;  // YYYYMMDD-HHMMSS
  constexpr long kNanosPerMilli = 1000000;
  std::tm t{};
  if (stamp.size() < kStampLength ||
      ::strptime(stamp.substr(0, kStampLength).c_str(), "%Y%m%d-%H%M%S", &t) == nullptr) {
    return;
  }
  t.tm_isdst = -1;
  const long within = stamp.size() > kStampLength + 1 ? std::atol(stamp.c_str() + kStampLength + 1) : 1;
  const timespec when{std::mktime(&t), within * kNanosPerMilli};
  const timespec times[2] = {when, when};
  ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

// The browser's language as the game's code, as the desktop reads its
// locale: "es-MX" gives "es", nothing gives "en".
std::string pageLanguage() {
  return languageFromLocale(web::browserLanguage());
}

}  // namespace

WebHost::WebHost(const GameFactory& factory, std::filesystem::path dataDir, const Manifest& manifest,
                 const std::filesystem::path& soundIndex)
    : dataDir_(std::move(dataDir)) {
  openDataFolder(dataDir_, &standardError());
  manifest.setLog(log.get());
  loadSoundLengths(audio.timeline(), soundIndex);
  pageStorage_ = web::storageReadable();
  if (!pageStorage_) {
    log->line(
        "the browser's storage could not be read: this visit is not saved, and what it holds is left as it "
        "was");
  }
  keepStoreInPage();
  http = std::make_unique<WebHttp>();
  device.language = pageLanguage();
  bool failing = false;
  const std::string adsMode = web::queryValue("ads", &failing);
  ads.setMode(DesktopAds::modeFor(failing ? adsMode.c_str() : nullptr));
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  random.seed((now ^ (now >> kSeedBits)) & ((std::uint64_t{1} << kSeedBits) - 1));

  engine_ = std::make_unique<Engine>(servicesOf(*this, audio), manifest);
  app_ = factory(*engine_);
}

WebHost::~WebHost() {
  // The app was made from the engine, so it has to go first.
  app_.reset();
  engine_.reset();
}

// The save is read from the page's storage at each session, in the same
// task as its rewrite, so what another tab stored a moment ago is what the
// operation changes. Every rewrite, and every copy kept aside, goes to the
// page's storage as well as to the data folder; a copy the store prunes is
// forgotten there too. The copies of earlier visits are put in the data
// folder first, with the times their names carry.
void WebHost::keepStoreInPage() {
  if (!pageStorage_) return;  // the data folder alone, unsaved (said above)
  for (const std::string& key : web::storedKeys(std::string(kKeyPrefix) + kCopyPrefix)) {
    const std::string name = key.substr(std::string(kKeyPrefix).size());
    bool failed = false;
    const std::optional<std::string> text = web::readStored(key, &failed);
    if (!text || name.find('/') != std::string::npos) continue;
    const std::filesystem::path file = dataDir_ / name;
    writeTextFile(file, *text);
    stampTime(file, name.substr(std::string(kCopyPrefix).size()));
  }
  store->setReader([](const std::filesystem::path& path) {
    if (path.filename() != kSaveName) return readIniFile(path);
    IniRead r;
    bool failed = false;
    std::optional<std::string> text = web::readStored(pageKey(path), &failed);
    if (failed) {
      r.status = IniRead::Status::Unreadable;
      r.why = "the browser's storage refused the read";
    } else if (text) {
      r.status = IniRead::Status::Read;
      r.content = std::move(*text);
    }
    return r;
  });
  store->setWriter([this](const std::filesystem::path& path, std::string_view content, std::string* error) {
    if (!atomicWriteFile(path, content, error)) return false;
    if (keptInPage(path) && !copyToPage(pageKey(path), content)) {
      if (error != nullptr) *error = "the browser's storage did not take it";
      return false;
    }
    return true;
  });
  store->setRemover([](const std::filesystem::path& path) {
    std::error_code ec;
    const bool removed = std::filesystem::remove(path, ec);
    if (keptInPage(path)) web::removeStored(pageKey(path));
    return removed;
  });
}

bool WebHost::copyToPage(const std::string& key, std::string_view text) const {
  if (!pageStorage_) return true;  // said once at start
  const std::string refused = web::storeText(key, text);
  if (refused.empty()) return true;
  log->line("the browser's storage refused " + key + ": " + refused + "; the game plays on");
  return false;
}

// A refused copy is not tried again every frame (nor logged every frame):
// the next change of the notifications tries again, and the same refusal is
// logged once.
void WebHost::keepNotifications() {
  const int writes = notifications->writes();
  if (writes == notificationsCopied_) return;
  notificationsCopied_ = writes;
  const std::string text = readTextFile(dataDir_ / kNotificationsFile).value_or("");
  push.pending(text);  // the reminders by push follow the pending list
  if (!pageStorage_) return;
  const std::string refused = web::storeText(kNotificationsKey, text);
  if (!refused.empty()) {
    log->once(std::string("the browser's storage refused ") + kNotificationsKey + ": " + refused +
              "; the reminders are kept for this visit only");
  }
}

std::string WebHost::dump(const std::string& what) {
  std::vector<std::string> words = wordsOf("dump " + what);
  const DumpSources from{*engine_, *app_, *store, *notifications, ads, audio, *log, scores};
  StringOut out;
  std::string error;
  if (!printDump(from, words, out, error)) return "error: " + error + "\n";
  return out.str();
}

}  // namespace rt
