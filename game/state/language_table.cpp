/*
 * Reads a property list whose root is an array of dictionaries and keeps the "id" and "info" of
 * each complete entry; a bad entry costs only itself, while a root of another shape gives no texts
 * at all.
 */
#include "game/state/language_table.h"

#include "engine/core/log.h"
#include "engine/io/plist.h"

std::vector<LanguageManager::Text> readLanguageTable(const std::string& file) {
    std::vector<LanguageManager::Text> texts;
    engine::Plist root = engine::Plist::readFile(file);
    if (!root.isArray()) {
        engine::logf("%s: no table of texts", file.c_str());
        return texts;
    }
    for (size_t i = 0; i < root.size(); ++i) {
        const engine::Plist& entry = root[i];
        if (!entry.has("id") || !entry.has("info")) {
            engine::logf("%s: text %zu lacks \"id\" or \"info\"; skipped", file.c_str(), i);
            continue;
        }
        texts.push_back({entry["id"].text(), entry["info"].text()});
    }
    return texts;
}
