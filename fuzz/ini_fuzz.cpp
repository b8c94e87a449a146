// The INI reader and writer: whatever the reader takes from any bytes, the
// writer writes so that it reads back the same, whole; and any text or
// number the game sets reads back exactly.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.hpp"
#include "runtime/services/ini.hpp"

namespace {

// The same keys with the same values (a section given twice is written as
// one, so the order may differ).
bool sameValues(const rt::IniDocument& a, const rt::IniDocument& b) {
  if (a.entries().size() != b.entries().size()) return false;
  return std::all_of(a.entries().begin(), a.entries().end(),
                     [&b](const rt::IniDocument::Entry& e) { return b.text(e.section, e.key) == e.value; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Read → write → read: the same entries, the same numbers, nothing left unread.
  const rt::IniDocument first = rt::IniDocument::parse(text);
  const std::string written = first.serialize();
  const rt::IniDocument second = rt::IniDocument::parse(written);
  fuzz::check(sameValues(first, second), "parse → write → parse changed a value");
  fuzz::check(second.unreadLines() == 0, "the writer wrote a line the reader does not take whole");
  fuzz::check(second.serialize() == written, "a second write differs from the first");
  for (const auto& e : first.entries()) {
    const auto a = first.number(e.section, e.key);
    const auto b = second.number(e.section, e.key);
    fuzz::check(a.has_value() == b.has_value() && (!a || *a == *b), "a number read back differently");
  }

  // The writer: the input itself as a text, and its first bytes as a number,
  // under the names the reader found and a plain one.
  rt::IniDocument doc = first;
  double number = 0;
  if (size >= sizeof number) std::memcpy(&number, data, sizeof number);
  doc.setText("fuzz", "raw", text);
  if (std::isfinite(number)) doc.setNumber("fuzz", "number", number);
  const rt::IniDocument back = rt::IniDocument::parse(doc.serialize());
  fuzz::check(back.text("fuzz", "raw") == std::string(text), "a text read back differently");
  if (std::isfinite(number)) {
    const auto n = back.number("fuzz", "number");
    fuzz::check(n.has_value() && (*n == number || (*n == 0 && number == 0)),
                "a number read back differently");
  }
  for (const auto& e : first.entries()) {
    fuzz::check(back.has(e.section, e.key), "a key the reader found was lost by the writer");
  }
  return 0;
}
