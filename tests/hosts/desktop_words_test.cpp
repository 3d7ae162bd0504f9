// The PC's own cards and dialogs speak the player's language, from the same tables as the game.

#include <string>

#include "engine/media/text.h"
#include "engine/render/overlay.h"
#include "game/platform/sdk_manager.h"
#include "game/state/language_manager.h"
#include "hosts/desktop/host_words.h"
#include "hosts/desktop/overlay_card.h"
#include "tests/hosts/desktop_fixture.h"

namespace {

// The language is set on a singleton, so it goes back to English after each test and French does
// not carry over into the next.
class DesktopWordsTest : public DesktopHostTest {
protected:
    void TearDown() override {
        LanguageManager::getInstance()->setCurrentLanguage(kEnglish);
        DesktopHostTest::TearDown();
    }
    // Every word the overlay shows, each followed by "|".
    static std::string overlayWords() {
        std::string words;
        // The lambda receives itself as an argument because it cannot name itself while being
        // defined. A hidden node ends the walk for its whole subtree, so a visible text under a
        // hidden parent is not counted.
        auto walk = [&](auto&& self, const engine::Node* n) -> void {
            if (!n->visible()) return;
            if (auto* t = dynamic_cast<const engine::Text*>(n)) words += t->text() + "|";
            for (engine::Node* c : n->children()) self(self, c);
        };
        walk(walk, engine::Overlay::instance().root());
        return words;
    }
    static constexpr int kEnglish = 2, kFrench = 9;
};

TEST_F(DesktopWordsTest, FillsPutInTheirValuesOnceAndAnUnknownTextSaysItsName) {
    LanguageManager::getInstance()->setCurrentLanguage(kEnglish);
    struct Case {
        const char* id;
        std::string value;
        std::string expected;
    };
    const Case cases[] = {
        {"desktop_closes_in", "3", "Closes in 3"},
        // A path that itself holds braces is shown as it is, not filled in again.
        {"desktop_saved_to", "/home/{path}/{n}.png", "Saved to /home/{path}/{n}.png"},
        {"desktop_saved_to", "", "Saved to "},
        {"desktop_close", "unused", "Close"},
        {"no_such_text_anywhere", "x", "no_such_text_anywhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Both fills get the same value whichever place the text has, so a fill without a place
        // must be ignored: "Close" stays "Close". In the braces case, filling the result a second
        // time would replace the {n} inside the path.
        EXPECT_EQ(hostWords(c.id, {{"n", c.value}, {"path", c.value}}), c.expected);
    }
    EXPECT_EQ(hostWords("desktop_closes_in"), "Closes in {n}") << "a place with no fill stays as written";
}

TEST_F(DesktopWordsTest, AnAdvertItsCountdownAndItsCloseButtonAreInThePlayersLanguage) {
    LanguageManager::getInstance()->setCurrentLanguage(kFrench);
    SDKManager::showInterstial();
    // Two frames are about 0.03 s, so the countdown must still read its first number, 5.
    frames(2);
    std::string words = overlayWords();
    // The bar in the search pins the end of a text, so "dans 5|" would not match "dans 50". The
    // accented literal is compared byte by byte, so this source must stay in UTF-8.
    EXPECT_NE(words.find("Publicité|"), std::string::npos) << words;
    EXPECT_NE(words.find("Fermeture dans 5|"), std::string::npos) << words;
    EXPECT_EQ(words.find("Fermer|"), std::string::npos) << "no close button before its time: " << words;
    frames(int(OverlayCard::kCloseAfter * 60) + 2);
    words = overlayWords();
    EXPECT_NE(words.find("Fermer|"), std::string::npos) << words;
    EXPECT_EQ(words.find("Fermeture dans"), std::string::npos) << "the countdown gives way: " << words;
    game->tap(engine::Vec2(360, 1280 * 0.3f));
    frames(2);
    EXPECT_FALSE(engine::Overlay::instance().blocking());

    // The advert is closed before the rating dialog is asked for, so the words read next belong to
    // the dialog.
    SDKManager::showCommon();
    frames(1);
    words = overlayWords();
    EXPECT_NE(words.find("Vous aimez Spotlight ?|"), std::string::npos) << words;
    EXPECT_NE(words.find("Plus tard|"), std::string::npos) << words;
}

}  // namespace
