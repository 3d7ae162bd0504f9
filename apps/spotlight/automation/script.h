#pragma once
// The automation language: one command a line, "#" at the start of a word begins a comment,
// words are separated by blanks and may be quoted ("a b", with \" and \\ inside).
// Parsing checks everything that can be known before running: command names, argument counts,
// numbers, paths, and which commands must come before or after launch.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

struct Command {
    int line = 0;                   // 1-based line of the script
    std::string name;               // "tap", "store", "host", ...
    std::vector<std::string> args;  // the words after the name
};

struct ParsedScript {
    std::vector<Command> commands;
    int errorLine = 0;  // the line of the first fault
    std::string error;  // what is wrong there; empty when the script is sound
    bool ok() const { return error.empty(); }
};

ParsedScript parseScript(std::string_view text);

// Numbers as scripts write them: the whole word, finite.
std::optional<double> parseNumber(std::string_view word);
std::optional<long long> parseInteger(std::string_view word);
// A distance of a `by`: window units, or with a trailing "%" that many hundredths of extent (the
// window's width for DX, its height for DY), so one script reaches as far on every screen.
std::optional<double> parseDistance(std::string_view word, double extent);

}  // namespace automation
