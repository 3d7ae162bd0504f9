/*
 * Launches the game with different saved languages and host replies, and checks which language it
 * ends up using. Each test sets up the store or the host's reply before launch, because launch is
 * where the choice is made, then reads the outcome from the LanguageManager singleton and the
 * store. A usable saved number wins; otherwise the host is asked, and only a usable reply is
 * saved.
 */
#include "tests/game/shell_fixture.h"

#include "game/state/language_manager.h"

namespace {

using Languages = ShellTest;

TEST_F(Languages, ASavedLanguageIsLoadedWithoutAskingTheHost) {
    game->storeInt("language", 11);
    game->launch();
    EXPECT_EQ(callCount("getLanguage"), 0);
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), 11);
    EXPECT_EQ(LanguageManager::languageFile(11), "language/language_riyu.xml");
    EXPECT_EQ(game->store().getInt("language", 0), 11);
    EXPECT_EQ(written.front(), "language") << "written back unchanged";
}

TEST_F(Languages, AFirstRunTakesTheLanguageTheHostReports) {
    game->hostReply("getLanguage", "2");
    game->launch();
    EXPECT_EQ(callCount("getLanguage"), 1);
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), 2);
    EXPECT_EQ(LanguageManager::languageFile(2), "language/language_yingyu.xml");
    EXPECT_EQ(game->store().getInt("language", 0), 2);
}

TEST_F(Languages, AReplyThatIsNoLanguageAsksOnceAndSavesNothing) {
    // "x2" contains a digit but does not begin with one, so it counts as no language, unlike "2x"
    // in the next test.
    for (const char* reply : {"0", "13", "-1", "abc", "", "x2"}) {
        restart();
        game->hostReply("getLanguage", reply);
        game->launch();
        EXPECT_EQ(callCount("getLanguage"), 1) << reply;
        EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), 1) << reply;
        // -7 is only the fallback passed to getInt; getting it back shows that the key is absent,
        // not that language 1 was saved.
        EXPECT_EQ(game->store().getInt("language", -7), -7) << reply;
    }
}

TEST_F(Languages, AReplyIsReadByItsLeadingDigits) {
    const std::pair<const char*, int> cases[] = {{"2x", 2}, {" 11", 11}, {"5\n", 5}};
    for (const auto& [reply, language] : cases) {
        restart();
        game->storeInt("language", 0);  // as on a fresh install: the host is asked
        game->hostReply("getLanguage", reply);
        game->launch();
        EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), language) << reply;
        EXPECT_EQ(game->store().getInt("language", -7), language) << reply;
    }
}

TEST_F(Languages, WithoutTheHostMethodTheLanguageStaysAndIsAskedAgainNextTime) {
    game->hostMissing("getLanguage");
    game->launch();
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), 1);
    EXPECT_EQ(game->store().getInt("language", -7), -7);
}

TEST_F(Languages, ADamagedSavedLanguageAsksTheHostInstead) {
    // 99 counts as no saved language, so the host's 9 is used and overwrites it in the store.
    game->storeInt("language", 99);
    game->hostReply("getLanguage", "9");
    game->launch();
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), 9);
    EXPECT_EQ(game->store().getInt("language", 0), 9);
}

TEST_F(Languages, TextsAreLookedUpInTheLoadedFileAndAnUnknownIdentifierGivesNoText) {
    game->storeInt("language", 2);
    game->launch();
    LanguageManager* languages = LanguageManager::getInstance();
    ASSERT_FALSE(languages->texts().empty()) << "language/language_yingyu.xml is loaded";
    EXPECT_EQ(languages->getInfo("play"), "Play");
    EXPECT_EQ(languages->getInfo("no such text"), "");
    // Switching takes effect without another launch: it swaps the text table and saves the new
    // number.
    languages->setCurrentLanguage(9);
    EXPECT_NE(languages->getInfo("play"), "Play") << "the French table replaces the English one";
    EXPECT_EQ(game->store().getInt("language", 0), 9);
}

}  // namespace
