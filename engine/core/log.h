#pragma once
// One line per event, to standard error and to any sink a test or the runner installs.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

void logLine(std::string_view line);
// printf-style, for the lines whose format is fixed ("http fail: %s").
void logf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Replaces the sink (none: standard error). Returns the previous one.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);

}  // namespace engine
