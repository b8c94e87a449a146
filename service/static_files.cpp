// The web build served from the service's own origin (make serve-online):
// each file in the compressed twin the browser accepts (.br, .gz), with the
// headers a real host gives; nothing outside the folder, nothing under /v1/.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "service/http_service.hpp"
#include "service/routes.hpp"

namespace nevoria::service {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string> kTypes{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".webp", "image/webp"},
    {".ogg", "audio/ogg"},
    {".mp3", "audio/mpeg"},
    {".ttf", "font/ttf"},
    {".otf", "font/otf"},
    {".webmanifest", "application/manifest+json"},
    {".json", "application/json"},
};

bool accepts(const std::string& header, const std::string& name) {
  std::istringstream parts(header);
  for (std::string part; std::getline(parts, part, ',');) {
    const std::size_t b = part.find_first_not_of(' ');
    if (b == std::string::npos) continue;
    std::string item = part.substr(b);
    const std::size_t semi = item.find(';');
    const std::string coding = item.substr(0, semi);
    if (coding != name) continue;
    // "br;q=0" refuses it.
    return semi == std::string::npos || item.find("q=0", semi) == std::string::npos ||
           item.find("q=0.", semi) != std::string::npos;
  }
  return false;
}

/// The types the HTTP library compresses by itself for a client that takes
/// it: those go out as the plain file (compressing a twin again would break
/// it); the others (the program, fonts, pictures) as their twin.
bool compressedOnTheWay(const std::string& type) {
  return (type.rfind("text/", 0) == 0 && type != "text/event-stream") || type == "image/svg+xml" ||
         type == "application/javascript" || type == "application/json" || type == "application/xml";
}

bool readWhole(const fs::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream data;
  data << in.rdbuf();
  out = data.str();
  return true;
}

}  // namespace

void addStaticFiles(HttpService& service) {
  std::error_code ec;
  const fs::path root = fs::weakly_canonical(service.options().staticDir, ec);
  service.get(R"(/(?!v1/).*)", [root](const auto& req, auto& res) {
    std::string rel = req.path;
    if (rel.empty() || rel.back() == '/') rel += "index.html";
    std::error_code ec2;
    const fs::path file = fs::weakly_canonical(root / fs::path(rel).relative_path(), ec2);
    const auto [end, at] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (ec2 || end != root.end() || !fs::is_regular_file(file, ec2)) {
      return HttpService::sendError(res, 404, "not found");
    }
    const auto found = kTypes.find(file.extension().string());
    const std::string type = found == kTypes.end() ? "application/octet-stream" : found->second;
    std::string body;
    const std::string encodings = req.get_header_value("Accept-Encoding");
    for (const auto& [name, ext] : {std::pair{"br", ".br"}, std::pair{"gzip", ".gz"}}) {
      fs::path twin = file;
      twin += ext;
      if (!compressedOnTheWay(type) && accepts(encodings, name) && fs::is_regular_file(twin, ec2) &&
          readWhole(twin, body)) {
        res.set_header("Content-Encoding", name);
        break;
      }
    }
    if (body.empty() && !readWhole(file, body)) return HttpService::sendError(res, 404, "not found");
    const std::string leaf = file.filename().string();
    res.set_header("Vary", "Accept-Encoding");
    res.set_header("Cache-Control",
                   leaf == "index.html" || leaf == "sw.js" ? "no-cache" : "public, max-age=3600");
    res.status = 200;
    res.set_content(std::move(body), type);
  });
}

}  // namespace nevoria::service
