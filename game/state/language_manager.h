#pragma once
// The game's language and its text table. The first run takes the device's language from the
// host; the choice is saved and restored at every start. Every word on screen comes from the
// table: layout texts that name a text id are filled when their layout is loaded and again when
// the language changes; a text the current language lacks shows in English.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

enum LANGUAGE_TYPE : int32_t {
    LANGUAGE_NONE = 0,  // not a language: ask the host
    LANGUAGE_ZHONGWEN = 1,
    LANGUAGE_YINGYU,
    LANGUAGE_ALABOYU,
    LANGUAGE_PUTAOYAYU,
    LANGUAGE_XIBANYAYU,
    LANGUAGE_YUENANYU,
    LANGUAGE_YINNIYU,
    LANGUAGE_EYU,
    LANGUAGE_FAYU,
    LANGUAGE_HANYU,
    LANGUAGE_RIYU,
    LANGUAGE_TAIYU,
};

class LanguageManager {
public:
    static constexpr int32_t kLanguageCount = 12;
    static LanguageManager* getInstance();
    virtual ~LanguageManager() = default;

    static bool isLanguage(int32_t n) { return n >= 1 && n <= kLanguageCount; }
    // "language/language_" + suffix + ".xml"; a number that is no language gives no suffix.
    static std::string languageFile(int32_t n);

    void setCurrentLanguage(int32_t n);
    int32_t getCurrentLanguage() const { return currentLanguage_; }
    void onReadLanguage();
    // The text of the current language, else the English one, else an empty text.
    std::string getInfo(std::string_view id) const;
    // Whether the current language reads right to left: most of its texts do, by the rule their
    // lines are laid out by. Screens mirror their reading order by it.
    bool isRightToLeft() const;
    // Gives every text below root that names a text id its words in the current language; a text
    // no table has keeps the words it has.
    void fillTexts(engine::Node* root) const;

    struct Text {
        std::string id, info;
    };
    const std::vector<Text>& texts() const { return texts_; }
    void reset();

private:
    LanguageManager() = default;
    int32_t currentLanguage_ = 1;
    std::vector<Text> texts_;  // file order
    // The fallback, read when first needed: also when no table could be read (no host to ask).
    const std::vector<Text>& english() const;
    mutable std::vector<Text> english_;
    mutable bool englishRead_ = false;
};
