#pragma once
// Runs the built program with arguments (and an environment prefix such as
// "env -u DISPLAY") and collects its exit status and output.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/runtime/services/temp_dir.hpp"

namespace rt::test_util {

struct ProgramOutput {
  int status = -1;
  std::string out;
  std::string err;
};

inline ProgramOutput runNevoria(const std::string& args, const std::string& environment = "") {
  TempDir dir;
  const std::filesystem::path out = dir.path() / "out", err = dir.path() / "err";
  const std::string cmd = environment + (environment.empty() ? "" : " ") + NEVORIA_BINARY + " " + args +
                          " > " + out.string() + " 2> " + err.string() + " < /dev/null";
  const int raw = std::system(cmd.c_str());
  auto slurp = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  ProgramOutput r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = slurp(out);
  r.err = slurp(err);
  return r;
}

}  // namespace rt::test_util
