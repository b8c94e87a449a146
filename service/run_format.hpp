#pragma once
// The text of a posted Xtreme run: a recorded play cut down to the lines
// that set the run up (`seed`, `language`, `clock`), its one `start
// rTrineoExtremo`, and input (`frame …`, `frames N`). Nothing in it may set
// the game's state: any other line refuses the whole run.

#include <string>
#include <string_view>
#include <vector>

namespace nevoria::service {

struct RunScript {
  static constexpr std::size_t kLongestLine = 1024;
  static constexpr long long kFrameCap = 36000;  // 20 minutes of play
  static constexpr const char* kScene = "rTrineoExtremo";

  /// 200 when the text reads; 400 when it holds a line outside the format;
  /// 422 when it asks for more frames than the cap.
  int status = 200;
  /// What is wrong, naming the line ("line 4: …").
  std::string error;
  /// The lines to run, in order, comments and empty lines left out.
  std::vector<std::string> lines;
  /// The frames they ask for.
  long long frames = 0;

  [[nodiscard]] bool ok() const { return status == 200; }
};

/// Reads a run's text by the rules above.
RunScript readRunScript(std::string_view text);

}  // namespace nevoria::service
