#pragma once
// The service's Web Push settings, from its command line.

#include <string>
#include <vector>

namespace nevoria::push {

struct PushOptions {
  /// --push-allow PREFIX (repeatable): endpoints starting so pass the guard as they are.
  std::vector<std::string> allowedPrefixes;
  /// --push-subject URL: the contact push services see in each token (mailto: or https:).
  std::string subject = "mailto:push@nevoria.invalid";
  /// --push-interval SECONDS: how often the running service delivers what is due (0: never).
  int intervalSeconds = 30;
};

}  // namespace nevoria::push
