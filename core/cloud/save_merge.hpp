#pragma once
// The rule that puts two copies of the save together (this device's and the
// cloud's): the copy with the higher `cloud` / `version` wins the whole file,
// and then nothing the player owns is lost from the other copy:
// - `store` / `balance`: the larger of the two (never fewer coins than
//   either copy shows);
// - every other `store` key (the things bought): owned when either copy
//   owns it;
// - `story` / `level` and `xtreme` / `score`: the larger of the two.
// Everything else (the skins in use, the reward streak, keys the game does
// not know) comes from the winning copy, except the `preferences` (language
// and sound): they belong to the device and stay this device's own, and a
// copy that differs only in them counts as the same. Equal revisions: this
// device's copy wins. A merged file that equals neither copy takes the
// revision above both, so every device sees it as the newest.
//
// A copy that is not a save (no `cloud` / `version` number) never wins and
// gives nothing: this device's copy stands.

#include <optional>
#include <string>
#include <string_view>

namespace nevoria::cloud {

struct MergedSave {
  /// The merged file's text.
  std::string text;
  double version = 0;
  /// Whether it differs from this device's copy (it is written here) and
  /// from the cloud's (it is sent there).
  bool changesLocal = false;
  bool changesRemote = false;
  /// The cloud's copy could not be read as a save: it was left out.
  bool remoteUnreadable = false;
};

/// The revision of a save text (`cloud` / `version`), nothing when it has none.
std::optional<double> saveRevision(std::string_view text);

/// Puts this device's copy and the cloud's together by the rule above.
MergedSave mergeSaves(std::string_view local, std::string_view remote);

}  // namespace nevoria::cloud
