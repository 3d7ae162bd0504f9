/*
 * Plays the dance game by taps on a clock of 60 frames a second and checks what comes of them. A
 * test enters the practice screen, steps frames until awaitWave finds circles, then taps them or
 * lets their rings run out. Results are read back from getStep, from the nodes under the game and
 * from the recorded sounds. A new wave comes only when the present one is cleared, so a test that
 * needs a later wave clears the earlier ones first.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "game/views/step_end_view.h"
#include "game/state/language_manager.h"
#include "tests/game/steps/practice/practice_fixture.h"

namespace {

using Dance = PracticeTest;

TEST_F(Dance, ThePracticeSceneOpensOnTheDanceGameWithItsTuneAndNoNextButton) {
    enterPractice();
    EXPECT_TRUE(practice()->getIsTiaoWu());
    ASSERT_NE(dance(), nullptr);
    EXPECT_EQ(engine::RecordingAudio::installed()->musicPath(), "sound/bg1.mp3");
    EXPECT_FALSE(nextButton()->visible());
    EXPECT_TRUE(dance()->getUINode()->childByName("taitui")->visible());
}

// Taps the station itself, since enterPractice waits a flat three seconds and would lose the frame
// on which the studio is built. The delay of 1.5 s is 90 frames: after 88 there is still no
// circle, after 90 there is one.
TEST_F(Dance, TheFirstCircleComesOneAndAHalfSecondsAfterTheStudioIsBuilt) {
    launchToHome();
    homeToMap();
    ASSERT_TRUE(game->tap("**/@MapView/root/level#3"));
    int frames = 0;
    while (!practice() && frames < 300) game->frames(1), ++frames;
    ASSERT_NE(practice(), nullptr);
    game->frames(88);  // the delay's first step is the frame after the build
    EXPECT_TRUE(dance()->getQuans().empty());
    EXPECT_EQ(dance()->getStep(), TIAOWU_STEP_START);
    game->frames(2);
    ASSERT_EQ(dance()->getQuans().size(), 1u);
    EXPECT_EQ(dance()->getStep(), TIAOWU_STEP_TAISHOU);
    PracticeTiaoWuQuanView* quan = dance()->getQuans().front();
    EXPECT_EQ(quan->parent(), dance()->getUINode());
    EXPECT_EQ(quan->localZ(), 100);
    // Its ring, 230 across and growing in past its size, stays on the stage.
    EXPECT_GE(quan->x(), 127);
    // Half of 230 times an overshoot of 1.1 is 126.5, rounded up to 127, so x may lie from 127 to
    // 553 and y from 127 to 897.
    EXPECT_LE(quan->x(), 680 - 127);
    EXPECT_GE(quan->y(), 127);
    EXPECT_LE(quan->y(), 1024 - 127);
}

TEST_F(Dance, EveryWaveBringsMoreCirclesAndTheSeventhMoveEndsTheStepWithHeartsAndTheNextButton) {
    enterPractice();
    std::vector<int> sizes = danceToTheEnd();
    EXPECT_EQ(sizes, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
    ASSERT_NE(dance(), nullptr);
    EXPECT_EQ(dance()->getStep(), TIAOWU_STEP_END);
    EXPECT_TRUE(nextButton()->visible());
    EXPECT_EQ(played("stepend/aixinfeichu.mp3"), 1);
    EXPECT_EQ(played("lingling.mp3"), 1);
    // One sound for each circle hit: 1 + 2 + 3 + 4 + 5 + 5 + 5 = 25.
    EXPECT_EQ(played("3/wudao.mp3"), 25);
    bool hearts = false;
    for (engine::Node* child : dance()->children()) hearts |= dynamic_cast<StepEndView*>(child) != nullptr;
    EXPECT_TRUE(hearts);
    EXPECT_FALSE(dance()->getUINode()->childByName("taitui")->visible());
    // Only the last move is left, and it keeps dancing long after the step is over.
    int moves = 0;
    // Counts by name over the children, as childByName gives back a single node and would hide a
    // move left over from an earlier wave.
    for (engine::Node* child : dance()->getUINode()->children()) moves += child->name() == "animate";
    EXPECT_EQ(moves, 1);
    game->wait(10);
    engine::Node* last = dance()->getUINode()->childByName("animate");
    ASSERT_NE(last, nullptr);
    EXPECT_GT(last->runningActionCount(), 0);
    EXPECT_TRUE(dance()->getQuans().empty());
}

// Rings grow in with an overshoot to about 1.1 of their size; even then no two rings of a wave
// touch, and none leaves the 680 x 1024 stage.
TEST_F(Dance, NoTwoRingsOfAWaveOverlapAndNoRingLeavesTheStage) {
    enterPractice();
    int waves = 0;
    while (dance() && dance()->getStep() != TIAOWU_STEP_END && waves < 7) {
        std::vector<PracticeTiaoWuQuanView*> wave = awaitWave();
        if (wave.empty()) break;
        ++waves;
        for (size_t i = 0; i < wave.size(); ++i) {
            engine::Node* ring = wave[i]->childByName("quan");
            ASSERT_NE(ring, nullptr);
            // Worked from the full width, not from the ring's present scale, because a wave is
            // caught as it appears, before its rings have grown. A ring 230 wide reaches 126.5, so
            // two centres must lie at least 253 apart.
            const float reach = ring->contentSize().width * 0.5f * 1.1f;
            const engine::Vec2 c = wave[i]->position();
            EXPECT_TRUE(c.x - reach >= 0 && c.x + reach <= 680 && c.y - reach >= 0 && c.y + reach <= 1024)
                << "wave " << waves << ": a ring at (" << c.x << ", " << c.y << ") leaves the stage";
            for (size_t j = i + 1; j < wave.size(); ++j)
                EXPECT_GE(c.distance(wave[j]->position()), 2 * reach)
                    << "wave " << waves << ": rings " << i << " and " << j << " overlap";
        }
        // awaitWave returns at once while circles remain, so without this the same wave would be
        // measured again.
        clearWave();
    }
    // The loop leaves early when no wave comes; the count keeps that from passing as a success.
    EXPECT_EQ(waves, 7);
}

// ringScale is the size the ring is held at for the tap. 0.6 itself still earns perfect, 0.59 only
// good.
struct RingCase {
    float ringScale;
    const char* word;
};

TEST_F(Dance, ACircleTappedWhileItsRingIsStillLargeIsPerfectAndAfterwardsGood) {
    const RingCase cases[] = {{1.0f, kPerfect}, {0.6f, kPerfect}, {0.59f, kGood}, {0.35f, kGood}};
    enterPractice();
    for (const RingCase& c : cases) {
        std::vector<PracticeTiaoWuQuanView*> wave = awaitWave();
        ASSERT_FALSE(wave.empty()) << c.ringScale;
        PracticeTiaoWuQuanView* quan = wave.front();
        while (quan->scale() < 0.95f) game->frames(1);
        engine::Node* ring = quan->childByName("quan");
        ring->stopAllActions();  // held at the size under test
        ring->setScale(c.ringScale);
        // Taken before the tap, as the word must stand where the circle was at that moment.
        engine::Vec2 at = quan->parent()->toWorld(quan->position());
        tapCircle(quan);
        // Only words still at scale 0 count, so those floating on from the case before are left
        // out.
        std::vector<engine::Node*> fresh = newWords(dance());
        ASSERT_EQ(fresh.size(), 1u) << c.ringScale;
        EXPECT_EQ(fresh.front()->pictureName(), c.word) << c.ringScale;
        EXPECT_NEAR(worldOf(fresh.front()).x, at.x, 0.01) << c.ringScale;
        EXPECT_NEAR(worldOf(fresh.front()).y, at.y, 0.01) << c.ringScale;
        EXPECT_LT(fresh.front()->localZ(), quan->localZ()) << "words go under the circles";
        EXPECT_EQ(quan->childByName("quan"), nullptr);
        // Clear the rest of the wave, whatever the judgement, and go on to the next.
        clearWave();
    }
}

// The first wave has a single circle, so it is cleared to reach the second, whose two circles give
// words half a second apart.
TEST_F(Dance, AWordPopsToTheSmallScaleFloatsUpAndVanishesOnItsOwn) {
    enterPractice();
    awaitWave();
    clearWave();
    std::vector<PracticeTiaoWuQuanView*> wave = awaitWave();
    ASSERT_EQ(wave.size(), 2u);
    while (wave[0]->scale() < 0.95f || wave[1]->scale() < 0.95f) game->frames(1);
    tapCircle(wave[0]);
    game->wait(0.5);
    tapCircle(wave[1]);
    std::vector<engine::Node*> first = words(dance(), kPerfect);
    ASSERT_EQ(first.size(), 2u) << "two large rings, two perfect words";
    engine::Node* older = first[0];
    engine::Vec2 start = worldOf(older);
    EXPECT_NEAR(worldScale(older), ScreenManager::getScreenSmallScale680_1024(), 0.02);
    // The word is a text over its picture, in the player's language; the halo turns behind both.
    ASSERT_EQ(older->children().size(), 2u);
    const auto& parts = older->children();
    auto halo = std::find_if(parts.begin(), parts.end(),
                             [](engine::Node* n) { return n->pictureName() == "3/gangqin/ui/perfectbeiguang.png"; });
    ASSERT_NE(halo, parts.end());
    EXPECT_EQ((*halo)->localZ(), -1);
    auto word = std::find_if(parts.begin(), parts.end(), [](engine::Node* n) { return !n->textContent().empty(); });
    ASSERT_NE(word, parts.end());
    // Looked up by key rather than written out, so the check holds in whatever language is set.
    EXPECT_EQ((*word)->textContent(), LanguageManager::getInstance()->getInfo("judge_perfect"));
    // The older word has popped and is most of the way through its second of floating.
    game->wait(0.9);
    // After about 0.9 of its second, a rise of 200 would stand near 180 and an opacity falling
    // from 255 near 26, inside these bounds.
    EXPECT_GT(worldOf(older).y, start.y + 170);
    EXPECT_LE(worldOf(older).y, start.y + 200.5);
    EXPECT_LT(older->opacity(), 40);
    game->wait(0.1);
    EXPECT_EQ(words(dance(), kPerfect).size(), 1u) << "the older word is gone, the younger still floats";
    // The younger word was tapped half a second later and needs that much longer to go.
    game->wait(0.5);
    EXPECT_TRUE(words(dance(), kPerfect).empty());
}

TEST_F(Dance, ARingThatShrinksAwayShowsAMissAndTheSameWaveReturnsASecondLater) {
    enterPractice();
    ASSERT_EQ(awaitWave().size(), 1u);
    int frames = 0;
    while (!dance()->getQuans().empty() && frames < 400) game->frames(1), ++frames;
    // 1.2 s is 72 frames and 4.5 s is 270, so with two frames of slack the count must fall between
    // 70 and 272. The loop's cap of 400 lies well beyond.
    EXPECT_GE(frames, 60 * 1.2 - 2) << "no ring shrinks away in less than 1.2 s";
    EXPECT_LE(frames, 60 * 4.5 + 2) << "nor lasts longer than 4.5 s";
    std::vector<engine::Node*> miss = words(dance(), kMiss);
    ASSERT_EQ(miss.size(), 1u);
    engine::Size win = engine::Director::instance().windowSize();
    engine::Vec2 missAt = worldOf(miss.front());
    EXPECT_NEAR(missAt.x, win.width * 0.5f, 0.01);
    EXPECT_NEAR(missAt.y, win.height * 0.5f, 0.01);
    EXPECT_EQ(dance()->getStep(), TIAOWU_STEP_TAISHOU);
    // The wave returns after 60 frames: nothing yet at 59, the circle there by 61.
    game->frames(59);
    EXPECT_TRUE(dance()->getQuans().empty());
    game->frames(2);
    EXPECT_EQ(dance()->getQuans().size(), 1u);
    EXPECT_EQ(dance()->getStep(), TIAOWU_STEP_TAISHOU);
    EXPECT_EQ(played("3/wudao.mp3"), 0);
}

TEST_F(Dance, AWaveFailedWhileTheLastMoveStillPlaysKeepsTheMoveAndReturnsWithAsManyCircles) {
    enterPractice();
    awaitWave();
    clearWave();
    engine::Node* move = dance()->getUINode()->childByName("animate");
    ASSERT_NE(move, nullptr);
    ASSERT_EQ(awaitWave().size(), 2u);
    while (!dance()->getQuans().empty()) game->frames(1);
    EXPECT_EQ(words(dance(), kMiss).size(), 1u);
    // The same node, not merely one of the same name: the failure must not replace the move.
    EXPECT_EQ(dance()->getUINode()->childByName("animate"), move);
    game->wait(1.05);
    EXPECT_EQ(dance()->getQuans().size(), 2u);
    EXPECT_EQ(dance()->getStep(), TIAOWU_STEP_TAITUI);
}

TEST_F(Dance, CirclesMayBeTappedInAnyOrder) {
    enterPractice();
    awaitWave();
    clearWave();
    awaitWave();
    clearWave();
    // awaitWave hands back a copy, so these indexes hold while getQuans shrinks with each tap.
    std::vector<PracticeTiaoWuQuanView*> wave = awaitWave();
    ASSERT_EQ(wave.size(), 3u);
    while (wave[0]->scale() < 0.95f || wave[1]->scale() < 0.95f || wave[2]->scale() < 0.95f) game->frames(1);
    for (int i = 2; i >= 0; --i) {
        tapCircle(wave[i]);
        game->wait(0.12);
    }
    EXPECT_TRUE(dance()->getQuans().empty());
    // Waves of one, two and three circles make 6 hits in all.
    EXPECT_EQ(played("3/wudao.mp3"), 6);
    EXPECT_NE(dance()->getUINode()->childByName("animate"), nullptr);
    game->wait(1.05);
    EXPECT_EQ(dance()->getQuans().size(), 4u);
}

TEST_F(Dance, ATouchBesideTheCirclesReachesNone) {
    enterPractice();
    std::vector<PracticeTiaoWuQuanView*> wave = awaitWave();
    ASSERT_EQ(wave.size(), 1u);
    while (wave[0]->scale() < 0.95f) game->frames(1);
    engine::Vec2 centre = automation::Harness::centreOf(*wave[0]->childByName("dian"));
    engine::Size win = engine::Director::instance().windowSize();
    // Taps at the circle's height but 20 from the edge on the far side: in a window 720 wide, a
    // circle at 200 is answered with a tap at 700, one at 500 with a tap at 20.
    game->tap(engine::Vec2(centre.x < win.width / 2 ? win.width - 20 : 20, centre.y));
    EXPECT_EQ(dance()->getQuans().size(), 1u);
    EXPECT_EQ(played("3/wudao.mp3"), 0);
}

}  // namespace
