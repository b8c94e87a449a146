#pragma once
// `nevoria-service send-due --data DIR [--db URL] [--push-allow PREFIX]
// [--push-subject URL] --now TIME`: delivers the reminders due at TIME
// (ISO 8601) once and exits; what the running service's timer does.

#include <string>
#include <vector>

namespace nevoria::push {

/// Runs the subcommand on its arguments (those after "send-due"); the exit status.
int sendDueCommand(const std::vector<std::string>& args);

}  // namespace nevoria::push
