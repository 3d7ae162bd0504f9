// The card collection: backs and faces, the sparkles, a card enlarged and sent back, and cards won
// by use counts, saved and read back.

#include "engine/core/director.h"
#include "game/app/button_layer.h"
#include "game/app/effect_layer.h"
#include "game/rewards/card_announcement.h"
#include "game/rewards/collection_view.h"
#include "game/rewards/reward_pictures.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace rewards_test {
namespace {

// Looks at direct children only, so a sparkle nested deeper or placed on another layer is not
// counted. Each match adds a bool as 0 or 1.
int sparklesOn(engine::Node* card) {
    int n = 0;
    for (engine::Node* c : card->children()) n += c->className() == "ParticleSystem";
    return n;
}

class CollectionTest : public RewardsTest {
protected:
    // Marks the cards straight in the manager, bypassing onOpenCollect and its use count, and does
    // so before the view is created so that it is built from the marked cards. Ids start at 1 and
    // the vector at 0, so card 4 is cards()[3]. ADD_UI_NONE is passed because this panel grows by
    // itself.
    CollectionView* openWith(std::vector<int> collected) {
        for (int id : collected) CollectionManager::getInstance()->cards()[size_t(id - 1)].collected = true;
        CollectionView* view = openPanel<CollectionView>(ADD_UI_NONE);
        return view;
    }
    engine::Node* card(CollectionView* view, int id) { return child(view->getUINode(), "card", id); }
    // Null whenever no card is enlarged, which the tests use to prove both that a tap did nothing
    // and that a returning card has landed.
    engine::Node* enlarged(CollectionView* view) { return view->getUINode()->childByName("selectView"); }
};

TEST_F(CollectionTest, WithNoCardTheBacksShowNothingSparklesAndNothingEnlarges) {
    launchToQuietHome();
    CollectionView* view = openWith({});
    for (int id = 1; id <= 12; ++id) {
        EXPECT_EQ(card(view, id)->pictureName(), "pai/bie.png") << id;
        EXPECT_EQ(sparklesOn(card(view, id)), 0) << id;
    }
    game->tap(automation::Harness::centreOf(*card(view, 1)));
    game->wait(0.6);
    EXPECT_EQ(enlarged(view), nullptr);
    EXPECT_FALSE(EffectLayer::getInstance()->visible()) << "the effects stay hidden while the panel is open";
}

TEST_F(CollectionTest, OneOrTwoCollectedCardsAllSparkleAndMoreSparkleTwice) {
    struct Case {
        std::vector<int> collected;
        int sparkles;
    };
    // The last case separates the two rules: five cards are collected, yet the whole panel has two
    // sparkles.
    const Case cases[] = {{{4}, 1}, {{3, 9}, 2}, {{1, 2, 5, 7, 12}, 2}};
    for (const Case& c : cases) {
        // Each case needs cards of its own: card 4 from the first case must be a back again when
        // the second expects only 3 and 9.
        restart();
        launchToQuietHome();
        CollectionView* view = openWith(c.collected);
        int total = 0;
        for (int id = 1; id <= 12; ++id) {
            const bool collected = std::find(c.collected.begin(), c.collected.end(), id) != c.collected.end();
            EXPECT_EQ(card(view, id)->pictureName(), collected ? rewards::cardPicture(id) : "pai/bie.png") << id;
            if (!collected) {
                EXPECT_EQ(sparklesOn(card(view, id)), 0) << id;
            }
            total += sparklesOn(card(view, id));
        }
        // With five cards only the total is fixed, not which cards carry the sparkles. The exact
        // check per card below is therefore limited to one or two collected cards.
        EXPECT_EQ(total, c.sparkles) << c.collected.size() << " collected";
        if (c.collected.size() <= 2) {
            for (int id : c.collected) EXPECT_EQ(sparklesOn(card(view, id)), 1) << id;
        }
    }
}

class EnlargeTest : public CollectionTest, public ::testing::WithParamInterface<engine::Size> {};

// Follows one card through the whole round trip at each window size: out to the middle, back to
// its place, and then the panel closed. The enlarged card is a separate node called selectView,
// and the original is only hidden while that copy is out.
TEST_P(EnlargeTest, ACardGrowsOverAVeilThatCoversTheWindowAndAReturningCardIgnoresTaps) {
    game->setWindowSize(GetParam());
    launchToQuietHome();
    CollectionView* view = openWith({2});
    engine::Node* two = card(view, 2);
    // Kept for the last comparison: the original must reappear exactly where it stood before it
    // was tapped.
    const engine::Vec2 place = two->position();
    game->tap(automation::Harness::centreOf(*two));
    game->wait(CollectionView::kEnlargeSeconds + 0.05);
    engine::Node* copy = enlarged(view);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(two->visible());
    EXPECT_NEAR(copy->x(), 340, 0.01);
    EXPECT_NEAR(copy->y(), 440, 0.01);
    EXPECT_FLOAT_EQ(copy->scaleX(), 1);
    engine::Node* veil = view->getUINode()->childByName("huiceng");
    ASSERT_NE(veil, nullptr);
    const engine::Size win = engine::Director::instance().windowSize();
    const engine::Rect box = veil->worldBox();
    // The veil's world box has to reach all four window edges within half a unit.
    EXPECT_LE(box.minX(), 0.5f);
    EXPECT_LE(box.minY(), 0.5f);
    EXPECT_GE(box.maxX(), win.width - 0.5f);
    EXPECT_GE(box.maxY(), win.height - 0.5f);
    // Covering the window is not enough, since a veil enlarged twice would pass the four checks
    // above. At a width of 720 the box may be at most 727.2 wide.
    EXPECT_LE(box.size.width, win.width * 1.01f) << "scaled twice over";

    // Any tap sends it back; a tap while it returns changes nothing.
    game->tap(engine::Vec2(10, 10));
    EXPECT_EQ(copy->opacity(), 254);
    game->wait(0.25);
    // Sampled during the flight back. The second tap then lands on the moving copy, and one frame
    // later the position must have changed; a tap that cancelled the flight would leave it equal.
    const engine::Vec2 halfway = copy->position();
    game->tap(automation::Harness::centreOf(*copy));
    game->frames(1);
    EXPECT_NE(copy->position(), halfway) << "the flight back was stopped";
    EXPECT_EQ(enlarged(view), copy);
    // Together with the 0.25 s already waited this is past the end of the return, when copy and
    // veil are both removed.
    game->wait(0.3);
    EXPECT_EQ(enlarged(view), nullptr);
    EXPECT_EQ(view->getUINode()->childByName("huiceng"), nullptr);
    EXPECT_TRUE(two->visible());
    EXPECT_EQ(two->position(), place);

    // Close: the panel shrinks away and the effects come back.
    ASSERT_TRUE(game->tap("**/@CollectionView/root/close"));
    game->wait(CollectionView::kOpenSeconds + 0.05);
    EXPECT_EQ(game->find("**/@CollectionView"), nullptr);
    EXPECT_TRUE(EffectLayer::getInstance()->visible());
}

// The window width becomes the suffix of each test name (360, 720, 1080). GoogleTest needs these
// names to be unique, so two sizes of equal width cannot be listed together.
INSTANTIATE_TEST_SUITE_P(Windows, EnlargeTest,
                         ::testing::Values(engine::Size{360, 640}, engine::Size{720, 1280}, engine::Size{1080, 2340}),
                         [](const auto& info) { return std::to_string(int(info.param.width)); });

// Drives the real counting path instead of setting flags. Wins come at uses 5, 105 and 205, and
// both the count and the won cards must survive a restart.
TEST_F(CollectionTest, UsesWinTheFirstCardAtFiveAndTheSecondAtAHundredAndFiveAndAreKept) {
    launchToQuietHome();
    CollectionManager* cards = CollectionManager::getInstance();
    for (int i = 0; i < 4; ++i) cards->onOpenCollect();
    EXPECT_FALSE(cards->getCollect(1).collected);
    // The count is stored even when a use wins nothing; otherwise a run ending between two wins
    // would lose its progress.
    EXPECT_EQ(game->store().getInt("collectionNum"), 4);
    EXPECT_FALSE(game->store().getBool("collection1_open", false));
    cards->onOpenCollect();
    EXPECT_TRUE(cards->getCollect(1).collected);
    EXPECT_TRUE(game->store().getBool("collection1_open", false));

    // Announced: the face grows in the middle of the screen, then flies into the cards button.
    engine::Node* won = EffectLayer::getInstance()->childByName(rewards::kCardAnnouncementName);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->pictureName(), rewards::cardPicture(1));
    const engine::Size win = engine::Director::instance().windowSize();
    EXPECT_NEAR(won->x(), win.width / 2, 0.5f);
    EXPECT_NEAR(won->y(), win.height / 2, 0.5f);
    // Taken before the flight, so that the check afterwards measures just the one sound that the
    // announcement adds.
    const int bells = effectCount("lingling.mp3");
    // Grow, hold and fly run one after another, so the announcement is gone only after the sum of
    // the three, plus a small margin.
    game->wait(rewards::kCardGrowSeconds + rewards::kCardHoldSeconds + rewards::kCardFlySeconds + 0.05);
    EXPECT_EQ(EffectLayer::getInstance()->childByName(rewards::kCardAnnouncementName), nullptr);
    EXPECT_EQ(effectCount("lingling.mp3"), bells + 1);
    // It has reached the button: the sparkle comes out of it there.
    const engine::Vec2 button = rewards::collectionButtonPosition();
    int sparkles = 0;
    for (engine::Node* effect : EffectLayer::getInstance()->children())
        if (effect->className() == "ParticleSystem" && std::abs(effect->x() - button.x) < 1 &&
            std::abs(effect->y() - button.y) < 1)
            ++sparkles;
    EXPECT_EQ(sparkles, 1);

    // Five uses are already made. Counting i from 5 to 103 adds 99, which brings the total to 104,
    // one short of the second card.
    for (int i = 5; i < 104; ++i) cards->onOpenCollect();
    EXPECT_FALSE(cards->getCollect(2).collected);
    cards->onOpenCollect();
    EXPECT_TRUE(cards->getCollect(2).collected);

    // The next run goes on counting from where this one stopped.
    restart();
    launchToQuietHome();
    // Fetched again because restart() replaced the whole game; the pointer from the earlier run
    // must not be carried over.
    cards = CollectionManager::getInstance();
    EXPECT_EQ(cards->getCollectionNum(), 105);
    EXPECT_TRUE(cards->getCollect(1).collected && cards->getCollect(2).collected);
    // A hundred more uses take the count from 105 to 205, exactly the third card's threshold, so
    // the fourth must still be closed.
    for (int i = 105; i < 205; ++i) cards->onOpenCollect();
    EXPECT_TRUE(cards->getCollect(3).collected);
    EXPECT_FALSE(cards->getCollect(4).collected);
}

// The store holds a card's flag but no collectionNum. The missing count reads as 0 without closing
// card 7, and five uses then win card 1 as in a new store.
TEST_F(CollectionTest, AStoreFromBeforeTheCountKeepsItsCardsAndStartsCountingAtZero) {
    game->storeBool("collection7_open", true);
    launchToQuietHome();
    CollectionManager* cards = CollectionManager::getInstance();
    EXPECT_EQ(cards->getCollectionNum(), 0);
    EXPECT_TRUE(cards->getCollect(7).collected);
    for (int i = 0; i < 5; ++i) cards->onOpenCollect();
    EXPECT_TRUE(cards->getCollect(1).collected);
    EXPECT_TRUE(cards->getCollect(7).collected);
    EXPECT_TRUE(game->store().getBool("collection7_open", false));
}

}  // namespace
}  // namespace rewards_test
