/*
 * Carries the game's calls into the page's JavaScript and brings the answers back. Each function
 * in rt::web flattens its strings to C pointers and its bools to ints for an EM_JS body, which
 * copies the strings out of wasm memory before handing them on. Text answers return as a pointer
 * into the module's heap; takeJsString or readStored copies it into a std::string and frees it.
 * Calls that use Module.page need the page to have set it up first.
 */
#include "runtime/backend/web/web_bridge.hpp"

#include <emscripten.h>

#include <cstdlib>

#include "runtime/text_split.hpp"

// clang-format off
EM_JS(void, nv_present, (const float* commands, int count), {
  Module.page.present(HEAPF32.subarray(commands >> 2, (commands >> 2) + count));
});
EM_JS(void, nv_make_image, (int id, const char* url, int w, int h, double scale, const char* words), {
  Module.page.images.make(id, UTF8ToString(url), w, h, scale, UTF8ToString(words));
});
EM_JS(void, nv_drop_image, (int id), { Module.page.images.drop(id); });
EM_JS(int, nv_images_pending, (), { return Module.page.images.pending(); });
EM_JS(void, nv_make_text, (int id, const char* family, int px, const char* colour, int align, const char* text), {
  Module.page.texts.make(id, UTF8ToString(family), px, UTF8ToString(colour), align, UTF8ToString(text));
});
EM_JS(void, nv_drop_text, (int id), { Module.page.texts.drop(id); });
EM_JS(double, nv_text_width, (const char* family, int px, const char* text), {
  return Module.page.texts.width(UTF8ToString(family), px, UTF8ToString(text));
});
EM_JS(double, nv_line_height, (const char* family, int px), {
  return Module.page.texts.lineHeight(UTF8ToString(family), px);
});
EM_JS(void, nv_play_sound, (const char* name, int loop, double start, int tick), {
  Module.page.sound.play(UTF8ToString(name), loop !== 0, start, tick);
});
EM_JS(void, nv_stop_sound, (const char* name), { Module.page.sound.stop(UTF8ToString(name)); });
EM_JS(void, nv_pause_sound, (int paused), { Module.page.sound.pause(paused !== 0); });
// Texts go to and from the page's storage with their length, so a NUL or
// any other byte in a damaged save passes whole.
EM_JS(char*, nv_store_bytes, (const char* key, const char* data, int length), {
  const text = new TextDecoder().decode(HEAPU8.subarray(data, data + length));
  const error = Module.page.storage.write(UTF8ToString(key), text);
  return error ? Module.page.newString(error) : 0;
});
// Three results share one pointer: null with failed set is a refusal, null alone means nothing is
// stored, and a pointer comes with its length. The extra byte keeps an empty text from asking for
// zero bytes, so it still differs from an absent one. No terminator is written there, so the
// reader must go by the length.
EM_JS(char*, nv_read_stored, (const char* key, int* length, int* failed), {
  let text = null;
  try {
    text = Module.page.storage.read(UTF8ToString(key));
  } catch (e) {
    HEAP32[failed >> 2] = 1;
    return 0;
  }
  if (text === null) return 0;
  const bytes = new TextEncoder().encode(text);
  const p = Module._malloc(bytes.length + 1);
  HEAPU8.set(bytes, p);
  HEAP32[length >> 2] = bytes.length;
  return p;
});
EM_JS(void, nv_remove_stored, (const char* key), { Module.page.storage.remove(UTF8ToString(key)); });
// The keys cross as one string, a line for each; storedKeys splits them again, so a key must not
// contain a newline.
EM_JS(char*, nv_stored_keys, (const char* prefix), {
  return Module.page.newString(Module.page.storage.keys(UTF8ToString(prefix)).join("\n"));
});
EM_JS(int, nv_storage_readable, (), { return Module.page.storage.readable ? 1 : 0; });
// A name given without a value, as in ?ads=, yields an empty string and not null, so it still
// counts as present.
EM_JS(char*, nv_query_value, (const char* name), {
  const value = new URLSearchParams(location.search).get(UTF8ToString(name));
  return value === null ? 0 : Module.page.newString(value);
});
EM_JS(char*, nv_browser_language, (), { return Module.page.newString(navigator.language || ""); });
EM_JS(int, nv_automation_only, (), { return Module.nevoriaAutomation ? 1 : 0; });
EM_JS(void, nv_first_frame_drawn, (), { Module.page.firstFrame(); });
EM_JS(void, nv_http_send, (int id, const char* method, const char* path, const char* headers, const char* body), {
  Module.page.net.send(id, UTF8ToString(method), UTF8ToString(path), UTF8ToString(headers), UTF8ToString(body));
});
EM_JS(char*, nv_http_take, (), {
  const answers = Module.page.net.take();
  return answers ? Module.page.newString(answers) : 0;
});
EM_JS(int, nv_canvas_pixels, (int height), { return Module.page.canvasPixels()[height ? 1 : 0]; });
// clang-format on

namespace rt::web {

namespace {

// Takes a malloc'd UTF-8 string from the page; null reads as absent.
std::string takeJsString(char* text, bool* present = nullptr) {
  // Set before the early return, so the caller can tell an absent text from an empty one; both
  // come back as an empty string.
  if (present != nullptr) *present = text != nullptr;
  if (text == nullptr) return {};
  // Copies up to the first NUL, so a text that may hold one has to travel with a length, as in
  // readStored.
  std::string s(text);
  std::free(text);
  return s;
}

}  // namespace

// The page gets a view of these floats, not a copy, so it has to be done with them before the
// caller's buffer changes.
void present(const float* commands, int count) {
  nv_present(commands, count);
}
void makeImage(int id, const std::string& url, int width, int height, double scale,
               const std::string& words) {
  nv_make_image(id, url.c_str(), width, height, scale, words.c_str());
}
void dropImage(int id) {
  nv_drop_image(id);
}
int imagesPending() {
  return nv_images_pending();
}
void makeText(int id, const std::string& family, int px, const std::string& colour, int align,
              const std::string& text) {
  nv_make_text(id, family.c_str(), px, colour.c_str(), align, text.c_str());
}
void dropText(int id) {
  nv_drop_text(id);
}
double textWidth(const std::string& family, int px, const std::string& text) {
  return nv_text_width(family.c_str(), px, text.c_str());
}
double lineHeight(const std::string& family, int px) {
  return nv_line_height(family.c_str(), px);
}
void playSound(const std::string& name, bool loop, double startSeconds, int tick) {
  nv_play_sound(name.c_str(), loop ? 1 : 0, startSeconds, tick);
}
void stopSound(const std::string& name) {
  nv_stop_sound(name.c_str());
}
void pauseSound(bool paused) {
  nv_pause_sound(paused ? 1 : 0);
}
// A string_view need not end in a NUL, so its size goes along. A null answer from the page becomes
// the empty string that means success.
std::string storeText(const std::string& key, std::string_view text) {
  return takeJsString(nv_store_bytes(key.c_str(), text.data(), static_cast<int>(text.size())));
}
std::optional<std::string> readStored(const std::string& key, bool* failed) {
  // Both must start at zero: the script writes the length only when it returns a text, and the
  // refusal only when the read throws.
  int length = 0;
  int refused = 0;
  char* bytes = nv_read_stored(key.c_str(), &length, &refused);
  // Comes before the null check because a refused read also returns null. It writes false as well,
  // so no old value is left in the caller's flag.
  if (failed != nullptr) *failed = refused != 0;
  if (bytes == nullptr) return std::nullopt;
  std::string text(bytes, static_cast<std::size_t>(length));
  std::free(bytes);
  return text;
}
void removeStored(const std::string& key) {
  nv_remove_stored(key.c_str());
}
std::vector<std::string> storedKeys(const std::string& prefix) {
  std::vector<std::string> keys;
  const std::string listed = takeJsString(nv_stored_keys(prefix.c_str()));
  for (const std::string_view k : splitAt(listed, '\n')) {
    if (!k.empty()) keys.emplace_back(k);
  }
  return keys;
}
bool storageReadable() {
  return nv_storage_readable() != 0;
}
std::string queryValue(const std::string& name, bool* present) {
  return takeJsString(nv_query_value(name.c_str()), present);
}
std::string browserLanguage() {
  return takeJsString(nv_browser_language());
}
bool automationOnly() {
  return nv_automation_only() != 0;
}
void firstFrameDrawn() {
  nv_first_frame_drawn();
}
void httpSend(int id, const std::string& method, const std::string& path, const std::string& headers,
              const std::string& body) {
  nv_http_send(id, method.c_str(), path.c_str(), headers.c_str(), body.c_str());
}
// When the page has nothing to hand over, the pointer is null and the result is an empty string,
// not JSON, so check for that before parsing.
std::string httpTake() {
  return takeJsString(nv_http_take());
}
int canvasWidth() {
  return nv_canvas_pixels(0);
}
int canvasHeight() {
  return nv_canvas_pixels(1);
}

}  // namespace rt::web
