#pragma once
// The game's window: resizable, high-DPI, with its renderer. F11 and
// Alt+Enter toggle fullscreen (the desktop's own size); leaving it gives
// the window back the size it had before.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace rt {

class Window {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr int kMinWidth = 320;
  static constexpr int kMinHeight = 180;
  /// The share of the desktop a new window takes at most.
  static constexpr double kDesktopShare = 0.9;

  struct Options {
    /// Wait for the display's refresh when presenting (off for benchmarks).
    bool vsync = true;
  };

  /// Opens the window; null with `error` set when it cannot.
  static std::unique_ptr<Window> open(const Options& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  [[nodiscard]] SDL_Window* handle() const { return window_; }
  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  [[nodiscard]] std::uint32_t id() const;
  /// The size in points (mouse positions) and in output pixels (drawing).
  void pointSize(int& w, int& h) const;
  void outputSize(int& w, int& h) const;

  [[nodiscard]] bool fullscreen() const;
  void setFullscreen(bool on);
  void toggleFullscreen() { setFullscreen(!fullscreen()); }

  /// Saves what has been drawn since the last present as a PNG.
  bool savePng(const std::filesystem::path& file, std::string& error) const;
  /// The renderer's name ("opengl", "software" ...).
  [[nodiscard]] std::string rendererName() const;

 private:
  Window(SDL_Window* w, SDL_Renderer* r) : window_(w), renderer_(r) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
};

}  // namespace rt
