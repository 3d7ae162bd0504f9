/*
 * Looks a text up in the game's language tables and copies it out in one pass from left to right,
 * putting values in place of the marks it knows.
 */
#include "hosts/desktop/host_words.h"

#include "game/state/language_manager.h"

std::string hostWords(std::string_view id, std::initializer_list<WordFill> fills) {
    std::string words = LanguageManager::getInstance()->getInfo(id);
    // A pack without the text still says something a grown-up can look up.
    if (words.empty()) words = std::string(id);
    std::string out;
    out.reserve(words.size());
    for (size_t i = 0; i < words.size();) {
        bool filled = false;
        if (words[i] == '{') {
            for (const WordFill& fill : fills) {
                // Name and closing brace must both match: with only n given, {name} is copied as
                // it stands.
                if (words.compare(i + 1, fill.name.size(), fill.name) != 0 || i + 1 + fill.name.size() >= words.size() ||
                    words[i + 1 + fill.name.size()] != '}')
                    continue;
                out += fill.value;
                i += fill.name.size() + 2;
                filled = true;
                break;
            }
        }
        if (!filled) out += words[i++];
    }
    return out;
}
