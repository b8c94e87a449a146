#pragma once
// Objects and the game state describe their own fields, by the names the
// game gives them, for the automation dumps.

#include <string>
#include <string_view>

namespace rt {

class FieldSink {
 public:
  virtual ~FieldSink() = default;
  virtual void number(std::string_view name, double value) = 0;
  virtual void text(std::string_view name, std::string_view value) = 0;
};

}  // namespace rt
