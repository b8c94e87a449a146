/*
 * Passes the script, the output and the errors through files in a fresh temporary folder, which
 * runProgram reads back and removes once the program has ended.
 */
#pragma once
// Runs the built program with a script on standard input and collects what
// it prints and its exit status.

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace nevoria::test {

struct ProgramRun {
  // Stays -1 when no folder could be made, or when the command did not exit normally.
  int status = -1;
  std::string out;
  std::string err;
};

inline ProgramRun runProgram(const std::string& args, const std::string& script) {
  char dir[] = "/tmp/nevoria-run-XXXXXX";
  ProgramRun r;
  if (mkdtemp(dir) == nullptr) return r;
  std::string base = dir;
  {
    // The unnamed stream closes at the semicolon, so the script is on disk before the shell opens
    // it.
    std::ofstream(base + "/script") << script;
  }
  std::string cmd = std::string(NEVORIA_BINARY) + " " + args + " < " + base + "/script > " + base + "/out 2> " +
                    base + "/err";
  int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  auto slurp = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  r.out = slurp(base + "/out");
  r.err = slurp(base + "/err");
  std::system(("rm -rf " + base).c_str());
  return r;
}

// The lone - makes standard input the script.
inline ProgramRun runScript(const std::string& script, const std::string& extra = "") {
  return runProgram("--headless --script - " + extra, script);
}

}  // namespace nevoria::test
