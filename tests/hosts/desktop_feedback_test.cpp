// Every press that a phone answers with a screen of its own answers on a PC too: a notice or a
// small dialog on the host overlay, pages in the browser when one can be started.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/media/text.h"
#include "game/app/screen_manager.h"
#include "game/platform/sdk_manager.h"
#include "hosts/desktop/notice_board.h"
#include "tests/hosts/desktop_fixture.h"

namespace {

namespace fs = std::filesystem;

class DesktopFeedbackTest : public DesktopHostTest {
protected:
    void SetUp() override {
        DesktopHostTest::SetUp();
        const char* old = std::getenv("XDG_PICTURES_DIR");
        oldPictures_ = old ? old : "";
        hadPictures_ = old != nullptr;
        pictures_ = fs::path(dataDir) / "pictures";
        setenv("XDG_PICTURES_DIR", pictures_.c_str(), 1);
        desktopHostSetOpener("no-such-opener-anywhere");
    }
    void TearDown() override {
        if (hadPictures_) setenv("XDG_PICTURES_DIR", oldPictures_.c_str(), 1);
        else unsetenv("XDG_PICTURES_DIR");
        DesktopHostTest::TearDown();
    }

    // The name of what the overlay shows, and every word on it.
    std::string shownName() const {
        engine::Node* n = desktopHostNotice();
        return n && n->parent() ? n->name() : "";
    }
    std::string shownWords() const {
        std::string words;
        auto walk = [&](auto&& self, const engine::Node* n) -> void {
            if (auto* t = dynamic_cast<const engine::Text*>(n); t && t->visible()) words += t->text() + "|";
            for (engine::Node* c : n->children()) self(self, c);
        };
        if (engine::Node* n = desktopHostNotice()) walk(walk, n);
        return words;
    }
    bool tapOnNotice(const std::string& child) {
        engine::Node* n = desktopHostNotice();
        engine::Node* c = n ? n->childByName(child) : nullptr;
        if (!c) return false;
        game->tap(automation::Harness::centreOf(*c));
        frames(1);
        return true;
    }
    void unfoldBarAndTap(const char* button) {
        if (visible("**/@ButtonLayer/**/set_on")) {
            ASSERT_TRUE(game->tap("**/@ButtonLayer/**/set_on"));
            frames(30);
        }
        ASSERT_TRUE(game->tap(std::string("**/@ButtonLayer/**/") + button));
        frames(40);
    }
    void goHome() {
        ScreenManager::getInstance()->changeScene(SCENE_HOME, false);
        frames(60);
    }

    fs::path pictures_;
    std::string oldPictures_;
    bool hadPictures_ = false;
};

TEST_F(DesktopFeedbackTest, RatingFromTheBarOrTheHomeScreenOpensTheDialogAndAStarThanksAndCloses) {
    unfoldBarAndTap("common");
    ASSERT_EQ(shownName(), NoticeBoard::kRating) << "the bar's rate button";
    EXPECT_TRUE(engine::Overlay::instance().blocking()) << "the dialog holds the game's touches";
    ASSERT_TRUE(tapOnNotice("star4"));
    EXPECT_NE(shownWords().find("Thank you!"), std::string::npos) << shownWords();
    EXPECT_NE(shownWords().find("4 of 5 stars"), std::string::npos) << shownWords();
    frames(int(NoticeBoard::kThanksSeconds * 60) + 2);
    EXPECT_EQ(shownName(), "") << "the thanks go by themselves";

    goHome();
    ASSERT_TRUE(game->tap("**/@RateUsView/**/common"));
    frames(1);
    ASSERT_EQ(shownName(), NoticeBoard::kRating) << "the home screen's rate button";
    ASSERT_TRUE(tapOnNotice("button"));
    EXPECT_EQ(shownName(), "") << "not now closes it";
}

TEST_F(DesktopFeedbackTest, APageOpensInTheBrowserWhenOneStartsElseItsAddressIsShown) {
    goHome();
    const char* policy = "**/@YinSiZhengCeShuPingView/**/yinsizhengce/button#1";
    ASSERT_TRUE(game->tap(policy));
    frames(1);
    ASSERT_EQ(shownName(), NoticeBoard::kAddress) << "no opener on this machine";
    EXPECT_NE(shownWords().find("file://"), std::string::npos) << shownWords();
    EXPECT_NE(shownWords().find("privacy.html"), std::string::npos) << shownWords();
    ASSERT_TRUE(tapOnNotice("button"));
    EXPECT_EQ(shownName(), "");

    // An opener that starts and succeeds: a notice says the page is on its way.
    desktopHostSetOpener("true");
    ASSERT_TRUE(game->tap(policy));
    frames(1);
    EXPECT_EQ(shownName(), NoticeBoard::kNotice);
    EXPECT_NE(shownWords().find("privacy policy"), std::string::npos) << shownWords();
    EXPECT_FALSE(engine::Overlay::instance().blocking()) << "a notice leaves the game playable";
    frames(int(NoticeBoard::kNoticeSeconds * 60) + 2);
    EXPECT_EQ(shownName(), "") << "a notice goes after a moment";
}

TEST_F(DesktopFeedbackTest, ADoubleTapOnALinkOpensItsPageOnceAndALaterTapOpensItAgain) {
    // An opener that notes each address it is given, one a line.
    const fs::path opened = fs::path(dataDir) / "opened.txt";
    const fs::path opener = fs::path(dataDir) / "opener.sh";
    std::ofstream(opener.string()) << "#!/bin/sh\necho \"$1\" >> '" << opened.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    desktopHostSetOpener(opener.c_str());
    auto openedPages = [&] {
        std::vector<std::string> pages;
        std::ifstream in(opened.string());
        for (std::string line; std::getline(in, line);) pages.push_back(line);
        return pages;
    };
    // Waits until the opener has noted `count` pages (the openers run on their own).
    auto waitForPages = [&](size_t count) {
        for (int i = 0; i < 500 && openedPages().size() < count; ++i) usleep(10000);
        return openedPages();
    };
    const std::string page = "https://apps.example.com/starlight-kids/app";
    const std::string other = "https://apps.example.com/another/app";
    SDKManager::onApp(page);
    frames(6);  // a tenth of a second: the second tap of a double tap
    SDKManager::onApp(page);
    frames(1);
    // Another page opens at once; when both have been noted, a second opener of the first page
    // would have been started before it.
    SDKManager::onApp(other);
    frames(1);
    std::vector<std::string> pages = waitForPages(2);
    EXPECT_EQ(std::count(pages.begin(), pages.end(), page), 1) << "the double tap opened the page once";
    EXPECT_EQ(std::count(pages.begin(), pages.end(), other), 1);
    frames(70);
    SDKManager::onApp(page);
    frames(1);
    pages = waitForPages(3);
    EXPECT_EQ(std::count(pages.begin(), pages.end(), page), 2) << "a tap a second later is a new wish";
}

TEST_F(DesktopFeedbackTest, AnAppLinkThatIsNoWebAddressIsShownAndNeverOpened) {
    desktopHostSetOpener("true");
    const std::string links[] = {"market://details?id=x", "file:///etc/passwd", "javascript:alert(1)"};
    for (const std::string& link : links) {
        SDKManager::onApp(link);
        frames(1);
        EXPECT_EQ(shownName(), NoticeBoard::kAddress) << link;
        EXPECT_NE(shownWords().find(link), std::string::npos) << link;
    }
    SDKManager::onApp("https://apps.example.com/starlight-kids/app");
    frames(1);
    EXPECT_EQ(shownName(), NoticeBoard::kNotice);
}

TEST_F(DesktopFeedbackTest, KeepingAndSendingThePhotoSayWhereItIsAndAnUnwritableFolderSaysSo) {
    unfoldBarAndTap("save");
    ASSERT_TRUE(game->tap("**/@PrintScreenView/**/photo"));
    frames(40);
    ASSERT_EQ(shownName(), NoticeBoard::kNotice);
    EXPECT_NE(shownWords().find("Saved to "), std::string::npos) << shownWords();
    EXPECT_NE(shownWords().find("spotlight-"), std::string::npos) << shownWords();
    ASSERT_TRUE(game->tap("**/@PrintScreenView/**/email"));
    frames(40);
    EXPECT_NE(shownWords().find("Shared"), std::string::npos) << shownWords();
    ASSERT_TRUE(game->tap("**/@PrintScreenView/**/close"));
    frames(40);  // it shrinks away before the bar can be touched again

    // A folder that is a file cannot take the picture: nothing is written, and the player is told.
    fs::remove_all(pictures_);
    std::ofstream(pictures_.string()) << "not a folder";
    unfoldBarAndTap("save");
    ASSERT_TRUE(game->tap("**/@PrintScreenView/**/photo"));
    frames(40);
    ASSERT_EQ(shownName(), NoticeBoard::kNotice);
    EXPECT_NE(shownWords().find("could not be saved"), std::string::npos) << shownWords();
    EXPECT_NE(shownWords().find("cannot be written"), std::string::npos) << shownWords();
}

}  // namespace
