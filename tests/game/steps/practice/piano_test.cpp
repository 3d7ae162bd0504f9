/*
 * Plays the piano that follows the dance and checks the judgement, the count of hits, the progress
 * bar and the way on to the map. enterPiano must come first, as the other helpers look the piano
 * up through the practice screen. awaitNote then finds a lane with an unplayed note, hold stops
 * its fall at a chosen height, and tapKey strikes the lane's key. A note counts as unplayed only
 * at full opacity, so one already struck drops out of notes and is not found again.
 */
#include <cmath>

#include "tests/game/steps/practice/practice_fixture.h"

namespace {

class Piano : public PracticeTest {
protected:
    // The whole dance has to be played first, because the Next button that leads to the piano
    // stays hidden until the dance is over.
    void enterPiano() {
        enterPractice();
        danceToTheEnd();
        ASSERT_TRUE(nextButton()->visible());
        pressNext();
        ASSERT_NE(piano(), nullptr);
    }
    engine::Vec2 keyWorld(int n) const { return lane(n)->toWorld(key(n)->position()); }
    // Holds the first note to come over its key and taps the key; the lane.
    int hitOne(float y = 159) {
        // The default height of 159 lies midway between 103 and 215, the bounds of a perfect hit.
        int n = awaitNote();
        if (n == 0) return 0;
        hold(notes(lane(n)).front(), y);
        tapKey(n);
        return n;
    }
};

TEST_F(Piano, NextAfterTheDanceStartsThePianoInTheSameSceneWithAnEmptyBarAndNoNextButton) {
    enterPiano();
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_PRACTICE);
    EXPECT_FALSE(practice()->getIsTiaoWu());
    EXPECT_EQ(practice()->children().size(), 1u) << "the dance game is gone";
    EXPECT_EQ(engine::RecordingAudio::installed()->musicPath(), "sound/bg1.mp3");
    EXPECT_FALSE(nextButton()->visible());
    EXPECT_EQ(barPercent(), 0);
    EXPECT_EQ(piano()->getHitCount(), 0);
    // With a bound of 1 awaitNote looks at the present frame only; a note that came later would
    // give 0.
    int n = awaitNote(1);
    ASSERT_NE(n, 0) << "the first note is there at once";
    engine::Node* note = notes(lane(n)).front();
    EXPECT_EQ(note->x(), lane(n)->contentSize().width * 0.5f);
    EXPECT_NEAR(note->y(), 1024, 5);
}

TEST_F(Piano, NotesComeEveryTwoSecondsAtFirstAndThenEverFasterDownToHalfASecond) {
    enterPiano();
    // Weak references, because a new note may be given the address of a freed one, and a raw
    // pointer would then pass it off as known.
    std::vector<engine::WeakRef<engine::Node>> seen;
    std::vector<int> spawnFrames;
    std::vector<float> intervalAfter;
    // Nineteen gaps, from 2.0 s down to 0.6 and then four of 0.5, add up to 21.5 s, so 30 s are
    // enough for twenty notes.
    for (int frame = 0; frame < 60 * 30 && spawnFrames.size() < 20; ++frame) {
        for (int n = 1; n <= 3; ++n)
            for (engine::Node* note : notes(lane(n))) {
                bool known = false;
                for (const auto& s : seen) known |= s.get() == note;
                if (known) continue;
                seen.emplace_back(note);
                spawnFrames.push_back(frame);
                intervalAfter.push_back(piano()->getNoteInterval());
            }
        game->frames(1);
    }
    ASSERT_EQ(spawnFrames.size(), 20u);
    for (size_t k = 0; k + 1 < spawnFrames.size(); ++k) {
        float interval = std::max(0.5f, 2.0f - 0.1f * float(k));
        EXPECT_NEAR(spawnFrames[k + 1] - spawnFrames[k], 60 * interval, 1.01) << "after note " << k + 1;
    }
    // The getter runs one step ahead of the gap in progress: after fourteen notes it gives 2.0 -
    // 14 x 0.1 = 0.6, while the gap after the fourteenth (k = 13) still lasts 0.7.
    EXPECT_FLOAT_EQ(intervalAfter[13], 0.6f) << "fourteen notes";
    EXPECT_FLOAT_EQ(intervalAfter[14], 0.5f) << "fifteen notes";
    EXPECT_FLOAT_EQ(intervalAfter[19], 0.5f) << "and there it stays";
}

TEST_F(Piano, TheFirstNoteFallsForFourSecondsAndUnplayedShowsAMissAtItsKey) {
    enterPiano();
    int n = awaitNote(1);
    ASSERT_NE(n, 0);
    engine::WeakRef<engine::Node> first(notes(lane(n)).front());
    int frames = 0;
    while (first.alive() && frames < 400) game->frames(1), ++frames;
    EXPECT_NEAR(frames, 240, 2);
    std::vector<engine::Node*> miss = words(piano(), kMiss);
    ASSERT_EQ(miss.size(), 1u);
    EXPECT_NEAR(worldOf(miss.front()).x, keyWorld(n).x, 0.01);
    EXPECT_NEAR(worldOf(miss.front()).y, keyWorld(n).y, 0.01);
    EXPECT_EQ(piano()->getHitCount(), 0);
}

struct NoteCase {
    float y;
    bool perfect;
};

TEST_F(Piano, ANoteCaughtLowInItsLaneIsPerfectAndElsewhereGood) {
    // Both bounds belong to perfect, and a tenth beyond either is good. Even at 60 or 250 the note
    // is hit, not missed.
    const NoteCase cases[] = {{103, true}, {215, true}, {159, true}, {102.9f, false}, {215.1f, false}, {60, false},
                              {250, false}};
    enterPiano();
    int hits = 0;
    for (const NoteCase& c : cases) {
        int n = awaitNote();
        ASSERT_NE(n, 0) << c.y;
        engine::Node* note = notes(lane(n)).front();
        engine::WeakRef<engine::Node> played(note);
        hold(note, c.y);
        // The local named played hides the method, hence this->.
        int soundsBefore = this->played("3/yinfu");
        tapKey(n);
        ++hits;
        std::vector<engine::Node*> fresh = newWords(piano());
        ASSERT_EQ(fresh.size(), 1u) << c.y;
        EXPECT_EQ(fresh.front()->pictureName(), c.perfect ? kPerfect : kGood) << c.y;
        EXPECT_NEAR(worldOf(fresh.front()).x, keyWorld(n).x, 0.01) << c.y;
        EXPECT_NEAR(worldOf(fresh.front()).y, keyWorld(n).y, 0.01) << c.y;
        engine::Node* lanes = lane(n)->parent();
        EXPECT_EQ(fresh.front()->parent(), lanes->parent());
        EXPECT_LT(fresh.front()->localZ(), lanes->localZ()) << "words go under the falling notes";
        EXPECT_EQ(keyFlash(n), c.perfect ? "3/gangqin/ui/disehuang.png" : "3/gangqin/ui/diselv.png") << c.y;
        EXPECT_EQ(this->played("3/yinfu"), soundsBefore + 1) << c.y;
        EXPECT_EQ(piano()->getHitCount(), hits);
        // Forty hits fill the bar at 2.5 each; these seven bring it to 17.5.
        EXPECT_FLOAT_EQ(barPercent(), 2.5f * hits);
        ASSERT_TRUE(played.alive());
        EXPECT_EQ(note->opacity() <= 254, true) << "a played note cannot be played again";
        game->wait(0.12);
        EXPECT_FALSE(played.alive()) << c.y;
        game->wait(0.1);
        EXPECT_EQ(keyFlash(n), "") << "the flash has faded";
    }
}

TEST_F(Piano, AKeyWithNoNoteOverItFlashesRedAndCountsNothing) {
    enterPiano();
    // The first note is still near the top of its lane, so whichever lane it fell in, nothing is
    // over this key yet.
    tapKey(2);
    EXPECT_EQ(keyFlash(2), "3/gangqin/ui/disehong.png");
    EXPECT_EQ(piano()->getHitCount(), 0);
    EXPECT_EQ(barPercent(), 0);
    EXPECT_EQ(played("3/yinfu"), 0);
    EXPECT_TRUE(words(piano(), kPerfect).empty());
    EXPECT_TRUE(words(piano(), kGood).empty());
    game->wait(0.1);
    EXPECT_EQ(keyFlash(2), "3/gangqin/ui/disehong.png") << "still fading";
    game->wait(0.12);
    EXPECT_EQ(keyFlash(2), "");
}

TEST_F(Piano, OfTwoNotesOverOneKeyATapPlaysOnlyTheOlder) {
    enterPiano();
    int shared = 0;
    for (int frame = 0; frame < 60 * 12 && !shared; ++frame) {
        for (int n = 1; n <= 3; ++n)
            if (notes(lane(n)).size() >= 2) shared = n;
        if (!shared) game->frames(1);
    }
    ASSERT_NE(shared, 0);
    std::vector<engine::Node*> both = notes(lane(shared));
    // Both heights lie within the perfect band, so the judgement cannot tell the notes apart and
    // only their age decides.
    hold(both[0], 150);
    hold(both[1], 170);
    tapKey(shared);
    EXPECT_EQ(piano()->getHitCount(), 1);
    EXPECT_EQ(both[0]->opacity() == 255, false) << "the older is played";
    EXPECT_EQ(both[1]->opacity(), 255) << "the younger waits for the next tap";
    game->frames(1);
    tapKey(shared);
    EXPECT_EQ(piano()->getHitCount(), 2);
    EXPECT_NE(both[1]->opacity(), 255);
}

TEST_F(Piano, TheFortiethHitShowsTheNextButtonOnceAndTheBarStaysFullThenNextLeadsToTheMap) {
    enterPiano();
    // The end of the dance has already sounded this once, so the later count is compared with the
    // one taken here.
    int chimes = played("lingling.mp3");
    // One hit beyond the fortieth shows that the button is not announced again and that the bar
    // stops at 100 rather than 102.5.
    for (int hit = 1; hit <= 41; ++hit) {
        ASSERT_NE(hitOne(), 0) << hit;
        game->frames(1);
        EXPECT_EQ(piano()->getHitCount(), hit);
        EXPECT_EQ(nextButton()->visible(), hit >= 40) << hit;
        EXPECT_FLOAT_EQ(barPercent(), std::min(100.0f, 2.5f * hit));
    }
    EXPECT_EQ(played("lingling.mp3"), chimes + 1) << "the button celebrates only when it appears";
    pressNext();
    game->wait(2.7);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    EXPECT_EQ(engine::RecordingAudio::installed()->musicPath(), "sound/bg.mp3");
    EXPECT_EQ(practice(), nullptr);
}

}  // namespace
