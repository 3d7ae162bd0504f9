/*
 * Loads one language's texts into memory and hands out words by id, with the English table as a
 * second source. A change of language runs through setCurrentLanguage, which reads the table,
 * saves the number and refills the running scene in that order. Lookups go through getInfo, which
 * fillTexts uses for each text node that has an id.
 */
#include "game/state/language_manager.h"

#include <string_view>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/media/text.h"
#include "engine/media/text_layout.h"
#include "game/platform/sdk_manager.h"
#include "game/state/language_table.h"
#include "game/state/local_manager.h"
#include "game/state/relaunch.h"

LanguageManager* LanguageManager::getInstance() {
    static LanguageManager* instance = resetOnRelaunch(new LanguageManager());
    return instance;
}

void LanguageManager::reset() {
    currentLanguage_ = 1;
    texts_.clear();
    english_.clear();
    englishRead_ = false;
}

// Languages count from 1 and the suffix array from 0: 2 takes entry 1 and gives
// "language/language_yingyu.xml", while 13 gives "language/language_.xml".
std::string LanguageManager::languageFile(int32_t n) {
    std::string_view suffix = isLanguage(n) ? kLanguageSuffixes[n - 1] : std::string_view();
    return "language/language_" + std::string(suffix) + ".xml";
}

void LanguageManager::setCurrentLanguage(int32_t n) {
    if (n == LANGUAGE_NONE) {
        SDKManager::getLanguage();
        return;
    }
    // The number is set first because both the table read and the save take it from
    // currentLanguage_.
    currentLanguage_ = n;
    onReadLanguage();
    LocalManager::getInstance()->onWriteLocal_Language();
    // A screen that is up already speaks the new language at once.
    fillTexts(engine::Director::instance().runningScene());
}

void LanguageManager::onReadLanguage() { texts_ = readLanguageTable(languageFile(currentLanguage_)); }

const std::vector<LanguageManager::Text>& LanguageManager::english() const {
    if (!englishRead_) {
        english_ = readLanguageTable(languageFile(LANGUAGE_YINGYU));
        // Set even when the table came back empty, so a missing file is not read and logged again
        // at each lookup.
        englishRead_ = true;
    }
    return english_;
}

namespace {

// The first entry wins when an id occurs twice. The pointer refers into the vector and is good
// only until that table is changed.
const std::string* find(const std::vector<LanguageManager::Text>& texts, std::string_view id) {
    for (const LanguageManager::Text& t : texts)
        if (t.id == id) return &t.info;
    return nullptr;
}

}  // namespace

std::string LanguageManager::getInfo(std::string_view id) const {
    if (const std::string* info = find(texts_, id)) return *info;
    if (const std::string* info = find(english(), id)) return *info;
    return {};
}

bool LanguageManager::isRightToLeft() const {
    size_t rightToLeft = 0;
    for (const Text& t : texts_) rightToLeft += engine::readsRightToLeft(t.info);
    // More than half is needed: with 10 texts, 5 give 10 > 10, false, and 6 give 12 > 10, true. An
    // empty table counts as left to right.
    return rightToLeft * 2 > texts_.size();
}

void LanguageManager::fillTexts(engine::Node* root) const {
    if (!root) return;
    if (auto* text = dynamic_cast<engine::Text*>(root); text && !text->textId().empty()) {
        std::string info = getInfo(text->textId());
        if (!info.empty()) text->setText(info);
    }
    for (engine::Node* child : root->children()) fillTexts(child);
}
