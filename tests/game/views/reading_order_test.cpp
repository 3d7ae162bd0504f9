// Two answers side by side stand in the player's reading order: the one a left-to-right reader
// meets first on the left, and on the right in a right-to-left language (Arabic), on every panel
// that offers such a pair. The consent dialog's pair is checked with the start-up.
#include "tests/support/shell_fixture.h"

#include "game/app/button_layer.h"
#include "game/app/screen_manager.h"
#include "game/state/language_manager.h"

namespace {

struct Pair {
    const char* what;
    void (*open)(automation::Harness& game);
    const char* first;   // met first by a left-to-right reader
    const char* second;
};

const Pair kPairs[] = {
    {"the exit panel's stay and leave", [](automation::Harness& game) { game.back(); },
     "tuichu_view/**/close", "tuichu_view/**/tuichu"},
    {"the photo's keep and send",
     [](automation::Harness& game) {
         ScreenManager::getInstance()->changeScene(SCENE_TRAINING, false);
         game.wait(0.5);
         ButtonLayer::getInstance()->onSave(nullptr);
     },
     "**/@PrintScreenView/**/photo", "**/@PrintScreenView/**/email"},
};

using ReadingOrder = ShellTest;

TEST_F(ReadingOrder, PairsOfAnswersSwapSidesInARightToLeftLanguage) {
    for (int32_t language : {int32_t(LANGUAGE_YINGYU), int32_t(LANGUAGE_ALABOYU), int32_t(LANGUAGE_ZHONGWEN)}) {
        SCOPED_TRACE(LanguageManager::languageFile(language));
        for (const Pair& pair : kPairs) {
            SCOPED_TRACE(pair.what);
            restart();
            game->storeInt("language", language);
            launchToHome();
            pair.open(*game);
            game->wait(0.8);
            engine::Node* first = game->find(pair.first);
            engine::Node* second = game->find(pair.second);
            ASSERT_TRUE(first && second);
            const engine::Rect a = first->worldBox(), b = second->worldBox();
            EXPECT_FLOAT_EQ(a.midY(), b.midY());
            if (language == LANGUAGE_ALABOYU) {
                EXPECT_GT(a.minX(), b.maxX()) << "the first answer on the right";
            } else {
                EXPECT_LT(a.maxX(), b.minX()) << "the first answer on the left";
            }
        }
    }
}

}  // namespace
