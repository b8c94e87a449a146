#include "runtime/backend/web/web_host.hpp"

#include <chrono>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/backend/headless/script.hpp"
#include "runtime/backend/web/web_bridge.hpp"
#include "runtime/text_file.hpp"

namespace rt {

namespace {

constexpr int kSeedBits = 32;

// The browser's language as the game's code, as the desktop reads its
// locale: "es-MX" gives "es", nothing gives "en".
std::string pageLanguage() {
  return languageFromLocale(web::browserLanguage());
}

}  // namespace

WebHost::WebHost(const GameFactory& factory, std::filesystem::path dataDir, const Manifest& manifest,
                 const std::filesystem::path& soundIndex)
    : dataDir_(std::move(dataDir)) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  log = std::make_unique<Log>(dataDir_ / "nevoria.log", true);
  manifest.setLog(log.get());
  loadSoundLengths(audio.timeline(), soundIndex);
  pageStorage_ = web::storageReadable();
  if (!pageStorage_) {
    log->line(
        "the browser's storage could not be read: this visit is not saved, and what it holds is left as it "
        "was");
  }
  store = std::make_unique<IniStore>(dataDir_, log.get());
  // Each atomic rewrite of a file of the store is copied to the page's storage.
  store->setWriter([this](const std::filesystem::path& path, std::string_view content, std::string* error) {
    if (!atomicWriteFile(path, content, error)) return false;
    // The cloud account (cloud.ini) lives on in the page's storage too.
    const char* key = path.filename() == "config.ini"  ? kSaveKey
                      : path.filename() == "cloud.ini" ? kCloudKey
                                                       : nullptr;
    if (key != nullptr && !copyToPage(key, std::string(content))) {
      if (error != nullptr) *error = "the browser's storage did not take it";
      return false;
    }
    return true;
  });
  notifications = std::make_unique<Notifications>(dataDir_ / "notifications.txt");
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
  app_.reset();
  engine_.reset();
}

bool WebHost::copyToPage(const char* key, const std::string& text) const {
  if (!pageStorage_) return true;  // said once at start
  const std::string refused = web::storeText(key, text);
  if (refused.empty()) return true;
  log->line(std::string("the browser's storage refused ") + key + ": " + refused + "; the game plays on");
  return false;
}

void WebHost::keepNotifications() {
  const int writes = notifications->writes();
  if (writes == notificationsCopied_) return;
  const std::string text = readTextFile(dataDir_ / "notifications.txt").value_or("");
  push.pending(text);
  if (copyToPage(kNotificationsKey, text)) notificationsCopied_ = writes;
}

std::string WebHost::dump(const std::string& what) {
  std::vector<std::string> words{"dump"};
  std::istringstream in(what);
  for (std::string w; in >> w;) words.push_back(w);
  const DumpSources from{*engine_, *app_, *store, *notifications, ads, audio, *log, scores};
  std::ostringstream out;
  std::string error;
  if (!printDump(from, words, out, error)) return "error: " + error + "\n";
  return out.str();
}

}  // namespace rt
