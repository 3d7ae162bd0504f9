/*
 * Plays the training screen with simulated finger strokes on a controlled clock and checks hints,
 * dots, movements, the progress bar and the ending. A test starts at the screen's first frame or,
 * through enterFirstHint, 1.7 seconds later with the first hint up. From there the cycle is: a
 * stroke lights the hint's dots in order, the hint hides, layouts play under "animate", and the
 * next step brings its hint. Two tables hold the expected timings, one for steps and bar, one for
 * the layouts on show. They are walked in order within one run, because each step is reached by
 * finishing the one before.
 */
#include <algorithm>
#include <string>

#include "tests/game/steps/training/training_fixture.h"
#include "game/views/head_manager.h"
#include "game/views/step_end_view.h"

namespace {

using Training = TrainingTest;

TEST_F(Training, TheScreenOpensWithNoHintAnEmptyBarAndNoNextButtonAndShowsTheFirstHintAfterOneAndAHalfSeconds) {
    enterTraining();
    EXPECT_TRUE(visibleHints().empty());
    EXPECT_FALSE(nextButton()->visible());
    EXPECT_EQ(progress(), 0);
    EXPECT_TRUE(child("zhengmian")->visible());
    // The two waits bracket the delay: at 1.45 s nothing may show, at 1.55 s the first step must
    // have begun. A change to the 1.5 s delay has to move both.
    game->wait(1.45);
    EXPECT_EQ(train()->getStep(), TRAIN_STEP_NONE);
    EXPECT_TRUE(visibleHints().empty());
    game->wait(0.1);
    EXPECT_EQ(train()->getStep(), TRAIN_STEP_WANYAO1_1);
    ASSERT_EQ(visibleHints(), std::vector<const char*>{"tishi1"});
    // Unlit means opacity 1 out of 255, not 0: the view hit tests refuse a node at 0 but accept
    // one at 1, and litDots counts a dot at exactly 255.
    for (engine::Node* dot : dots("tishi1")) EXPECT_EQ(dot->opacity(), 1) << "unlit, yet there to be found";
    EXPECT_LT(child("tishi1")->scaleX(), 1) << "the hint pops in";
    game->wait(0.5);
    EXPECT_FLOAT_EQ(child("tishi1")->scaleX(), 1);
}

// Where a path starts and which way it runs: the dot to trace next swells, and a child who has not
// started three seconds after the path appeared sees a hand trace it once. The first lit dot
// sends the hand away and passes the swelling on.
TEST_F(Training, TheDotToTraceNextBeckonsAndAHandTracesThePathForAChildWhoHasNotStarted) {
    enterFirstHint();
    std::vector<engine::Node*> path = dots("tishi1");
    ASSERT_GE(path.size(), 3u);
    auto ring = [](engine::Node* dot) { return dot->childByName("ring"); };
    // Looked up afresh on each call, since the hand does not exist at first and is gone again
    // after the first lit dot. A pointer kept from an earlier lookup could dangle.
    auto hand = [this] { return game->find("@EffectLayer/move_head"); };
    game->wait(0.05);  // a quarter of a second since the path appeared
    EXPECT_GT(ring(path[0])->scale(), 1.2f) << "the first dot swells";
    for (size_t i = 1; i < path.size(); ++i) EXPECT_FLOAT_EQ(ring(path[i])->scale(), 1) << "dot " << i;
    game->wait(2.65);
    EXPECT_EQ(hand(), nullptr) << "no hand before three seconds";
    // The path appeared about 0.2 s before enterFirstHint returned, so 0.2 + 0.05 + 2.65 puts the
    // clock near 2.9 s here. Stepping frame by frame stops on the first frame that has the hand,
    // while it is still close to the first dot.
    for (int i = 0; i < 12 && !hand(); ++i) game->frames(1);
    ASSERT_NE(hand(), nullptr) << "a hand shows the way at three seconds";
    // The hand lives in the effect layer and the dots in the screen's layout, so both are compared
    // in world coordinates.
    engine::Vec2 start = hand()->parent()->toWorld(hand()->position());
    EXPECT_NEAR(start.distance(at(path[0])), 0, 8) << "from the first dot";
    game->wait(HeadManager::kTraceSegment);
    ASSERT_NE(hand(), nullptr);
    EXPECT_NEAR(hand()->parent()->toWorld(hand()->position()).distance(at(path[1])), 0, 8) << "towards the second";

    // The finger stays down through the next checks, which shows that the hand leaves and the
    // swelling moves on when the dot is lit, not when the finger is lifted.
    game->down(at(path[0]));
    game->frames(1);
    EXPECT_EQ(litDots("tishi1"), 1);
    EXPECT_EQ(hand(), nullptr) << "the first lit dot sends the hand away";
    game->wait(0.2);
    EXPECT_FLOAT_EQ(ring(path[0])->scale(), 1) << "the lit dot rests";
    EXPECT_GT(ring(path[1])->scale(), 1.2f) << "the next dot swells";
    game->up(at(path[0]));
    game->frames(1);
}

TEST_F(Training, AChildWhoStartsAtOnceSeesNoHand) {
    enterFirstHint();
    game->down(at(dots("tishi1")[0]));
    game->frames(1);
    game->up(at(dots("tishi1")[0]));
    // Four seconds goes well past the three-second mark at which an untouched path gets its hand.
    game->wait(4);
    EXPECT_EQ(game->find("@EffectLayer/move_head"), nullptr);
}

TEST_F(Training, AMovementShownLaterPlaysItsOwnTimelineFromWhenItIsShown) {
    enterFirstHint();
    trace("tishi1");
    // After a quarter of a second the opening turn is over, so the one layout left in "animate" is
    // the bend, which was hidden while the turn played.
    game->wait(0.25);
    ASSERT_EQ(animate()->children().size(), 1u);
    engine::Node* bend = animate()->children().front();
    ASSERT_TRUE(bend->visible());
    ASSERT_NE(bend->childByName("girl"), nullptr);
    // Taken as a string of its own before the wait, so that the later picture is compared with the
    // earlier one and not with itself.
    std::string shownFirst = bend->childByName("girl")->pictureName();
    game->wait(1.5);
    EXPECT_NE(bend->childByName("girl")->pictureName(), shownFirst) << "she bends down while it plays";
}

TEST_F(Training, TracingEveryDotInOrderLightsEachWithAPop) {
    enterFirstHint();
    std::vector<engine::Node*> path = dots("tishi1");
    ASSERT_GE(path.size(), 3u);
    game->down(at(path[0]));
    game->frames(1);
    EXPECT_EQ(litDots("tishi1"), 1) << "the finger put down on the first dot lights it";
    // Dot i is the (i + 1)th to be lit: reaching path[1] must give two lit dots and two pops.
    // Checking after each move catches a dot that lights late or pops twice, which a total at the
    // end could miss.
    for (size_t i = 1; i < path.size(); ++i) {
        game->move(at(path[i]));
        game->frames(1);
        EXPECT_EQ(litDots("tishi1"), int(i + 1));
        EXPECT_EQ(pops(), int(i + 1));
    }
    EXPECT_GT(path.back()->scaleX(), 1) << "a lit dot squashes";
    game->wait(0.4);
    EXPECT_FLOAT_EQ(path.back()->scaleX(), 1);
    EXPECT_FLOAT_EQ(path.back()->scaleY(), 1);
}

TEST_F(Training, ALaterDotTouchedFirstLightsNothing) {
    enterFirstHint();
    std::vector<engine::Node*> path = dots("tishi1");
    stroke({path[2], path[3], path[4]});
    EXPECT_EQ(litDots("tishi1"), 0);
    EXPECT_EQ(pops(), 0);
    EXPECT_EQ(train()->getStep(), TRAIN_STEP_WANYAO1_1);
    EXPECT_TRUE(child("tishi1")->visible());
}

TEST_F(Training, AFingerLiftedHalfwayKeepsItsDotsAndASecondStrokeFinishesThePath) {
    enterFirstHint();
    std::vector<engine::Node*> path = dots("tishi1");
    // Rounds down, so a path of seven dots is split into three and four. The second stroke begins
    // at index half, the first unlit dot, because a path continues only from its next dot.
    size_t half = path.size() / 2;
    stroke(std::vector<engine::Node*>(path.begin(), path.begin() + half));
    EXPECT_EQ(litDots("tishi1"), int(half));
    EXPECT_TRUE(child("tishi1")->visible()) << "an unfinished path starts nothing";
    EXPECT_TRUE(child("zhengmian")->visible());
    EXPECT_TRUE(animate()->children().empty());
    game->wait(2);
    EXPECT_EQ(litDots("tishi1"), int(half));
    stroke(std::vector<engine::Node*>(path.begin() + half, path.end()));
    EXPECT_FALSE(child("tishi1")->visible());
    EXPECT_FALSE(child("zhengmian")->visible()) << "the bend has begun";
}

TEST_F(Training, AFingerThatComesDownDuringAMovementTracesNothingWhenTheNextHintAppears) {
    enterFirstHint();
    trace("tishi1");
    // The dots of the next hint can be read while it is still hidden, which lets the finger come
    // down where its first dot will appear.
    engine::Node* first = dots("tishi5").front();
    game->down(at(first));
    game->wait(2.7);  // the bend ends and the stand-up hint pops in under the finger
    ASSERT_TRUE(child("tishi5")->visible());
    // The finger is now moved over the first two dots in the right order. They must stay unlit
    // because this touch began before the hint was there; a new touch is needed to trace it.
    game->move(at(first));
    game->frames(1);
    game->move(at(dots("tishi5")[1]));
    game->frames(1);
    game->up(at(dots("tishi5")[1]));
    EXPECT_EQ(litDots("tishi5"), 0);
}

// Every counted step: the hint it shows, the bar once its movement starts, and how long that
// movement lasts until the next hint.
struct StepCase {
    // Rows follow the order of play, since the test asserts the current step before it traces. Of
    // the 16 rows 12 advance the bar by 100 / 12 each; the three WANYAO1 rows and XIAPA1 repeat
    // the value before them, as with 0 in the first row and 100 / 12 in the third.
    TRAIN_STEP step;
    const char* hint;
    float progress;  // percent; the row before's when the bar does not move
    double seconds;
};
constexpr StepCase kSteps[] = {
    {TRAIN_STEP_WANYAO1_1, "tishi1", 0, 2.57},           {TRAIN_STEP_WANYAO2_1, "tishi5", 100.0f / 12, 3.17},
    {TRAIN_STEP_WANYAO1_2, "tishi1", 100.0f / 12, 2.57}, {TRAIN_STEP_WANYAO2_2, "tishi5", 200.0f / 12, 3.17},
    {TRAIN_STEP_WANYAO1_3, "tishi1", 200.0f / 12, 2.57}, {TRAIN_STEP_WANYAO2_3, "tishi5", 25, 3.17},
    {TRAIN_STEP_XIAPA1, "tishi1", 25, 1.0},              {TRAIN_STEP_XIAPA2_1, "tishi6", 400.0f / 12, 2.0},
    {TRAIN_STEP_XIAPA2_2, "tishi6", 500.0f / 12, 2.0},   {TRAIN_STEP_XIAPA2_3, "tishi6", 50, 2.0},
    {TRAIN_STEP_XIAYAO_1, "tishi3", 700.0f / 12, 7.01},  {TRAIN_STEP_XIAYAO_2, "tishi3", 800.0f / 12, 7.01},
    {TRAIN_STEP_XIAYAO_3, "tishi3", 75, 7.01},           {TRAIN_STEP_TAITUI_1, "tishi4", 1000.0f / 12, 3.4},
    {TRAIN_STEP_TAITUI_2, "tishi4", 1100.0f / 12, 3.4},  {TRAIN_STEP_TAITUI_3, "tishi4", 100, 3.4},
};

TEST_F(Training, TwelveCountedMovementsFillTheBarToExactlyAHundredAndEndTheStepWithHeartsAndTheNextButton) {
    enterFirstHint();
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        ASSERT_EQ(train()->getStep(), c.step);
        ASSERT_EQ(visibleHints(), std::vector<const char*>{c.hint});
        for (engine::Node* dot : dots(c.hint)) EXPECT_EQ(dot->opacity(), 1);
        trace(c.hint);
        EXPECT_TRUE(visibleHints().empty());
        EXPECT_FLOAT_EQ(progress(), c.progress);
        EXPECT_FALSE(nextButton()->visible());
        // Brackets the end of the movement: for 2.57 s the step must still be the same at 2.52 s
        // and have changed by 2.62 s. The next row's assertions check which step and hint
        // followed.
        game->wait(c.seconds - 0.05);
        EXPECT_EQ(train()->getStep(), c.step) << "the movement is still playing";
        game->wait(0.1);
    }
    EXPECT_EQ(train()->getStep(), TRAIN_STEP_END);
    EXPECT_EQ(progress(), 100);
    EXPECT_TRUE(visibleHints().empty());
    EXPECT_TRUE(nextButton()->visible());
    int hearts = 0;
    for (engine::Node* c : train()->children()) hearts += dynamic_cast<StepEndView*>(c) != nullptr;
    EXPECT_EQ(hearts, 1);
    // Held in one local vector so that both ends of each search belong to the same sequence.
    std::vector<std::string> played = effects();
    EXPECT_NE(std::find(played.begin(), played.end(), "stepend/aixinfeichu.mp3"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "lingling.mp3"), played.end());
    EXPECT_TRUE(child("zhengmian")->visible()) << "she ends facing the player";
    EXPECT_TRUE(animate()->children().empty());

    game->tap(at(nextButton()));
    game->wait(1.2);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
}

// What "animate" and the girl from the front show at moments of each movement, counted from the
// finger lifted off the finished path.
struct Moment {
    // Seconds from the end of the stroke, not from the moment before. They must rise within a row,
    // because the test waits for the difference: 0.1, 0.25 and 2.7 become waits of 0.1, 0.15 and
    // 2.45.
    double at;
    size_t nodes;    // the movement's layouts in "animate"
    size_t shown;    // of which visible
    bool front;      // the girl from the front
};
struct MovementCase {
    TRAIN_STEP step;
    // May be empty: the movement is then played through without checks, to reach the next row's
    // step.
    std::vector<Moment> moments;
};

TEST_F(Training, EachMovementPlaysItsLayoutsInTurnAndGivesTheGirlBackAtItsEnd) {
    const MovementCase cases[] = {
        // turn, then the bend, held until the next hint
        {TRAIN_STEP_WANYAO1_1, {{0.1, 2, 1, false}, {0.25, 1, 1, false}, {2.7, 1, 1, false}}},
        // the hold, then standing up, then the girl from the front
        {TRAIN_STEP_WANYAO2_1, {{0.1, 2, 1, false}, {0.6, 1, 1, false}, {2.25, 1, 0, true}, {3.3, 0, 0, true}}},
        {TRAIN_STEP_WANYAO1_2, {{0.1, 2, 1, false}}},
        {TRAIN_STEP_WANYAO2_2, {{3.3, 0, 0, true}}},
        {TRAIN_STEP_WANYAO1_3, {}},
        {TRAIN_STEP_WANYAO2_3, {{3.3, 0, 0, true}}},
        // lying down, and she stays down
        {TRAIN_STEP_XIAPA1, {{0.1, 1, 1, false}, {1.1, 1, 1, false}}},
        // the first two crawls leave her lying, the third stands her up
        {TRAIN_STEP_XIAPA2_1, {{0.1, 1, 1, false}, {2.1, 1, 1, false}}},
        {TRAIN_STEP_XIAPA2_2, {{2.1, 1, 1, false}}},
        {TRAIN_STEP_XIAPA2_3, {{0.9, 1, 1, false}, {1.1, 1, 0, true}, {2.1, 0, 0, true}}},
        // turn, bend back, come up, the girl from the front
        {TRAIN_STEP_XIAYAO_1,
         {{0.1, 3, 1, false}, {0.25, 2, 1, false}, {3.65, 1, 1, false}, {6.1, 1, 0, true}, {7.1, 0, 0, true}}},
        {TRAIN_STEP_XIAYAO_2, {{7.1, 0, 0, true}}},
        {TRAIN_STEP_XIAYAO_3, {{7.1, 0, 0, true}}},
        {TRAIN_STEP_TAITUI_1, {{0.1, 1, 1, false}, {2.5, 1, 0, true}, {3.5, 0, 0, true}}},
        {TRAIN_STEP_TAITUI_2, {{3.5, 0, 0, true}}},
        {TRAIN_STEP_TAITUI_3, {{3.5, 0, 0, true}}},
    };
    enterFirstHint();
    for (const MovementCase& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        ASSERT_EQ(train()->getStep(), c.step);
        // The pointer outlives the temporary vector because visibleHints hands out string
        // literals.
        const char* hint = visibleHints().front();
        trace(hint);
        double now = 0;
        for (const Moment& m : c.moments) {
            game->wait(m.at - now);
            now = m.at;
            size_t shown = 0;
            for (engine::Node* n : animate()->children()) shown += n->visible();
            EXPECT_EQ(animate()->children().size(), m.nodes) << "at " << m.at;
            EXPECT_EQ(shown, m.shown) << "at " << m.at;
            EXPECT_EQ(child("zhengmian")->visible(), m.front) << "at " << m.at;
        }
        // Runs out whatever is left of the movement. It ends at once if the last moment lay beyond
        // the step's end, as 2.7 s does for a movement of 2.57 s. The limit of 600 frames keeps a
        // stuck step from hanging the test; the next row's step assertion then fails.
        for (int i = 0; i < 600 && train()->getStep() == c.step; ++i) game->frames(1);
    }
}

TEST_F(Training, ReenteringTheCurrentStepKeepsItsLitDots) {
    enterFirstHint();
    std::vector<engine::Node*> path = dots("tishi1");
    stroke({path[0], path[1]});
    // Compared with this saved value and not with 1, because the hint began to pop in moments ago
    // and may not have reached full size.
    float scale = child("tishi1")->scaleX();
    train()->onChangeStep(TRAIN_STEP_WANYAO1_1);
    EXPECT_EQ(litDots("tishi1"), 2);
    EXPECT_FLOAT_EQ(child("tishi1")->scaleX(), scale) << "no second pop";
}

TEST_F(Training, AStepOutsideTheTableIsKeptButShowsNothingAndTracingThenStartsNothing) {
    for (int outside : {1, 19}) {
        SCOPED_TRACE(outside);
        enterFirstHint();
        train()->onChangeStep(TRAIN_STEP(outside));
        EXPECT_EQ(train()->getStep(), outside);
        trace("tishi1");
        EXPECT_EQ(litDots("tishi1"), 0);
        EXPECT_TRUE(child("zhengmian")->visible());
        EXPECT_TRUE(animate()->children().empty());
        EXPECT_FALSE(nextButton()->visible());
        // enterFirstHint launches from the home screen, so the second value needs a fresh game.
        restart();
    }
}

TEST_F(Training, AHintGroupMissingFromTheLayoutLeavesTheScreenStandingAndUntouchable) {
    // Stops at the first frame, since the group has to be removed before the first step looks for
    // it at 1.5 s.
    enterTraining();
    ui()->removeChildByName("tishi1");
    game->wait(1.7);
    EXPECT_EQ(train()->getStep(), TRAIN_STEP_WANYAO1_1);
    EXPECT_TRUE(visibleHints().empty());
    // A plain drag across the screen replaces trace, which would read the children of the removed
    // group through a null pointer.
    game->drag({100, 100}, {600, 900});
    EXPECT_EQ(pops(), 0);
    EXPECT_TRUE(child("zhengmian")->visible());
}

}  // namespace
