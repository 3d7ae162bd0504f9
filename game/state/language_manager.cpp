#include "game/state/language_manager.h"

#include <string_view>

#include "engine/core/log.h"
#include "game/platform/sdk_manager.h"
#include "game/state/language_table.h"
#include "game/state/local_manager.h"

LanguageManager* LanguageManager::getInstance() {
    static LanguageManager* instance = new LanguageManager();
    return instance;
}

void LanguageManager::reset() {
    currentLanguage_ = 1;
    texts_.clear();
}

std::string LanguageManager::languageFile(int32_t n) {
    std::string_view suffix = isLanguage(n) ? kLanguageSuffixes[n - 1] : std::string_view();
    return "language/language_" + std::string(suffix) + ".xml";
}

void LanguageManager::setCurrentLanguage(int32_t n) {
    if (n == LANGUAGE_NONE) {
        SDKManager::getLanguage();
        return;
    }
    currentLanguage_ = n;
    onReadLanguage();
    LocalManager::getInstance()->onWriteLocal_Language();
}

void LanguageManager::onReadLanguage() { texts_ = readLanguageTable(languageFile(currentLanguage_)); }

std::string LanguageManager::getInfo(std::string_view id) const {
    for (const Text& t : texts_)
        if (t.id == id) return t.info;
    return {};
}
