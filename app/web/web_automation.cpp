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
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>

#include "game/compose.hpp"
#include "runtime/backend/headless/script_run.hpp"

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
    std::ofstream(dir / s.file, std::ios::binary) << text;
    std::free(text);
  }
}

void copyToStorage(const fs::path& dir) {
  for (const StoredFile& s : kStored) {
    std::ifstream in(dir / s.file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nv_automation_write(s.key, text.c_str(), in ? 1 : 0);
  }
}

// Collects what one stream writes into the shared transcript, a line at a
// time, each line tagged with its stream ('o' out, 'e' err; upper case for
// a last line the run left without its newline), so the caller can replay
// both streams in the order they were written.
class TaggedLines : public std::streambuf {
 public:
  TaggedLines(char tag, std::string& transcript) : tag_(tag), transcript_(transcript) {}
  TaggedLines(const TaggedLines&) = delete;
  TaggedLines& operator=(const TaggedLines&) = delete;
  ~TaggedLines() override {
    if (!line_.empty())
      transcript_.append(1, static_cast<char>(tag_ - 'a' + 'A')).append(line_).append(1, '\n');
  }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    put(traits_type::to_char_type(c));
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i) put(s[i]);
    return n;
  }

 private:
  void put(char c) {
    if (c != '\n') {
      line_ += c;
      return;
    }
    transcript_.append(1, tag_).append(line_).append(1, '\n');
    line_.clear();
  }
  char tag_;
  std::string& transcript_;
  std::string line_;
};

// Points std::cout and std::cerr at tagged transcripts while it lives.
class CapturedStreams {
 public:
  explicit CapturedStreams(std::string& transcript)
      : out_('o', transcript),
        err_('e', transcript),
        oldOut_(std::cout.rdbuf(&out_)),
        oldErr_(std::cerr.rdbuf(&err_)) {}
  CapturedStreams(const CapturedStreams&) = delete;
  CapturedStreams& operator=(const CapturedStreams&) = delete;
  ~CapturedStreams() {
    std::cout.rdbuf(oldOut_);
    std::cerr.rdbuf(oldErr_);
  }

 private:
  TaggedLines out_;
  TaggedLines err_;
  std::streambuf* oldOut_;
  std::streambuf* oldErr_;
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
    CapturedStreams captured(transcript);
    std::istringstream in(script != nullptr ? script : "");
    status = rt::runAutomation(nevoria::makeNevoria, kDataDir, kAssetDir, in, std::cout, std::cerr);
  }
  std::free(script);
  copyToStorage(kDataDir);
  fs::remove_all(kDataDir, ec);
  nv_automation_done(status, transcript.c_str());
  return status;
}
