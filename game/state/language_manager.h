#pragma once
// The game's language and its text table. The first run takes the device's language from the
// host; the choice is saved and restored at every start.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    std::string getInfo(std::string_view id) const;

    struct Text {
        std::string id, info;
    };
    const std::vector<Text>& texts() const { return texts_; }
    void reset();

private:
    LanguageManager() = default;
    int32_t currentLanguage_ = 1;
    std::vector<Text> texts_;  // file order
};
