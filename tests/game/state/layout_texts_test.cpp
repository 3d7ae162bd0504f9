// Every word the game shows, in every language: each layout text's words are in every language
// file, show as themselves in the pack's fonts and fit the box their layout gives them; no layout
// text carries words of its own.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/layout/layout_loader.h"
#include "engine/media/font_chain.h"
#include "engine/media/text.h"
#include "game/app/asset_contract.h"
#include "game/state/language_table.h"
#include "tests/support/shell_fixture.h"

namespace {

using LayoutTexts = ShellTest;

std::string expanded(std::string_view pattern, int n) {
    std::string out(pattern);
    for (size_t at = out.find("{}"); at != std::string::npos; at = out.find("{}")) out.replace(at, 2, std::to_string(n));
    return out;
}

// The files of every layout row, and the ids of every text row, of every table.
void contractNames(std::set<std::string>& layouts, std::set<std::string>& codeTexts) {
    for (const ContractTable& table : assetContract()) {
        for (const ContractRow& row : table.rows) {
            auto& into = row.asset == AssetKind::Layout ? layouts : codeTexts;
            if (row.asset != AssetKind::Layout && row.asset != AssetKind::Text) continue;
            if (row.first == 0 && row.last == 0) into.insert(std::string(row.file));
            for (int n = row.first; n <= row.last && row.last > 0; ++n) into.insert(expanded(row.file, n));
        }
    }
}

// Words are letters of some script; a number or a sign reads the same in every language.
bool hasWords(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); });
}

void textsBelow(engine::Node* node, const std::string& path, std::map<std::string, engine::Text*>& out,
                std::vector<std::string>& fixedWords) {
    std::string here = path.empty() ? node->name() : path + "/" + node->name();
    if (auto* text = dynamic_cast<engine::Text*>(node)) {
        if (!text->textId().empty()) out[here] = text;
        else if (hasWords(text->text())) fixedWords.push_back(here + ": \"" + text->text() + "\"");
    }
    for (engine::Node* child : node->children()) textsBelow(child, here, out, fixedWords);
}

TEST_F(LayoutTexts, EveryLayoutTextIsInEveryLanguageAndFitsItsBox) {
    game->launch();
    std::map<std::string, std::string> tables[LanguageManager::kLanguageCount];
    for (int n = 1; n <= LanguageManager::kLanguageCount; ++n)
        for (const auto& t : readLanguageTable(LanguageManager::languageFile(n))) tables[n - 1].emplace(t.id, t.info);
    std::set<std::string> layouts, codeTexts;
    contractNames(layouts, codeTexts);
    size_t texts = 0;
    for (const std::string& file : layouts) {
        engine::Ref<engine::Node> root(engine::loadLayout(file));
        ASSERT_TRUE(root) << file;
        std::map<std::string, engine::Text*> found;
        std::vector<std::string> fixedWords;
        textsBelow(root.get(), "", found, fixedWords);
        for (const std::string& words : fixedWords)
            ADD_FAILURE() << file << ": " << words << " has no text id, so it shows these words in every language";
        for (const auto& [path, text] : found) {
            ++texts;
            const std::string where = file + ": " + path + " (" + text->textId() + ")";
            EXPECT_TRUE(text->hasBox()) << where << ": a text in the player's language needs the room it has";
            for (int n = 1; n <= LanguageManager::kLanguageCount; ++n) {
                auto info = tables[n - 1].find(text->textId());
                if (info == tables[n - 1].end()) {
                    ADD_FAILURE() << where << ": " << LanguageManager::languageFile(n) << " lacks it";
                    continue;
                }
                text->setText(info->second);
                EXPECT_TRUE(engine::FontChain::instance().shows(info->second, text->font()))
                    << where << " in " << n << ": \"" << info->second << "\" would show boxes";
                EXPECT_TRUE(text->fits()) << where << " in " << n << ": \"" << info->second << "\" overflows its "
                                          << text->box().width << " x " << text->box().height << " box even at "
                                          << text->shownFontSize();
            }
        }
    }
    EXPECT_GT(texts, 20u) << "the consent dialog alone has five";
    // The words the code shows itself are in every language too.
    for (const std::string& id : codeTexts)
        for (int n = 1; n <= LanguageManager::kLanguageCount; ++n)
            EXPECT_TRUE(tables[n - 1].count(id)) << LanguageManager::languageFile(n) << " lacks \"" << id << "\"";
}

}  // namespace
