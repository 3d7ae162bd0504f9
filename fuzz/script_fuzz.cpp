// Any bytes as an automation script: commands or the first fault with its line, never a crash;
// a sound script is one the runner can obey without checking again.

#include <algorithm>
#include <climits>
#include <string>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "apps/spotlight/automation/script.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    automation::ParsedScript script = automation::parseScript(text);
    const int lines = 1 + int(std::count(text.begin(), text.end(), '\n'));
    if (!script.ok()) {
        if (script.errorLine < 1 || script.errorLine > lines) std::abort();
        return 0;
    }
    if (script.errorLine != 0) std::abort();
    int previous = 0;
    bool launched = false;
    for (const auto& command : script.commands) {
        // One command a line, in the order of the lines.
        if (command.line <= previous || command.line > lines || command.name.empty()) std::abort();
        previous = command.line;
        if (command.name == "launch") {
            if (launched || !command.args.empty()) std::abort();
            launched = true;
        }
        if ((command.name == "tap" || command.name == "wait") && !launched) std::abort();
    }
    // Words found in the text are parsed the same way when the runner asks again, and a duration
    // the runner turns into frames fits the int that counts them.
    auto frames = [](const std::string& word) {
        auto seconds = automation::parseNumber(word);
        if (!seconds || *seconds < 0 || *seconds * 60 > double(INT_MAX)) std::abort();
    };
    for (const auto& command : script.commands) {
        if (command.name == "wait") frames(command.args.at(0));
        // A drag's places are read as the runner reads them (X Y, a path, or "by DX DY" for the
        // second); a word after both is the duration.
        if (command.name == "drag") {
            const auto& a = command.args;
            auto skipPlace = [&a](size_t& i, bool allowBy) {
                if (i >= a.size()) std::abort();
                if (allowBy && a[i] == "by") i += 3;
                else if (automation::parseNumber(a[i])) i += 2;
                else i += 1;
            };
            size_t i = 0;
            skipPlace(i, false);
            skipPlace(i, true);
            if (i > a.size()) std::abort();
            if (i < a.size()) frames(a[i]);
        }
        if (command.name == "size" &&
            (!automation::parseInteger(command.args.at(0)) || !automation::parseInteger(command.args.at(1))))
            std::abort();
    }
    return 0;
}
