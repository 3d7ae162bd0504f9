#pragma once
// The engine's log lines while the capture lives, kept for the test to read; the sink that was
// there before comes back when it goes.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

class LogCapture {
public:
    LogCapture() : previous_(engine::setLogSink([this](std::string_view line) { lines_.emplace_back(line); })) {}
    ~LogCapture() { engine::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string>& lines() { return lines_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // How many lines hold part.
    int count(std::string_view part) const {
        int n = 0;
        for (const std::string& line : lines_) n += line.find(part) != std::string::npos;
        return n;
    }

private:
    std::vector<std::string> lines_;
    engine::LogSink previous_;
};
