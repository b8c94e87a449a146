#pragma once
// Where the program writes text: its own output and error, a file, a string
// (a test's, a dump's) or a transcript. Text goes in as it comes; whole
// numbers are written in plain decimal digits.

#include <charconv>
#include <concepts>
#include <cstdio>
#include <string>
#include <string_view>

namespace rt {

/// A whole number written as digits; a character or a truth value is not one.
template <typename T>
concept WrittenAsDigits = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                          !std::same_as<T, signed char> && !std::same_as<T, unsigned char>;

class TextOut {
 public:
  TextOut() = default;
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;
  virtual ~TextOut() = default;

  /// Takes the next piece of text.
  virtual void write(std::string_view text) = 0;
  /// Hands on what was written so far (a file's buffer to the system).
  virtual void flush() {}

  TextOut& operator<<(std::string_view text) {
    write(text);
    return *this;
  }
  /// A character as itself; only a char (no number or enum turns into one).
  template <std::same_as<char> C>
  TextOut& operator<<(C c) {
    write(std::string_view(&c, 1));
    return *this;
  }
  template <WrittenAsDigits T>
  TextOut& operator<<(T n) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    return *this;
  }
};

/// Keeps what is written (a test's output, a dump's text).
class StringOut : public TextOut {
 public:
  void write(std::string_view text) override { text_.append(text); }
  [[nodiscard]] const std::string& str() const { return text_; }

 private:
  std::string text_;
};

/// Writes to an open C file (stdout, stderr), not owning it.
class FileOut : public TextOut {
 public:
  explicit FileOut(std::FILE* file) : file_(file) {}
  void write(std::string_view text) override {
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), file_);
  }
  void flush() override { std::fflush(file_); }

 private:
  std::FILE* file_;
};

/// Takes everything and keeps nothing.
class NoOut : public TextOut {
 public:
  void write(std::string_view /*text*/) override {}
};

/// The program's standard output and error.
TextOut& standardOutput();
TextOut& standardError();

}  // namespace rt
