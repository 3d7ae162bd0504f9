// Any bytes as an automation script: commands or the first fault with its line, never a crash;
// a sound script is one the runner can obey without checking again.

#include <algorithm>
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
    // Words found in the text are parsed the same way when the runner asks again.
    for (const auto& command : script.commands) {
        if (command.name == "wait" && !automation::parseNumber(command.args.at(0))) std::abort();
        if (command.name == "size" &&
            (!automation::parseInteger(command.args.at(0)) || !automation::parseInteger(command.args.at(1))))
            std::abort();
    }
    return 0;
}
