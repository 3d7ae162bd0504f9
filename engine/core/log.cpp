/*
 * Sends each log line to an installed sink, or to standard error when there is none. logf() and
 * logOncePerName() both end in logLine(). One mutex guards the sink and the set of names already
 * told, and it is not recursive, so it must be released before logLine() or a sink is called.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {

namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& sink() {
    static LogSink s;
    return s;
}

std::set<std::string, std::less<>>& toldNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

bool logOncePerName(std::string_view kind, std::string_view name, std::string_view line) {
    std::string key;
    key.reserve(kind.size() + 1 + name.size());
    // The zero byte keeps pairs apart that would otherwise join alike, such as "ab" + "c" and "a"
    // + "bc".
    key.append(kind).push_back('\0');
    key.append(name);
    {
        // This scope ends before logLine(), which locks the same mutex.
        std::lock_guard lock(sinkMutex());
        if (!toldNames().insert(std::move(key)).second) return false;
    }
    logLine(line);
    return true;
}

void forgetLoggedNames() {
    std::lock_guard lock(sinkMutex());
    toldNames().clear();
}

void logLine(std::string_view line) {
    // The sink is copied out so that a sink which itself logs cannot deadlock, and HTTP workers
    // may log while the main thread swaps sinks.
    LogSink current;
    {
        std::lock_guard lock(sinkMutex());
        current = sink();
    }
    if (current) {
        current(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void logf(const char* format, ...) {
    if (!format) return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return;
    // vsnprintf returns the length the whole text needed, not what it wrote: for 3000 characters
    // the buffer holds 1023, so the view is cut there.
    logLine(std::string_view(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1)));
}

LogSink setLogSink(LogSink s) {
    std::lock_guard lock(sinkMutex());
    LogSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

}  // namespace engine
