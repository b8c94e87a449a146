#pragma once
// SDL for the length of a desktop run: video and events, fonts and images.
// Without a display it fails with a message and the program exits.

#include <string>

namespace rt {

class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  [[nodiscard]] bool ok() const { return ok_; }
  /// Why it failed, for the player.
  [[nodiscard]] const std::string& error() const { return error_; }
  /// Ends every part of SDL but its sound (left open to the process's end,
  /// see MixerAudio::leaveOpenToTheEnd).
  void keepSoundToTheEnd() { keepSound_ = true; }

 private:
  bool ok_ = false;
  bool video_ = false;
  bool keepSound_ = false;
  bool fonts_ = false;
  int images_ = 0;
  std::string error_;
};

}  // namespace rt
