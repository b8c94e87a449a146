#pragma once
// The few calls from the game into the page (its modules in page/, reached
// as Module.page). Each is a
// one-line forward to the page's own objects, so the C++ side never holds
// JavaScript state. Strings go as UTF-8; texts returned are malloc'd and
// freed by the caller (takeJsString).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::web {

/// Hands the page one frame's drawing commands (floats, see WebCanvas).
void present(const float* commands, int count);
/// Makes picture `id`: the art at `url` (an SVG; empty: a placeholder)
/// drawn at w × h pixels, `scale` times its own size, then the words of
/// `words` (see WebImages) over it.
void makeImage(int id, const std::string& url, int width, int height, double scale, const std::string& words);
void dropImage(int id);
/// Pictures asked for and not yet made (or failed).
int imagesPending();
/// Makes text `id`: lines of `text` in `family` at `px` pixels, `colour` "#rrggbb", `align` 0/1/2.
void makeText(int id, const std::string& family, int px, const std::string& colour, int align,
              const std::string& text);
void dropText(int id);
/// How wide a line is, and a line's height, in a family at `px` pixels.
double textWidth(const std::string& family, int px, const std::string& text);
double lineHeight(const std::string& family, int px);

void playSound(const std::string& name, bool loop, double startSeconds, int tick);
void stopSound(const std::string& name);
void pauseSound(bool paused);

/// Copies a file of the data folder into the page's storage; the error
/// text when the browser refused (empty when it took it).
std::string storeText(const std::string& key, std::string_view text);
/// A text of the page's storage as it stands now (nothing when absent;
/// `failed` when the browser refused the read).
std::optional<std::string> readStored(const std::string& key, bool* failed);
/// Forgets a text of the page's storage.
void removeStored(const std::string& key);
/// The page's storage keys that start with `prefix`.
std::vector<std::string> storedKeys(const std::string& prefix);
/// Whether the page could read its storage when it opened.
bool storageReadable();
/// A query value of the page's address ("" when absent), and whether it is there.
std::string queryValue(const std::string& name, bool* present = nullptr);
/// The browser's language (navigator.language).
std::string browserLanguage();
/// The page asked for no game: a test drives the module (index.html?automation).
bool automationOnly();
/// Tells the page the first frame is drawn whole.
void firstFrameDrawn();
/// Hands the page a request for the online service (page/net.js fetches
/// it); `headers` is a JSON object of names and values.
void httpSend(int id, const std::string& method, const std::string& path, const std::string& headers,
              const std::string& body);
/// The answers the page has collected since the last call, as a JSON array
/// of {"id", "status", "etag", "retryAfter", "body"}.
std::string httpTake();
/// The canvas's size in device pixels as the page will make it.
int canvasWidth();
int canvasHeight();

}  // namespace rt::web
