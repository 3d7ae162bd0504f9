#pragma once
// One line per event, to standard error and to any sink a test or the runner installs.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

void logLine(std::string_view line);
// printf-style, for the lines whose format is fixed ("http fail: %s").
void logf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Logs line only the first time this kind of news about this name comes in a run: a missing
// picture asked for ten times a second must not bury every other line. True when it was logged.
bool logOncePerName(std::string_view kind, std::string_view name, std::string_view line);
// Forgets which names were told (a new run: a relaunch, another pack).
void forgetLoggedNames();
// Replaces the sink (none: standard error). Returns the previous one.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);

}  // namespace engine
