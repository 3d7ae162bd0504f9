/*
 * Checks how the game settles on a language at launch and how texts follow it afterwards. A valid
 * saved number wins; otherwise the host is asked once, and its reply is saved only if it names a
 * language. Setting a language loads that language's table, saves the number and relabels the
 * texts on screen. Lookups fall back to English where the table has no entry. Stored values and
 * host replies must be put in place before launch(), because the choice is made there.
 */
#include "tests/support/shell_fixture.h"

#include "engine/media/text.h"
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
    // The language must also be the very first key that the launch writes.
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

// Covers numbers just outside the range (0, 13, -1) and replies that do not begin with a number.
// The language stays 1 in memory only.
TEST_F(Languages, AReplyThatIsNoLanguageAsksOnceAndSavesNothing) {
    for (const char* reply : {"0", "13", "-1", "abc", "", "x2"}) {
        restart();
        game->hostReply("getLanguage", reply);
        game->launch();
        EXPECT_EQ(callCount("getLanguage"), 1) << reply;
        EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), 1) << reply;
        // -7 is no language, so reading it back proves that the key was never written. A default
        // of 0 or 1 could hide a wrongly saved value.
        EXPECT_EQ(game->store().getInt("language", -7), -7) << reply;
    }
}

TEST_F(Languages, AReplyIsReadByItsLeadingDigits) {
    // Leading blanks are skipped and whatever follows the digits is ignored: "2x" gives 2, while
    // "x2" in the test above gives nothing.
    const std::pair<const char*, int> cases[] = {{"2x", 2}, {" 11", 11}, {"5\n", 5}};
    for (const auto& [reply, language] : cases) {
        restart();
        // A language saved by the case before would be loaded without asking, and this case's
        // reply would never be read.
        game->storeInt("language", 0);  // as on a fresh install: the host is asked
        game->hostReply("getLanguage", reply);
        game->launch();
        EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), language) << reply;
        EXPECT_EQ(game->store().getInt("language", -7), language) << reply;
    }
}

// A missing method counts like a useless reply: language 1 is used for this run, and the unsaved
// key makes the next launch ask again.
TEST_F(Languages, WithoutTheHostMethodTheLanguageStaysAndIsAskedAgainNextTime) {
    game->hostMissing("getLanguage");
    game->launch();
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), 1);
    EXPECT_EQ(game->store().getInt("language", -7), -7);
}

// 99 lies outside the range and is treated as if nothing were saved; the host's answer then
// overwrites it.
TEST_F(Languages, ADamagedSavedLanguageAsksTheHostInstead) {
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
    // Without a loaded table the lookups below would be answered by the English fallback alone and
    // would prove nothing about the file.
    ASSERT_FALSE(languages->texts().empty()) << "language/language_yingyu.xml is loaded";
    EXPECT_EQ(languages->getInfo("play"), "Play");
    EXPECT_EQ(languages->getInfo("no such text"), "");
    languages->setCurrentLanguage(9);
    EXPECT_NE(languages->getInfo("play"), "Play") << "the French table replaces the English one";
    EXPECT_EQ(game->store().getInt("language", 0), 9);
}

TEST_F(Languages, ATextTheLanguageLacksShowsInEnglish) {
    game->storeInt("language", 11);
    game->launch();
    LanguageManager* languages = LanguageManager::getInstance();
    // Shows first that the Japanese table has this text, so the English one further down can only
    // come from the entry's removal.
    EXPECT_EQ(languages->getInfo("agree"), "同意する");
    // A Japanese table without the id, as a translation that is behind the English one would be.
    std::erase_if(const_cast<std::vector<LanguageManager::Text>&>(languages->texts()),
                  [](const LanguageManager::Text& t) { return t.id == "agree"; });
    EXPECT_EQ(languages->getInfo("agree"), "I agree");
}

TEST_F(Languages, ANumberThatIsNoLanguageNamesNoFileButShowsEnglishTexts) {
    game->storeInt("language", 2);
    game->launch();
    LanguageManager* languages = LanguageManager::getInstance();
    // None of these has a table, so texts() is empty and the file name has nothing between the
    // underscore and the extension. getInfo must still answer from the English texts.
    for (int n : {13, -1, 99}) {
        languages->setCurrentLanguage(n);
        EXPECT_EQ(LanguageManager::languageFile(n), "language/language_.xml") << n;
        EXPECT_TRUE(languages->texts().empty()) << n;
        EXPECT_EQ(languages->getInfo("disagree"), "No, thanks") << n << ": English, not an empty label";
    }
}

TEST_F(Languages, ChangingTheLanguageRelabelsTheScreenThatIsUp) {
    game->storeInt("language", 2);
    game->launch();  // no consent yet: the consent dialog is the screen
    game->wait(1);
    // On a missing node or one that is not a Text it returns a message with the path, so a failed
    // comparison shows which label was not found.
    auto label = [&](const char* path) {
        auto* text = dynamic_cast<engine::Text*>(game->find(path));
        return text ? text->text() : std::string("(no text at ") + path + ")";
    };
    EXPECT_EQ(label("**/di/agree/label"), "I agree");
    EXPECT_EQ(label("**/di/title"), "Hello, grown-ups!");
    // No frame is run between the change and the checks, so the labels must be replaced within the
    // call itself.
    LanguageManager::getInstance()->setCurrentLanguage(1);
    EXPECT_EQ(label("**/di/agree/label"), "同意");
    EXPECT_EQ(label("**/di/disagree/label"), "不同意");
    EXPECT_EQ(label("**/di/title"), "家长您好！");
    LanguageManager::getInstance()->setCurrentLanguage(3);
    EXPECT_EQ(label("**/di/agree/label"), "أوافق");
}

}  // namespace
