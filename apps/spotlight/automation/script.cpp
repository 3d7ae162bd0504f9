/*
 * Parses an automation script into a list of commands and rejects it at the first bad line, before
 * anything runs. parseScript cuts the text into lines, words() cuts a line into words, kCommands
 * says whether the command may stand before or after launch, and check() tests the arguments
 * through a Checker. The order rule follows the position of the launch line in the text. The
 * number parsers at the top are also what nodeFieldEquals uses to read expected values.
 */
#include "apps/spotlight/automation/script.h"

#include <charconv>
#include <cmath>

#include "apps/spotlight/automation/node_path.h"
#include "apps/spotlight/automation/node_fields.h"

namespace automation {

// The whole word must be a number: "12px" leaves "px" unread and gives none. from_chars takes no
// leading plus, so it is removed first, and "inf" and "nan" parse but are refused by the isfinite
// test.
std::optional<double> parseNumber(std::string_view word) {
    if (word.empty()) return std::nullopt;
    if (word.front() == '+') word.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Like parseNumber but for whole numbers: "1.5" stops at the point and gives none, as does a value
// too large for long long.
std::optional<long long> parseInteger(std::string_view word) {
    if (word.empty()) return std::nullopt;
    if (word.front() == '+') word.remove_prefix(1);
    long long value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// With an extent of 720, "50%" gives 360 and "50" gives 50. A lone "%" falls through to
// parseNumber, which refuses it.
std::optional<double> parseDistance(std::string_view word, double extent) {
    if (word.size() > 1 && word.back() == '%') {
        auto percent = parseNumber(word.substr(0, word.size() - 1));
        if (!percent) return std::nullopt;
        return *percent / 100.0 * extent;
    }
    return parseNumber(word);
}

namespace {

enum class Phase { BeforeLaunch, AfterLaunch, Any };

// The runner counts a duration's frames in an int; a longer one would wrap round to a wrong count.
constexpr double kMaxSeconds = 24 * 60 * 60;

struct Syntax {
    std::string_view name;
    Phase phase;
};

// Each command needs a row here and a branch in check(); with a row alone, its arguments would be
// accepted unchecked. launch itself is BeforeLaunch, which is how a second one gets refused.
constexpr Syntax kCommands[] = {
    {"size", Phase::BeforeLaunch},     {"safe-area", Phase::BeforeLaunch}, {"seed", Phase::BeforeLaunch},
    {"store", Phase::BeforeLaunch},    {"host", Phase::BeforeLaunch},      {"day", Phase::Any},
    {"launch", Phase::BeforeLaunch},   {"wait", Phase::AfterLaunch},       {"background", Phase::AfterLaunch},
    {"foreground", Phase::AfterLaunch}, {"tap", Phase::AfterLaunch},       {"down", Phase::AfterLaunch},
    {"move", Phase::AfterLaunch},      {"up", Phase::AfterLaunch},         {"cancel", Phase::AfterLaunch},
    {"drag", Phase::AfterLaunch},      {"back", Phase::AfterLaunch},       {"callback", Phase::AfterLaunch},
    {"dump", Phase::AfterLaunch},      {"calls", Phase::Any},              {"sounds", Phase::Any},
    {"storedump", Phase::Any},         {"shot", Phase::AfterLaunch},       {"expect", Phase::AfterLaunch},
    {"expect-missing", Phase::AfterLaunch}, {"wait-for", Phase::AfterLaunch}, {"wait-gone", Phase::AfterLaunch},
    {"scrub", Phase::AfterLaunch},
};

// Splits a line into words; none when a quote is left open.
std::optional<std::vector<std::string>> words(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0;
    // Carriage return counts as blank so that lines ending in CRLF don't carry it into their last
    // word.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        // "#" starts a comment only where a word would begin, so name#3 stays whole, while a path
        // that begins with "#" has to be quoted.
        if (i == line.size() || line[i] == '#') break;
        std::string word;
        // A quote is special only at the start of a word. "" yields an empty word, which is how a
        // script can pass an empty value.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') { closed = true; break; }
                // A backslash takes the next character literally: \" gives a quote and \n gives
                // the letter n, not a line break.
                if (c == '\\' && i < line.size()) c = line[i++];
                word += c;
            }
            if (!closed) return std::nullopt;
        } else {
            while (i < line.size() && !blank(line[i])) word += line[i++];
        }
        out.push_back(std::move(word));
    }
    return out;
}

// Each test returns true, or stores a message and returns false, so a chain of && stops at the
// first failure with its reason in error. The tests that take an index read args without a bounds
// check, so count() has to come first; place() checks its own bounds. The command is held by
// reference and must outlive the checker.
class Checker {
public:
    explicit Checker(const Command& c) : c_(c) {}
    std::string error;

    bool count(size_t least, size_t most) {
        const size_t n = c_.args.size();
        if (n >= least && n <= most) return true;
        if (least == most)
            return fail(c_.name + " takes " + std::to_string(least) + " argument" + (least == 1 ? "" : "s") +
                        ", got " + std::to_string(n));
        return fail(c_.name + " takes " + std::to_string(least) + " to " + std::to_string(most) +
                    " arguments, got " + std::to_string(n));
    }
    bool number(size_t i, double least = -HUGE_VAL, double most = HUGE_VAL) {
        auto v = parseNumber(c_.args[i]);
        if (!v) return fail("bad number \"" + c_.args[i] + "\"");
        if (*v < least || *v > most) return fail("\"" + c_.args[i] + "\" is out of range");
        return true;
    }
    bool distance(size_t i) {
        // Only the form matters here, so any extent will do; 1 is a placeholder.
        if (!parseDistance(c_.args[i], 1)) return fail("bad distance \"" + c_.args[i] + "\"");
        return true;
    }
    bool integer(size_t i, long long least, long long most) {
        auto v = parseInteger(c_.args[i]);
        if (!v) return fail("bad number \"" + c_.args[i] + "\"");
        if (*v < least || *v > most) return fail("\"" + c_.args[i] + "\" is out of range");
        return true;
    }
    bool path(size_t i) {
        std::string why;
        if (!NodePath::parse(c_.args[i], &why)) return fail(why);
        return true;
    }
    // A file is opened by its name up to the first NUL: "a\0b.json" would write "a" and say
    // nothing, so a name holding one is refused.
    bool fileName(size_t i) {
        if (c_.args[i].empty()) return fail(c_.name + ": the file name is empty");
        if (c_.args[i].find('\0') != std::string::npos) return fail(c_.name + ": the file name holds a NUL byte");
        return true;
    }
    bool oneOf(size_t i, std::initializer_list<std::string_view> choices) {
        for (auto choice : choices)
            if (c_.args[i] == choice) return true;
        std::string list;
        for (auto choice : choices) list += (list.empty() ? "" : ", ") + std::string(choice);
        return fail(c_.name + ": \"" + c_.args[i] + "\" is not one of " + list);
    }
    // A place: `X Y` or a PATH, starting at word i; advances i past it.
    bool place(size_t& i, bool allowBy) {
        if (i >= c_.args.size()) return fail(c_.name + ": a place is missing");
        // Tested before the path branch, so where a relative place is allowed the word "by" is
        // never read as a node's name.
        if (allowBy && c_.args[i] == "by") {
            if (i + 2 >= c_.args.size()) return fail(c_.name + ": by takes DX DY");
            if (!distance(i + 1) || !distance(i + 2)) return false;
            i += 3;
            return true;
        }
        // A word that parses as a number always starts an X Y pair. A node named 7 can still be
        // reached as "/7", which is no number and whose leading slash the path parser drops.
        if (parseNumber(c_.args[i])) {
            if (i + 1 >= c_.args.size()) return fail(c_.name + ": " + c_.args[i] + " needs a Y");
            if (!number(i + 1)) return false;
            i += 2;
            return true;
        }
        if (!path(i)) return false;
        i += 1;
        return true;
    }
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

private:
    const Command& c_;
};

// Everything about one command that does not need the game running.
std::string check(const Command& c) {
    Checker k(c);
    const auto& a = c.args;
    const std::string& n = c.name;
    bool good = true;
    if (n == "size") {
        good = k.count(2, 2) && k.integer(0, 1, 16384) && k.integer(1, 1, 16384);
    } else if (n == "safe-area") {
        // The origin may be negative; width and height may not.
        good = k.count(4, 4) && k.number(0) && k.number(1) && k.number(2, 0) && k.number(3, 0);
    } else if (n == "seed") {
        // The upper bound is the largest value of the uint32_t that the harness takes as its seed.
        good = k.count(1, 1) && k.integer(0, 0, 4294967295LL);
    } else if (n == "store") {
        good = k.count(3, 3) && k.oneOf(0, {"bool", "int"}) &&
               (a[0] == "bool" ? k.oneOf(2, {"true", "false"}) : k.integer(2, INT32_MIN, INT32_MAX));
    } else if (n == "host") {
        // The first count guarantees that a[0] exists; the second depends on it, as reply needs at
        // least one word of text after the method and missing takes none.
        good = k.count(2, SIZE_MAX) && k.oneOf(0, {"reply", "missing"}) &&
               (a[0] == "reply" ? k.count(3, SIZE_MAX) : k.count(2, 2));
    } else if (n == "day") {
        good = k.count(1, 1) && k.integer(0, 1, 31);
    } else if (n == "launch" || n == "background" || n == "foreground" || n == "back") {
        good = k.count(0, 0);
    } else if (n == "wait") {
        good = k.count(1, 1) && k.number(0, 0, kMaxSeconds);
    } else if (n == "tap") {
        size_t i = 0;
        // place() leaves i just past what it read: 2 for "tap 10 20", 1 for "tap menu/play". In
        // "tap menu play" a word remains, which is the error.
        good = k.count(1, 2) && k.place(i, false) && (i == a.size() || k.fail("tap: too many arguments"));
    } else if (n == "down" || n == "move" || n == "up" || n == "cancel") {
        // A place, then the finger; a finger already down may go `by DX DY` from where it is.
        size_t i = 0;
        // The longest form is "move by 5 0 1": the place takes three words and the finger the
        // fourth. Fingers run from 0 to 9.
        good = k.count(1, 4) && k.place(i, n != "down") &&
               (i == a.size() || (k.integer(i, 0, 9) && (++i == a.size() || k.fail(n + ": too many arguments"))));
    } else if (n == "wait-for") {
        // Three forms: a PATH alone, PATH over PATH, or PATH FIELD VALUE with one or more value
        // words. "over" is tested first, as it is not a field name.
        good = k.count(1, SIZE_MAX) && k.path(0);
        if (good && a.size() > 1) {
            if (a[1] == "over")
                good = (a.size() == 3 || k.fail("wait-for: over takes one PATH")) && k.path(2);
            else if (!isNodeField(a[1]))
                good = k.fail("wait-for: unknown field \"" + a[1] + "\"");
            else
                good = k.count(3, SIZE_MAX);
        }
    } else if (n == "wait-gone") {
        good = k.count(1, 1) && k.path(0);
    } else if (n == "scrub") {
        good = k.count(3, 4) && k.path(0) && (a[1] == "over" || k.fail("scrub: PATH over PATH [SECONDS]")) && k.path(2) &&
               (a.size() == 3 || k.number(3, 0, kMaxSeconds));
    } else if (n == "drag") {
        size_t i = 0;
        // Both places share i, so the second starts where the first ended. Two paths make the
        // minimum of 2 words; "drag 10 20 by 5 0 1.5" makes the maximum of 6.
        good = k.count(2, 6) && k.place(i, false) && k.place(i, true);
        if (good && i < a.size())
            good = k.number(i, 0, kMaxSeconds) && (++i == a.size() || k.fail("drag: too many arguments"));
    } else if (n == "callback") {
        good = k.count(1, 1) && k.oneOf(0, {"banner-loaded", "video-loaded", "video-closed"});
    } else if (n == "dump" || n == "calls" || n == "sounds" || n == "storedump" || n == "shot") {
        good = k.count(1, 1) && k.fileName(0);
    } else if (n == "expect") {
        // At least one value word is required; an empty text is expected by writing "".
        good = k.count(3, SIZE_MAX) && k.path(0);
        if (good && !isNodeField(a[1])) good = k.fail("expect: unknown field \"" + a[1] + "\"");
    } else if (n == "expect-missing") {
        good = k.count(1, 1) && k.path(0);
    }
    return good ? std::string() : k.error;
}

}  // namespace

// On an error the result carries the line and message along with the commands parsed before it, so
// callers have to look at the error before using the list.
ParsedScript parseScript(std::string_view text) {
    ParsedScript script;
    bool launched = false;
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so the number matches the line in the script's text,
        // starting at 1.
        ++lineNumber;

        auto fail = [&](const std::string& message) {
            script.errorLine = lineNumber;
            script.error = message;
            return script;
        };
        auto split = words(line);
        if (!split) return fail("a quote is not closed");
        if (split->empty()) continue;

        // The first word is the name and the rest are args, so index 0 in check() is the second
        // word on the line.
        Command command{lineNumber, (*split)[0], {split->begin() + 1, split->end()}};
        const Syntax* syntax = nullptr;
        for (const auto& s : kCommands)
            if (s.name == command.name) syntax = &s;
        if (!syntax) return fail("unknown command \"" + command.name + "\"");
        // Order is tested before the arguments, so a misplaced command is reported as misplaced
        // even if its arguments are also wrong.
        if (syntax->phase == Phase::BeforeLaunch && launched)
            return fail(command.name == "launch" ? "launch comes once" : command.name + " must come before launch");
        if (syntax->phase == Phase::AfterLaunch && !launched) return fail(command.name + " needs launch first");
        if (std::string why = check(command); !why.empty()) return fail(why);
        if (command.name == "launch") launched = true;
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace automation
