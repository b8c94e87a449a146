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

nevoria::service::HttpService* running = nullptr;

void stopOnSignal(int) {
  if (running) running->stop();
}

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

/// Reads the command line into `o`; false (with the reason printed) when it does not read.
bool readOptions(const std::vector<std::string>& args, ServiceOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    const std::string value = hasValue ? args[i + 1] : "";
    auto fail = [&](const std::string& why) {
      std::cerr << "nevoria-service: " << why << '\n' << kUsage;
      return false;
    };
    if (a == "--trust-proxy") {
      o.trustProxy = true;
    } else if (a == "--unlimited") {
      o.unlimited = true;
    } else if (a == "--quiet") {
      o.accessLog = false;
    } else if (!hasValue) {
      return fail(a == "--help" ? "" : "unknown option or missing value: " + a);
    } else if (a == "--host") {
      o.host = value, ++i;
    } else if (a == "--port") {
      if (!wholeNumber(value, 0, 65535, o.port)) return fail("--port: a number from 0 to 65535");
      ++i;
    } else if (a == "--data") {
      o.dataDir = value, ++i;
    } else if (a == "--db") {
      if (value.rfind("postgresql://", 0) != 0 && value.rfind("postgres://", 0) != 0)
        return fail("--db: a postgresql:// URL");
      o.dbUrl = value, ++i;
    } else if (a == "--static") {
      o.staticDir = value, ++i;
    } else if (a == "--assets") {
      o.assetDir = value, ++i;
    } else if (a == "--push-allow") {
      o.push.allowedPrefixes.push_back(value), ++i;
    } else if (a == "--push-subject") {
      o.push.subject = value, ++i;
    } else if (a == "--push-interval") {
      if (!wholeNumber(value, 0, 86400, o.push.intervalSeconds))
        return fail("--push-interval: 0 to 86400 seconds");
      ++i;
    } else if (a == "--replay-workers") {
      if (!wholeNumber(value, 1, 1024, o.replayWorkers)) return fail("--replay-workers: a number from 1");
      ++i;
    } else {
      return fail("unknown option " + a);
    }
  }
  // No limits only where nobody else can reach it.
  if (o.unlimited && o.host != "127.0.0.1" && o.host != "::1" && o.host != "localhost") {
    std::cerr << "nevoria-service: --unlimited only with --host 127.0.0.1\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "send-due")
    return nevoria::push::sendDueCommand(std::vector<std::string>(argv + 2, argv + argc));
  ServiceOptions options;
  if (!readOptions(std::vector<std::string>(argv + 1, argv + argc), options)) return 2;
  try {
    nevoria::service::HttpService service(options,
                                          nevoria::service::openDatabase(options.dbUrl, options.dataDir));
    const int port = service.bind();
    if (port < 0) {
      std::cerr << "nevoria-service: cannot listen on " << options.host << ':' << options.port << '\n';
      return 1;
    }
    running = &service;
    std::signal(SIGINT, stopOnSignal);
    std::signal(SIGTERM, stopOnSignal);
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
