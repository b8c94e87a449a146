// Automation scripts inside the browser build: a test driving the page
// (index.html?automation, where no game starts) puts a whole script on
// Module.automationScript and calls Module._nevoria_run_script(); the run
// leaves on Module.automationResult what `nevoria --headless --script`
// would have printed (a transcript, see TaggedLines) and its exit status.
// The run is the headless one (script_run.hpp) over a data folder in
// memory, filled from the page's storage first and copied back when the
// script ends, so a run can be checked like a headless one.

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/compose.hpp"
#include "runtime/backend/headless/script_run.hpp"
#include "runtime/text_file.hpp"
#include "runtime/text_out.hpp"

namespace {

namespace fs = std::filesystem;

// The page's storage, by key; a browser that refuses it reads as empty and
// takes nothing (the run goes on as headless does without a save file).
// clang-format off
// Texts handed to C++ are malloc'd copies; the caller frees them.
EM_JS(char*, nv_automation_read, (const char* key), {
  let v = null;
  try {
    v = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    return 0;
  }
  if (v === null) return 0;
  const n = lengthBytesUTF8(v) + 1;
  const p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});
EM_JS(void, nv_automation_write, (const char* key, const char* text, int present), {
  try {
    if (present) window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    else window.localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
    console.error("nevoria automation: the page's storage refused " + UTF8ToString(key) + ": " + e);
  }
});
// The script to run, and what the run leaves for the caller.
EM_JS(char*, nv_automation_script, (), {
  const v = String(Module.automationScript || "");
  const n = lengthBytesUTF8(v) + 1;
  const p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});
EM_JS(void, nv_automation_done, (int status, const char* transcript), {
  Module.automationResult = { status: status, transcript: UTF8ToString(transcript) };
});
// clang-format on

constexpr const char* kDataDir = "/automation";
constexpr const char* kAssetDir = "/assets";

// The data folder's files that live in the page's storage.
struct StoredFile {
  const char* file;
  const char* key;
};
constexpr StoredFile kStored[] = {{"config.ini", "nevoria:config.ini"},
                                  {"notifications.txt", "nevoria:notifications.txt"},
                                  {"cloud.ini", "nevoria:cloud.ini"}};

void fillFromStorage(const fs::path& dir) {
  for (const StoredFile& s : kStored) {
    char* text = nv_automation_read(s.key);
    if (text == nullptr) continue;
    rt::writeTextFile(dir / s.file, text);
    std::free(text);
  }
}

void copyToStorage(const fs::path& dir) {
  for (const StoredFile& s : kStored) {
    const std::optional<std::string> text = rt::readTextFile(dir / s.file);
    nv_automation_write(s.key, text.value_or("").c_str(), text ? 1 : 0);
  }
}

// Collects what one output of the run writes into the shared transcript, a
// line at a time, each line tagged with its output ('o' out, 'e' err; upper
// case for a last line the run left without its newline), so the caller can
// replay both outputs in the order they were written.
class TaggedLines : public rt::TextOut {
 public:
  TaggedLines(char tag, std::string& transcript) : tag_(tag), transcript_(transcript) {}
  TaggedLines(const TaggedLines&) = delete;
  TaggedLines& operator=(const TaggedLines&) = delete;
  ~TaggedLines() override {
    if (!line_.empty())
      transcript_.append(1, static_cast<char>(tag_ - 'a' + 'A')).append(line_).append(1, '\n');
  }

  void write(std::string_view text) override {
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
      transcript_.append(1, tag_).append(line_).append(text.substr(0, end)).append(1, '\n');
      line_.clear();
      text.remove_prefix(end + 1);
    }
    line_.append(text);
  }

 private:
  char tag_;
  std::string& transcript_;
  std::string line_;
};

}  // namespace

/// Runs the script on Module.automationScript; returns its exit status and
/// leaves it, with the transcript, on Module.automationResult.
extern "C" EMSCRIPTEN_KEEPALIVE int nevoria_run_script() {
  std::error_code ec;
  fs::remove_all(kDataDir, ec);
  fs::create_directories(kDataDir, ec);
  fillFromStorage(kDataDir);
  char* script = nv_automation_script();
  std::string transcript;
  int status = 0;
  {
    // Closed err first: a last line the run left open there comes before the output's.
    TaggedLines out('o', transcript);
    TaggedLines err('e', transcript);
    status = rt::runAutomation(nevoria::makeNevoria, kDataDir, kAssetDir,
                               rt::linesOf(script != nullptr ? script : ""), out, err);
  }
  std::free(script);
  copyToStorage(kDataDir);
  fs::remove_all(kDataDir, ec);
  nv_automation_done(status, transcript.c_str());
  return status;
}
