// GET /v1/save and PUT /v1/save: the cloud save, its revision as the ETag.

#include "service/http_service.hpp"
#include "service/request_text.hpp"
#include "service/routes.hpp"
#include "service/saves.hpp"

namespace nevoria::service {
namespace {

constexpr double kReadsPerMinute = 120;
constexpr double kWritesPerMinute = 60;
constexpr std::size_t kLargestSave = std::size_t{64} * 1024;

// The quotes are part of the tag: revision 7 becomes "7" with its quotes, the form `revisionTag`
// reads back from If-Match.
std::string tag(std::int64_t version) {
  return "\"" + std::to_string(version) + "\"";
}

void written(HttpService::Response& res, int status, std::int64_t version) {
  res.set_header("ETag", tag(version));
  HttpService::sendJson(res, status, {{"version", version}});
}

void getSave(HttpService& service, const HttpService::Request& req, HttpService::Response& res) {
  if (service.limited(req, res, "save-read", kReadsPerMinute)) return;
  const auto player = service.player(req, res);
  if (!player) return;
  const auto stored = Saves(service.db()).get(*player);
  if (!stored) return HttpService::sendError(res, 404, "no save yet");
  // Set before the comparison, so the 304 carries the tag and the cache rule as well.
  res.set_header("ETag", tag(stored->version));
  res.set_header("Cache-Control", "no-store");
  // A plain text comparison: one tag exactly as it was sent out gives 304, while a list of tags or
  // a weak W/ tag gets the whole save again.
  if (req.get_header_value("If-None-Match") == tag(stored->version)) {
    res.status = 304;
    return;
  }
  res.status = 200;
  res.set_content(stored->body, "text/plain; charset=utf-8");
}

void putSave(HttpService& service, const HttpService::Request& req, HttpService::Response& res) {
  if (service.limited(req, res, "save-write", kWritesPerMinute)) return;
  const auto player = service.player(req, res);
  if (!player) return;
  if (HttpService::tooLarge(req, res, kLargestSave)) return;
  // If both headers are sent, the first-save path wins, since `first` is tested before `expected`
  // is used.
  const bool first = req.get_header_value("If-None-Match") == "*";
  const auto expected = revisionTag(req.get_header_value("If-Match"));
  // A write has to say what it expects to find, so a client that has not read the stored save
  // cannot overwrite it by accident.
  if (!first && !expected) {
    return HttpService::sendError(res, 428,
                                  "If-None-Match: * (a first save) or If-Match: \"REVISION\" is needed");
  }
  // The new revision comes out of the save text itself; the header only names the one being
  // replaced.
  const SaveCheck save = checkSave(req.body);
  if (!save.ok) return HttpService::sendError(res, 400, save.error);
  Saves saves(service.db());
  const std::int64_t now = HttpService::nowMs();
  if (first) {
    // The insert itself decides: of two devices sending a first save at once, one gets 201 and the
    // other 412.
    if (!saves.create(*player, save.version, req.body, now)) {
      return HttpService::sendError(res, 412, "a save is stored already; read it and send If-Match");
    }
    return written(res, 201, save.version);
  }
  // With If-Match "5", a body of revision 4 stops here with 409, while 5 or 6 goes on. This
  // compares only what the client sent; whether 5 is really stored is settled by `replace`.
  if (save.version < *expected) {
    return HttpService::sendError(res, 409, "the save's revision is below the one it replaces");
  }
  // Comparison and write are one statement, so another device cannot slip a save in between them.
  if (!saves.replace(*player, *expected, save.version, req.body, now)) {
    return HttpService::sendError(res, 412,
                                  "the stored save has another revision; read it, merge, try again");
  }
  written(res, 200, save.version);
}

}  // namespace

void addSaveRoutes(HttpService& service) {
  service.get("/v1/save", [&service](const auto& req, auto& res) { getSave(service, req, res); });
  service.put("/v1/save", [&service](const auto& req, auto& res) { putSave(service, req, res); });
}

}  // namespace nevoria::service
