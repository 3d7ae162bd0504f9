/*
 * Follows a launch from the consent dialog through the logo to home, and checks what the store,
 * the host and the sound record along the way. Values written to the store before launch choose
 * the path: without yinsi_agree the dialog comes first, with it the logo does. Stored values
 * outlive restart, which some tests rely on and others must undo. The remaining tests cover the
 * tagline in different windows and languages, the order of the layers, and the policy link and
 * button.
 */
#include "tests/support/shell_fixture.h"

#include <algorithm>

#include "engine/store/store.h"
#include "game/state/language_manager.h"

namespace {

using ShellStartUp = ShellTest;

TEST_F(ShellStartUp, FirstLaunchShowsOnlyTheConsentDialogUntilTheChildAnswers) {
    game->launch();
    // Three seconds is far longer than the logo's half second, so its absence shows that the
    // launch is really waiting for an answer.
    game->wait(3);
    EXPECT_NE(game->find("**/@YinSiView"), nullptr);
    EXPECT_EQ(game->find("**/@LogoView"), nullptr);
    EXPECT_EQ(callCount("showSplash"), 0);
    EXPECT_FALSE(engine::RecordingAudio::installed()->musicPlaying());
    EXPECT_EQ(effects(), std::vector<std::string>{"yinsizhengce_res/tanchukuang.mp3"});
    EXPECT_FALSE(visible("@ButtonLayer"));
}

TEST_F(ShellStartUp, AgreeDuringTheOpeningAnimationDoesNothing) {
    game->launch();
    game->wait(0.2);
    // The tap finds the button and reports success, yet it must have no effect: at 0.2 s the
    // dialog is still opening. The other tests wait 0.6 s before they answer.
    ASSERT_TRUE(game->tap("**/di/agree"));
    game->wait(1);
    EXPECT_NE(game->find("**/@YinSiView"), nullptr);
    EXPECT_FALSE(game->store().getBool("yinsi_agree", false));
}

TEST_F(ShellStartUp, AgreeStoresConsentAsksForTheSplashAndGoesThroughTheLogoToHome) {
    game->launch();
    game->wait(0.6);
    ASSERT_TRUE(game->tap("**/di/agree"));
    EXPECT_TRUE(game->store().getBool("yinsi_agree", false));
    EXPECT_EQ(callCount("showSplash"), 1);
    game->wait(0.25);
    EXPECT_NE(game->find("@MainLayer/@LogoView"), nullptr);
    EXPECT_EQ(game->find("**/@LoadingView"), nullptr) << "the logo comes without the curtain";
    game->wait(0.5 + 0.9);
    EXPECT_NE(game->find("@MainLayer/@HomeView"), nullptr);
    // The splash was requested on agreeing, and the way through the logo to home must not ask for
    // it a second time.
    EXPECT_EQ(callCount("showSplash"), 1);
}

// A reader meets "No, thanks" first and "I agree" last: from the left in every language but
// Arabic, from the right in Arabic, where the two answers trade places and still answer as named.
TEST_F(ShellStartUp, TheAnswersStandInTheLanguagesReadingOrder) {
    // Language numbers start at 1 and the count itself is a valid number, hence the inclusive
    // bound.
    for (int32_t language = 1; language <= LanguageManager::kLanguageCount; ++language) {
        SCOPED_TRACE(LanguageManager::languageFile(language));
        restart();
        game->storeBool("yinsi_agree", false);  // the store is the run's before: ask again
        game->storeInt("language", language);
        game->launch();
        game->wait(0.6);
        const bool rightToLeft = language == LANGUAGE_ALABOYU;
        EXPECT_EQ(LanguageManager::getInstance()->isRightToLeft(), rightToLeft);
        engine::Node* agree = game->find("**/di/agree");
        engine::Node* disagree = game->find("**/di/disagree");
        ASSERT_TRUE(agree && disagree);
        const engine::Rect a = agree->worldBox(), d = disagree->worldBox();
        // Only the left and right places may be exchanged; both answers stay at one height.
        EXPECT_EQ(a.midY(), d.midY());
        if (rightToLeft) {
            EXPECT_LT(a.maxX(), d.minX()) << "agree on the left";
        } else {
            EXPECT_GT(a.minX(), d.maxX()) << "agree on the right";
        }
        // Tapping a point instead of a path makes whichever button stands on that side take the
        // touch, so a layout that moved the pictures but not their actions would fail.
        game->tap(engine::Vec2(a.midX(), a.midY()));
        EXPECT_TRUE(game->store().getBool("yinsi_agree", false)) << "the button on that side agrees";
        EXPECT_EQ(callCount("onExit"), 0);
    }
}

TEST_F(ShellStartUp, DisagreeAsksTheHostToExitAndTheDialogComesBackNextTime) {
    game->launch();
    game->wait(0.6);
    ASSERT_TRUE(game->tap("**/di/disagree"));
    EXPECT_EQ(callCount("onExit"), 1);
    // The host here only records the exit request, so the game runs on with the dialog open, and
    // its link can still be tapped.
    EXPECT_NE(game->find("**/@YinSiView"), nullptr);
    ASSERT_TRUE(game->tap("**/di/yinsi_lianjie"));
    EXPECT_EQ(callCount("onYinSiZhengCe"), 1);
    // The store survives the restart, so the dialog coming back shows that refusing did not store
    // a consent.
    restart();
    game->launch();
    game->wait(1);
    EXPECT_NE(game->find("**/@YinSiView"), nullptr);
}

TEST_F(ShellStartUp, ConsentGivenEarlierShowsTheLogoAtOnceWithOneSplash) {
    game->storeBool("yinsi_agree", true);
    game->launch();
    game->frames(1);
    EXPECT_NE(game->find("@MainLayer/@LogoView"), nullptr);
    EXPECT_EQ(game->find("**/@LoadingView"), nullptr);
    EXPECT_EQ(callCount("showSplash"), 1);
}

// The picture of the logo and of the curtain has its tagline's ribbon drawn in; the words come in
// the player's language, inside the window on a phone, a tall phone and a tablet alike.
TEST_F(ShellStartUp, TheLogoAndTheCurtainCarryTheTaglineInThePlayersLanguage) {
    // Three windows and two languages, one of them read from right to left, give six separate
    // launches.
    for (const engine::Size window : {engine::Size{720, 1280}, engine::Size{1080, 2340}, engine::Size{1536, 2048}})
        for (int32_t language : {int32_t(LANGUAGE_YINGYU), int32_t(LANGUAGE_ALABOYU)}) {
            SCOPED_TRACE(LanguageManager::languageFile(language));
            SCOPED_TRACE(window.width);
            restart();
            game->setWindowSize(window);
            game->storeBool("yinsi_agree", true);
            game->storeInt("language", language);
            game->launch();
            game->frames(1);
            const std::string tagline = LanguageManager::getInstance()->getInfo("title_tagline");
            // Guards the comparison below: if the text were missing, an empty label would equal
            // the empty entry and the check would pass.
            ASSERT_FALSE(tagline.empty());
            for (const char* path : {"@MainLayer/@LogoView/**/tagline", "**/@LoadingView/**/tagline"}) {
                SCOPED_TRACE(path);
                // The logo is on screen from the first frame, but the curtain comes only when the
                // logo hands over at 0.5 s, so the second path needs this wait before it can be
                // found.
                if (std::string(path).find("Loading") != std::string::npos) game->wait(0.6);
                engine::Node* words = game->find(path);
                ASSERT_NE(words, nullptr);
                EXPECT_EQ(words->textContent(), tagline);
                const engine::Rect box = words->worldBox();
                EXPECT_GT(box.minX(), 0);
                EXPECT_LT(box.maxX(), window.width);
            }
        }
}

TEST_F(ShellStartUp, LayersAndBannerPlaceholdersAreStackedInTheirOrder) {
    game->storeBool("yinsi_agree", true);
    game->hostReply("getBannerHeight", "50");
    game->launch();
    engine::Node* scene = game->find("@BgLayer")->parent();
    std::vector<std::string> order;
    // A child without a name is listed by its class, so the whole scene can be compared at once;
    // an extra, missing or misplaced child fails.
    for (engine::Node* child : scene->children())
        order.push_back(child->name().empty() ? child->className() : child->name());
    EXPECT_EQ(order, (std::vector<std::string>{"BgLayer", "MainLayer", "ButtonLayer", "UiLayer", "EffectLayer",
                                                "MiniGameLayer", "banner_bg", "__ads"}));
    engine::Node* strip = game->find("banner_bg");
    EXPECT_FLOAT_EQ(strip->scaleX(), 72);    // a 720-wide window, a 10-pixel picture
    EXPECT_FLOAT_EQ(strip->scaleY(), 6.5f);  // 50 + 15, no unsafe strip
    EXPECT_FALSE(strip->visible());
}

TEST_F(ShellStartUp, ThePolicyLinkLeavesTheDialogOpenAndAgreeStillAccepts) {
    game->launch();
    game->wait(0.6);
    ASSERT_TRUE(game->tap("**/di/yinsi_lianjie"));
    // Agreeing straight after the link shows that opening the policy neither closed the dialog nor
    // locked its buttons.
    ASSERT_TRUE(game->tap("**/di/agree"));
    EXPECT_EQ(callCount("onYinSiZhengCe"), 1);
    EXPECT_TRUE(game->store().getBool("yinsi_agree", false));
    EXPECT_EQ(effects().back(), "yinsizhengce_res/tanjinkuang.mp3");
}

TEST_F(ShellStartUp, TheHomeScreensPolicyButtonPulsesAndOpensThePolicy) {
    launchToHome();
    engine::Node* shown = game->find("**/@YinSiZhengCeShuPingView/**/yinsizhengce/button#1");
    ASSERT_NE(shown, nullptr);
    // Of all the buttons beside it, the ones with tag 1 must be visible and the others hidden.
    for (engine::Node* other : shown->parent()->children())
        EXPECT_EQ(other->visible(), other->tag() == 1) << other->name();
    // Both extremes start from the current scale, and only their ratio is tested, so the result
    // does not depend on the size the layout gives the button.
    float least = shown->scaleX(), most = least;
    // The samples must cover a full pulse; with fewer frames the largest or smallest scale could
    // be missed and the ratio would come out too low.
    for (int frame = 0; frame < 36; ++frame) {  // one pulse
        game->frames(1);
        least = std::min(least, shown->scaleX());
        most = std::max(most, shown->scaleX());
    }
    EXPECT_GT(most / least, 1.08f) << "it grows to 1.1 times its scale, overshooting a little";
    EXPECT_LT(most / least, 1.15f);

    ASSERT_TRUE(game->tap("**/@YinSiZhengCeShuPingView/**/yinsizhengce/button#1"));
    EXPECT_EQ(callCount("onYinSiZhengCe"), 1);
    EXPECT_EQ(effects().back(), "doudou.mp3");
    EXPECT_NE(game->find("@MainLayer/@HomeView"), nullptr) << "the home screen stays";
}

}  // namespace
