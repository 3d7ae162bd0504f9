// Two answers side by side stand in the player's reading order: the one a left-to-right reader
// meets first on the left, and on the right in a right-to-left language (Arabic), on every panel
// that offers such a pair; a button's icon leads its words from that side too. The consent
// dialog's pair is checked with the start-up.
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

void openExitPanel(automation::Harness& game) { game.back(); }

void openPhoto(automation::Harness& game) {
    ScreenManager::getInstance()->changeScene(SCENE_TRAINING, false);
    game.wait(0.5);
    ButtonLayer::getInstance()->onSave(nullptr);
}

void openYouMayLike(automation::Harness& game) {
    ScreenManager::getInstance()->changeScene(SCENE_SHOW, false);
    game.wait(1.5);
}

const Pair kPairs[] = {
    {"the exit panel's stay and leave", openExitPanel, "tuichu_view/**/close", "tuichu_view/**/tuichu"},
    {"the photo's keep and send", openPhoto, "**/@PrintScreenView/**/photo", "**/@PrintScreenView/**/email"},
};

struct IconButton {
    const char* what;
    void (*open)(automation::Harness& game);
    const char* button;
};

const IconButton kIconButtons[] = {
    {"the exit panel's stay", openExitPanel, "tuichu_view/**/close"},
    {"the exit panel's leave", openExitPanel, "tuichu_view/**/tuichu"},
    {"the photo's keep", openPhoto, "**/@PrintScreenView/**/photo"},
    {"the photo's send", openPhoto, "**/@PrintScreenView/**/email"},
    {"the you-may-like panel's more", openYouMayLike, "**/@CaiNiXiHuanView/**/btn_more"},
    {"the home screen's privacy", [](automation::Harness&) {}, "**/yinsizhengce/button"},
};

class ReadingOrder : public ShellTest {
protected:
    // A new run in the language, with the panel open and settled.
    void openIn(int32_t language, void (*open)(automation::Harness& game)) {
        restart();
        game->storeInt("language", language);
        launchToHome();
        open(*game);
        game->wait(0.8);
    }
};

TEST_F(ReadingOrder, PairsOfAnswersSwapSidesInARightToLeftLanguage) {
    for (int32_t language : {int32_t(LANGUAGE_YINGYU), int32_t(LANGUAGE_ALABOYU), int32_t(LANGUAGE_ZHONGWEN)}) {
        SCOPED_TRACE(LanguageManager::languageFile(language));
        for (const Pair& pair : kPairs) {
            SCOPED_TRACE(pair.what);
            openIn(language, pair.open);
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

TEST_F(ReadingOrder, AButtonsIconLeadsItsWordsFromTheSideTheyAreReadFrom) {
    for (int32_t language : {int32_t(LANGUAGE_YINGYU), int32_t(LANGUAGE_ALABOYU)}) {
        SCOPED_TRACE(LanguageManager::languageFile(language));
        for (const IconButton& b : kIconButtons) {
            SCOPED_TRACE(b.what);
            openIn(language, b.open);
            engine::Node* button = game->find(b.button);
            ASSERT_TRUE(button);
            engine::Node* icon = button->childByName("icon");
            engine::Node* label = button->childByName("label");
            ASSERT_TRUE(icon && label);
            const engine::Rect box = button->worldBox(), i = icon->worldBox(), l = label->worldBox();
            EXPECT_TRUE(box.contains({i.minX(), i.midY()}) && box.contains({i.maxX(), i.midY()}))
                << "the icon stays on its button";
            if (language == LANGUAGE_ALABOYU) {
                EXPECT_GT(i.midX(), l.maxX() - 1) << "the icon right of the words";
            } else {
                EXPECT_LT(i.midX(), l.minX() + 1) << "the icon left of the words";
            }
        }
    }
}

}  // namespace
