#pragma once
// The browser program's services and the game on them: the browser's local
// time (taken once a frame), its language and the canvas's size, the
// advertising stand-in, sound through WebAudio, and the save store, the log
// and the pending notifications in a data folder of the module's memory
// file system, which the page fills from its storage before the program
// starts. The save itself is read from the page's storage by each operation
// (another tab may have changed it); every rewrite of config.ini (one per
// operation), every copy of a damaged one kept aside and every change of the
// pending notifications is copied to the page's storage.
//
// Storage the page could not read at start is never written: what the
// player had there stays whole, and this visit plays on unsaved (logged).
// A write the browser refuses (quota, private windows) is logged; the game
// plays on with what it has in memory.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/app.hpp"
#include "runtime/backend/common/desktop_ads.hpp"
#include "runtime/backend/common/frame_clock.hpp"
#include "runtime/backend/headless/host.hpp"
#include "runtime/backend/web/web_audio.hpp"
#include "runtime/backend/web/web_push.hpp"
#include "runtime/engine.hpp"
#include "runtime/manifest.hpp"
#include "runtime/services/host_services.hpp"
#include "runtime/services/services.hpp"

namespace rt {

class WebHost : public HostServices {
 public:
  /// The page's storage keys of the data folder's files.
  static constexpr const char* kSaveKey = "nevoria:config.ini";
  static constexpr const char* kNotificationsKey = "nevoria:notifications.txt";
  /// The cloud save's account (cloud.ini).
  static constexpr const char* kCloudKey = "nevoria:cloud.ini";

  WebHost(const GameFactory& factory, std::filesystem::path dataDir, const Manifest& manifest,
          const std::filesystem::path& soundIndex);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  [[nodiscard]] Engine& engine() { return *engine_; }
  [[nodiscard]] App& app() { return *app_; }
  [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }
  /// After each frame: copies the pending notifications to the page's
  /// storage when they were written since the last copy.
  void keepNotifications();
  /// Prints a `dump` line's answer, as a script's `dump` does.
  std::string dump(const std::string& what);

  SystemClock systemClock;
  FrameClock clock{systemClock};
  DesktopAds ads;
  WebAudio audio;
  /// The network to the online service: the page's fetch.
  std::unique_ptr<Http> http = std::make_unique<NoHttp>();
  /// Reminders by Web Push: each change of the pending list goes on to it.
  WebPushReminders push;

 private:
  /// Points the save store at the page's storage (see the source).
  void keepStoreInPage();
  [[nodiscard]] bool copyToPage(const std::string& key, std::string_view text) const;

  std::filesystem::path dataDir_;
  bool pageStorage_ = true;
  int notificationsCopied_ = 0;  // the notifications' writes copied to the page
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<App> app_;
};

}  // namespace rt
