/*
 * Answers HTTP requests from maps and a vector held in the object, so a whole exchange runs
 * without a network. Each request is logged, then matched on method and path; calls that need no
 * account are tried before the bearer token is turned into a player, and the rest get 401 without
 * one. Tokens lead to a player name and that name to a save, so two tokens can share one save. A
 * save's tag is computed from its text for each answer and not stored, so replacing the text is
 * enough to change the tag.
 */
#pragma once
// A small stand-in for the online service, in memory, for the game's own
// tests: accounts, the save with its revision (ETag, If-Match, 412), link
// codes, and the leaderboard's runs. It answers what the real one answers
// for the calls the game makes; docs/online.md has the whole contract.

#include <map>
#include <string>
#include <vector>

#include "core/cloud/save_merge.hpp"
#include "runtime/number_text.hpp"
#include "runtime/services/http.hpp"
#include "runtime/services/json.hpp"

namespace nevoria::test {

class FakeService {
 public:
  // A run's place in the list, counted from one, is its identity: the second one posted is "r2"
  // and is listed with rank 2.
  struct Run {
    std::string name;
    double score = 0;
    std::string replay;
  };

  /// The handler a FakeHttp calls.
  rt::HttpAnswer operator()(const rt::HttpRequest& r) {
    // Logged before any routing, so refused requests count too; tests compare these "METHOD /path"
    // strings exactly.
    requests.push_back(r.method + " " + r.path);
    if (r.method == "POST" && r.path == "/v1/players") return newPlayer();
    if (r.method == "POST" && r.path == "/v1/link/claim") return claim(r);
    // A starts-with test, so a query string after the path still matches.
    if (r.method == "GET" && r.path.rfind("/v1/leaderboard/xtreme", 0) == 0) return board();
    if (r.method == "GET" && r.path.rfind("/v1/runs/", 0) == 0) return replay(r.path);
    // The calls above must stay ahead of this: a phone making an account or claiming a code has no
    // token yet.
    const std::string player = playerOf(r);
    if (player.empty()) return answer(401, R"({"error":"who are you"})");
    if (r.path == "/v1/save" && r.method == "GET") return getSave(player);
    if (r.path == "/v1/save" && r.method == "PUT") return putSave(player, r);
    if (r.path == "/v1/link" && r.method == "POST") return link(player);
    // An account is needed to get this far, but the run is filed under the name in its body, not
    // under the player.
    if (r.path == "/v1/runs" && r.method == "POST") return postRun(r);
    return answer(404, R"({"error":"no such thing"})");
  }

  /// The save stored for a player ("" when none).
  std::string save(const std::string& player) const {
    auto it = saves.find(player);
    return it == saves.end() ? "" : it->second;
  }
  /// Stores a save as another device would have sent it.
  void store(const std::string& player, const std::string& text) { saves[player] = text; }

  std::vector<std::string> requests;
  std::map<std::string, std::string> tokens;  // token -> player
  // store() writes here without the checks of putSave(), so a test can plant an older or
  // unreadable copy.
  std::map<std::string, std::string> saves;   // player -> text
  std::map<std::string, std::string> codes;   // code -> player
  std::vector<Run> runs;
  int players = 0;

 private:
  static rt::HttpAnswer answer(int status, std::string body, std::string etag = {}) {
    rt::HttpAnswer a;
    a.status = status;
    a.body = std::move(body);
    a.etag = std::move(etag);
    return a;
  }
  // The revision in double quotes, as an ETag is written: revision 41 gives "41" with its quotes.
  // A text without a readable revision is tagged as 0.
  static std::string tag(const std::string& save) {
    return "\"" + rt::formatNumber(cloud::saveRevision(save).value_or(0)) + "\"";
  }
  // substr(7) drops the seven characters of "Bearer ". A header without that prefix, or an unknown
  // token, ends as the empty player that the handler answers with 401.
  std::string playerOf(const rt::HttpRequest& r) const {
    const std::string auth = rt::headerValue(r, "Authorization");
    auto it = tokens.find(auth.rfind("Bearer ", 0) == 0 ? auth.substr(7) : "");
    return it == tokens.end() ? "" : it->second;
  }
  rt::HttpAnswer newPlayer() {
    // The count rises before it is used, and the token takes the same number: the first account is
    // p1 with t0ken1ab, which tests expect literally.
    const std::string player = "p" + std::to_string(++players);
    const std::string token = "t0ken" + std::to_string(players) + "ab";
    tokens[token] = player;
    return answer(201, R"({"player":")" + player + R"(","token":")" + token + "\"}");
  }
  rt::HttpAnswer getSave(const std::string& player) {
    auto it = saves.find(player);
    if (it == saves.end()) return answer(404, R"({"error":"no save"})");
    return answer(200, it->second, tag(it->second));
  }
  rt::HttpAnswer putSave(const std::string& player, const rt::HttpRequest& r) {
    auto revision = cloud::saveRevision(r.body);
    if (!revision) return answer(400, R"({"error":"not a save"})");
    auto it = saves.find(player);
    // "*" means create only: it must not replace a save that another device sent first.
    if (rt::headerValue(r, "If-None-Match") == "*") {
      if (it != saves.end()) return answer(412, R"({"error":"there is one"})");
      saves[player] = r.body;
      return answer(201, "{}", tag(r.body));
    }
    const std::string ifMatch = rt::headerValue(r, "If-Match");
    // The missing save is tested first, so the iterator is not read at the end of the map. With
    // revision 41 stored, a sender that last saw 40 gets 412 and has to fetch and merge.
    if (it == saves.end() || ifMatch != tag(it->second)) return answer(412, R"({"error":"changed"})");
    // A sender with the right tag still may not go back: over a stored 5, a 4 gets 409, while 5 or
    // 6 replaces it.
    if (*revision < cloud::saveRevision(it->second).value_or(0)) return answer(409, R"({"error":"older"})");
    it->second = r.body;
    return answer(200, "{}", tag(r.body));
  }
  rt::HttpAnswer link(const std::string& player) {
    // The last digit comes from the number of codes still waiting: 48120930 first, then 48120931
    // if that one is unclaimed.
    const std::string code = "4812093" + std::to_string(codes.size() % 10);
    codes[code] = player;
    return answer(201, R"({"code":")" + code + R"(","expires_in":600})");
  }
  rt::HttpAnswer claim(const rt::HttpRequest& r) {
    const auto json = rt::JsonValue::parse(r.body);
    const auto code = json ? json->text("code") : std::nullopt;
    // An unreadable body or a missing code ends in the same 404 as an unknown code.
    auto it = code ? codes.find(*code) : codes.end();
    if (it == codes.end()) return answer(404, R"({"error":"no such code"})");
    // Copied before the erase, which invalidates the iterator. Erasing makes the code work once.
    const std::string player = it->second;
    codes.erase(it);
    // The first phone's token stays valid; this one is added beside it for the same player.
    const std::string token = "t0kenlinked" + std::to_string(tokens.size());
    tokens[token] = player;
    return answer(200, R"({"player":")" + player + R"(","token":")" + token + "\"}");
  }
  rt::HttpAnswer postRun(const rt::HttpRequest& r) {
    const auto json = rt::JsonValue::parse(r.body);
    // All three fields are checked before any is read, so a partial run leaves the list unchanged.
    if (!json || !json->text("name") || !json->number("score") || !json->text("replay"))
      return answer(400, R"({"error":"bad run"})");
    runs.push_back({*json->text("name"), *json->number("score"), *json->text("replay")});
    return answer(201, R"({"run":"r)" + std::to_string(runs.size()) + R"(","score":)" +
                           rt::formatNumber(runs.back().score) + R"(,"rank":1})");
  }
  // Entries come in the order posted, not sorted by score. Replays are left out; the "run" id is
  // what fetches one.
  rt::HttpAnswer board() const {
    std::string out = R"({"entries":[)";
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (i > 0) out += ",";
      out += R"({"rank":)" + std::to_string(i + 1) + R"(,"name":)" + rt::jsonQuote(runs[i].name) +
             R"(,"score":)" + rt::formatNumber(runs[i].score) + R"(,"run":"r)" + std::to_string(i + 1) +
             "\"}";
    }
    return answer(200, out + "]}");
  }
  rt::HttpAnswer replay(const std::string& path) const {
    // /v1/runs/rN/replay
    const std::string id = path.substr(9, path.find('/', 9) - 9);
    // "/v1/runs/" is nine characters long, so the id runs from there to the next slash:
    // "/v1/runs/r2/replay" gives "r2", the second run.
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if ("r" + std::to_string(i + 1) == id) return answer(200, runs[i].replay);
    }
    return answer(404, R"({"error":"no such run"})");
  }
};

}  // namespace nevoria::test
