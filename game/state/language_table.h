#pragma once
// The language files: one suffix per LANGUAGE_TYPE, in number order, and the reader of a file's
// table of texts.

#include <string>
#include <string_view>
#include <vector>

#include "game/state/language_manager.h"

inline constexpr std::string_view kLanguageSuffixes[LanguageManager::kLanguageCount] = {
    "zhongwen", "yingyu", "alaboyu", "putaoyayu", "xibanyayu", "yuenanyu",
    "yinniyu",  "eyu",    "fayu",    "hanyu",     "riyu",      "taiyu",
};

// The file's dictionaries in file order. A missing or unreadable file gives an empty table; a
// dictionary without "id" or "info" is skipped. Both are logged.
std::vector<LanguageManager::Text> readLanguageTable(const std::string& file);
