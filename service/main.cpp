// nevoria-service: the online service (docs/online.md).
//   nevoria-service [--host ADDRESS] [--port N] [--data DIR | --db postgresql://…]
//                   [--static DIR] [--assets DIR] [--replay-workers N] [--trust-proxy]
//                   [--unlimited] [--quiet] [--push-allow PREFIX]... [--push-subject URL]
//                   [--push-interval SECONDS]
//   nevoria-service send-due --data DIR [--db URL] [--push-allow PREFIX] --now TIME

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "service/http_service.hpp"
#include "service/push/send_due.hpp"

namespace {

using nevoria::service::ServiceOptions;

// Shared by main and the signal handler, which receives nothing but the signal number. It points
// at a local variable of main: set once the port is bound, cleared when run() returns.
nevoria::service::HttpService* running = nullptr;

void stopOnSignal(int /*signal*/) {
  if (running != nullptr) running->stop();
}

// Takes digits only, without sign or spaces. The cap of six characters is tested first, so
// std::stoi sees at most 999999 and cannot overflow. `out` is written before the range test:
// "70000" for a port returns false yet leaves 70000 behind, so callers have to stop on false.
bool wholeNumber(const std::string& s, int lo, int hi, int& out) {
  if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::stoi(s);
  return out >= lo && out <= hi;
}

constexpr const char* kUsage =
    "usage: nevoria-service [--host ADDRESS] [--port N] [--data DIR | --db postgresql://...]\n"
    "                       [--static DIR] [--assets DIR] [--replay-workers N] [--trust-proxy]\n"
    "                       [--unlimited] [--quiet] [--push-allow PREFIX]... [--push-subject URL]\n"
    "                       [--push-interval SECONDS]\n"
    "       nevoria-service send-due --data DIR [--db postgresql://...] [--push-allow PREFIX] --now TIME\n";

/// Sets the option `name` that takes `value`: "" when it did, else why not.
std::string setValue(const std::string& name, const std::string& value, ServiceOptions& o) {
  if (name == "--host") {
    o.host = value;
  } else if (name == "--port") {
    if (!wholeNumber(value, 0, 65535, o.port)) return "--port: a number from 0 to 65535";
  } else if (name == "--data") {
    o.dataDir = value;
  } else if (name == "--db") {
    // rfind with start position 0 can match only at the front, which makes this a starts-with
    // test.
    if (value.rfind("postgresql://", 0) != 0 && value.rfind("postgres://", 0) != 0)
      return "--db: a postgresql:// URL";
    o.dbUrl = value;
  } else if (name == "--static") {
    o.staticDir = value;
  } else if (name == "--assets") {
    o.assetDir = value;
  } else if (name == "--push-allow") {
    // Repeated uses add up here; the other options in this chain keep the last value given.
    o.push.allowedPrefixes.push_back(value);
  } else if (name == "--push-subject") {
    o.push.subject = value;
  } else if (name == "--push-interval") {
    if (!wholeNumber(value, 0, 86400, o.push.intervalSeconds)) return "--push-interval: 0 to 86400 seconds";
  } else if (name == "--replay-workers") {
    if (!wholeNumber(value, 1, 1024, o.replayWorkers)) return "--replay-workers: a number from 1";
  } else {
    return "unknown option " + name;
  }
  return "";
}

/// Reads the command line into `o`; false (with the reason printed) when it does not read.
bool readOptions(const std::vector<std::string>& args, ServiceOptions& o) {
  auto fail = [](const std::string& why) {
    std::cerr << "nevoria-service: " << why << '\n' << kUsage;
    return false;
  };
  // An option with a value moves `i` twice, once when its value is fetched and once here.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--trust-proxy") {
      o.trustProxy = true;
    } else if (a == "--unlimited") {
      o.unlimited = true;
    } else if (a == "--quiet") {
      o.accessLog = false;
    } else if (i + 1 == args.size()) {
      // Whatever is not a flag needs a value after it, so as the last argument it is an error.
      // This test also keeps args[++i] below within bounds. A final --help comes this way and
      // prints the usage with an empty reason.
      return fail(a == "--help" ? "" : "unknown option or missing value: " + a);
    } else if (const std::string why = setValue(a, args[++i], o); !why.empty()) {
      return fail(why);
    }
  }
  // No limits only where nobody else can reach it.
  if (o.unlimited && o.host != "127.0.0.1" && o.host != "::1" && o.host != "localhost") {
    // Tested after the loop, so the order of --unlimited and --host on the command line does not
    // matter.
    return fail("--unlimited only with --host 127.0.0.1");
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The subcommand is looked for first, because readOptions would refuse its name as an unknown
  // option.
  if (argc > 1 && std::string(argv[1]) == "send-due")
    return nevoria::push::sendDueCommand(std::vector<std::string>(argv + 2, argv + argc));
  ServiceOptions options;
  // Exit code 2 means a bad command line; 1 means a failed start or an exception.
  if (!readOptions(std::vector<std::string>(argv + 1, argv + argc), options)) return 2;
  try {
    nevoria::service::HttpService service(options,
                                          nevoria::service::openDatabase(options.dbUrl, options.dataDir));
    // The returned port is the one printed below, since --port may be 0 and so need not name the
    // real one.
    const int port = service.bind();
    if (port < 0) {
      std::cerr << "nevoria-service: cannot listen on " << options.host << ':' << options.port << '\n';
      return 1;
    }
    // Set before the handlers are installed, so that the first signal they catch already finds the
    // service.
    running = &service;
    std::signal(SIGINT, stopOnSignal);
    std::signal(SIGTERM, stopOnSignal);
    // std::endl flushes, so a process reading this through a pipe sees the line before run() takes
    // over.
    std::cout << "nevoria-service: listening on http://" << options.host << ':' << port << "/ ("
              << service.db().kind() << ")" << std::endl;
    service.run();
    running = nullptr;
  } catch (const std::exception& e) {
    std::cerr << "nevoria-service: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
