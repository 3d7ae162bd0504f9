// Dress-up: the outfit rules on the real girl, the lists of the nine kinds, their clear icons and
// locks, the default outfit, and the kind column.

#include <algorithm>
#include <string>

#include "engine/actions/action.h"
#include "game/state/dressup_list.h"
#include "game/views/video_fail_view.h"
#include "tests/game/steps/outfit/outfit_fixture.h"

namespace {

using DressUp = OutfitTest;

// What she wears of the three garments.
struct Garments {
    // 0 means the piece is not worn. Each starting outfit in the table has either a dress alone or
    // a top and a bottom together, such as {2, 0, 0} or {0, 3, 2}.
    int dress, top, bottom;
    bool operator==(const Garments&) const = default;
};

// Stores the numbers only and calls no view method, so the add methods have to run afterwards for
// her holders to show the outfit.
void wear(const Garments& g) {
    DataManager* d = DataManager::getInstance();
    d->setDressLianYiQun(g.dress);
    d->setDressShangYi(g.top);
    d->setDressXiaYi(g.bottom);
}

// Read back after a choice because putting on one garment may rewrite the numbers of the other
// two.
Garments numbers() {
    DataManager* d = DataManager::getInstance();
    return {d->getDressLianYiQun(), d->getDressShangYi(), d->getDressXiaYi()};
}

// One choice of a garment, and what she wears after it.
struct GarmentCase {
    const char* what;
    Garments before;
    const char* kind;  // the piece's key
    int chosen;
    Garments after;
    // As arms() counts it: 1 or 2 for the one pose visible, 0 if both or neither are.
    int arms;       // the pose shown after
    // Top 5 chosen over dress 2 gives 2, one for the top and one for bottom 1 that comes with it;
    // over an outfit that already has its bottom it would be 1.
    int sparkles;   // the chosen piece's, and the completed half's
};
// A row with 0 chosen stands for a rebuild that has nothing to put on, so its outfit after equals
// the one before.
const GarmentCase kGarments[] = {
    {"dress 10 takes the second pose and leaves top and bottom off", {1, 0, 0}, "lianyiqun", 10, {10, 0, 0}, 2, 1},
    {"a dress takes off top and bottom", {0, 3, 2}, "lianyiqun", 5, {5, 0, 0}, 1, 1},
    {"a top alone takes off the dress and brings bottom 1", {2, 0, 0}, "shangyi", 5, {0, 5, 1}, 1, 2},
    {"a bottom alone takes off the dress and brings top 1", {2, 0, 0}, "xiayi", 7, {0, 1, 7}, 1, 2},
    {"a bottom over a top keeps the top", {0, 3, 2}, "xiayi", 4, {0, 3, 4}, 1, 1},
    {"a top after dress 10 ends in the first pose", {10, 0, 0}, "shangyi", 6, {0, 6, 1}, 1, 2},
    {"a dress rebuilt with 0 touches neither the others nor the arms", {0, 3, 2}, "lianyiqun", 0, {0, 3, 2}, 1, 0},
    {"a top rebuilt with 0 keeps dress 10 and its pose", {10, 0, 0}, "shangyi", 0, {10, 0, 0}, 2, 0},
    {"a bottom rebuilt with 0 keeps the dress", {1, 0, 0}, "xiayi", 0, {1, 0, 0}, 1, 0},
};

TEST_F(DressUp, DressAgainstTopAndBottomAndTheArmsFollowTheRulesOfEachChoice) {
    enterDressUp();
    for (const GarmentCase& c : kGarments) {
        SCOPED_TRACE(c.what);
        wear(c.before);
        // All three numbers are stored before the first rebuild, so top 3 finds bottom 2 already
        // chosen and does not bring bottom 1. The rows share one girl, and these calls also clear
        // away what the previous row left on her.
        dressUp()->addLianYiQun(false, nullptr);
        dressUp()->addShangYi(false, nullptr);
        dressUp()->addXiaYi(false, nullptr);
        // The rebuilds apply the outfit rules themselves, so a row that starts from a clashing
        // outfit would be changed here and the checks below would measure the wrong start.
        ASSERT_EQ(numbers(), c.before) << "the starting outfit is a legal one";
        forgetSparkles();

        // addPiece is given the key but no number, so the choice must be in DataManager before it
        // is called.
        if (std::string(c.kind) == "lianyiqun") data()->setDressLianYiQun(c.chosen);
        if (std::string(c.kind) == "shangyi") data()->setDressShangYi(c.chosen);
        if (std::string(c.kind) == "xiayi") data()->setDressXiaYi(c.chosen);
        ASSERT_TRUE(dressUp()->addPiece(c.kind, true, nullptr));

        EXPECT_EQ(numbers(), c.after);
        // The holder and its pictures are named differently: "lianyiqun" shows "lianyi" files. For
        // 0, piece() gives "", which is also what worn() gives for an empty holder.
        EXPECT_EQ(worn("lianyiqun"), piece("lianyi", c.after.dress));
        EXPECT_EQ(worn("shangyi"), piece("shangyi", c.after.top));
        EXPECT_EQ(worn("xiayi"), piece("xiayi", c.after.bottom));
        EXPECT_EQ(arms(), c.arms);
        EXPECT_EQ(sparkles(), c.sparkles);
    }
}

TEST_F(DressUp, OnlyTheLongHairStylesHaveHairBehindHer) {
    enterDressUp();
    for (int n = 1; n <= 10; ++n) {
        data()->setDressTouFa(n);
        dressUp()->addTouFa(false, nullptr);
        const bool back = n == 1 || n == 4 || n == 6 || n == 7 || n == 10;
        EXPECT_EQ(worn("toufa"), piece("toufaqian", n)) << n;
        EXPECT_EQ(worn("toufa_hou"), back ? piece("toufahou", n) : "") << n;
    }
    // The loop ended on style 10, which has a back piece, so both holders are full here and both
    // have to be emptied.
    data()->setDressTouFa(0);
    dressUp()->addTouFa(true, nullptr);
    EXPECT_EQ(worn("toufa"), "");
    EXPECT_EQ(worn("toufa_hou"), "");
}

TEST_F(DressUp, AChoiceFromTheListAlwaysSparklesAndANumberBelowOneTakesThePieceOff) {
    enterDressUp();
    dressUp()->onAddList(DRESSUP_TOUSHI);
    forgetSparkles();
    data()->setDressTouShi(2);
    // The effect flag is false, so the sparkle can come only from the icon passed along with it.
    dressUp()->addTouShi(false, icon(2));
    EXPECT_EQ(worn("toushi"), piece("toushi", 2));
    EXPECT_EQ(sparkles(), 1) << "the icon's route sparkles although no effect was asked";
    dressUp()->addListIcon("no such piece");
    // The look above already counted the first sparkle, so 0 here means that the unknown key added
    // none.
    EXPECT_EQ(sparkles(), 0);
    EXPECT_EQ(worn("toushi"), piece("toushi", 2));

    data()->setDressTouShi(0);
    dressUp()->addTouShi(true, nullptr);
    EXPECT_EQ(worn("toushi"), "");
    EXPECT_EQ(sparkles(), 0) << "nothing put on, nothing to sparkle";
}

TEST_F(DressUp, EveryListHoldsTheClearIconThenItsTenItems) {
    enterDressUp();
    for (const DressUpKind& kind : kDressUpKinds) {
        SCOPED_TRACE(std::string(kind.tool));
        dressUp()->onAddList(kind.kind);
        const auto& icons = list()->icons();
        // Asserted because the loop below indexes up to icons[10].
        ASSERT_EQ(icons.size(), 11u);
        EXPECT_EQ(icons[0]->getIconNum(), 0);
        EXPECT_EQ(icons[0]->getIconName(), "") << "the clear icon is never locked";
        EXPECT_EQ(icons[0]->getFileName(), "clear.png");
        for (int n = 1; n <= 10; ++n) {
            EXPECT_EQ(icons[n]->getIconNum(), n);
            EXPECT_EQ(icons[n]->getIconStyle(), kind.kind);
            EXPECT_EQ(icons[n]->getIconName(), kind.iconName);
            EXPECT_EQ(icons[n]->getFileName(), std::string(kind.iconPrefix) + std::to_string(n) + ".png");
            EXPECT_EQ(icons[n]->getIsLock(), n >= 3 && n <= 5) << n;
        }
        EXPECT_TRUE(list()->getIsDroped());
        EXPECT_TRUE(list()->visible());
    }
}

// What each kind's clear icon leaves her wearing, after item 6 of the kind was chosen.
struct ClearCase {
    DRESSUP_LIST kind;
    const char* holder;
    std::string picture;
    // Compared only for the dress, the top and the bottom; in the other rows it is not checked.
    Garments after;
};

TEST_F(DressUp, EachClearIconPutsBackWhatItsKindClearsTo) {
    const ClearCase cases[] = {
        {DRESSUP_TOUFA, "toufa", "5/zhuangban/toufaqian1.png", {1, 0, 0}},
        {DRESSUP_LIANYIQUN, "lianyiqun", "5/zhuangban/lianyi1.png", {1, 0, 0}},
        {DRESSUP_XIEZI, "xiezi", "5/zhuangban/xie1.png", {1, 0, 0}},
        {DRESSUP_TOUSHI, "toushi", "", {1, 0, 0}},
        {DRESSUP_ERHUAN, "erhuan", "", {1, 0, 0}},
        {DRESSUP_XIANGLIAN, "xianglian", "", {1, 0, 0}},
        {DRESSUP_SHOUCHI, "shouchi", "", {1, 0, 0}},
        {DRESSUP_SHANGYI, "shangyi", "5/zhuangban/shangyi1.png", {0, 1, 1}},
        {DRESSUP_XIAYI, "xiayi", "5/zhuangban/xiayi1.png", {0, 1, 1}},
    };
    enterDressUp();
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.holder);
        dressUp()->onAddList(c.kind);
        // Item 6 lies outside the locked items 3 to 5, so the click puts it on at once, with no
        // video.
        icon(6)->onClick();
        ASSERT_NE(worn(c.holder), "") << "item 6 is on";
        forgetSparkles();
        icon(0)->onClick();
        // The getter is a pointer to member taken from the kind's row, so one line serves all nine
        // kinds.
        EXPECT_EQ((data()->*dressUpKind(c.kind)->get)(), dressUpKind(c.kind)->clearValue);
        EXPECT_EQ(worn(c.holder), c.picture);
        EXPECT_EQ(sparkles(), 0) << "clearing is quiet";
        // For the bottom, item 6 over dress 1 gives {0, 1, 6}, and clearing then gives {0, 1, 1}:
        // the top that came with it stays.
        if (c.kind == DRESSUP_LIANYIQUN || c.kind == DRESSUP_SHANGYI || c.kind == DRESSUP_XIAYI)
            EXPECT_EQ(numbers(), c.after);
        // Back to a dress for the next kind.
        data()->setDressLianYiQun(1);
        // Putting dress 1 on takes off the top and bottom, so the next kind starts from {1, 0, 0}
        // again.
        dressUp()->addLianYiQun(false, nullptr);
    }
}

TEST_F(DressUp, AKindsListComesBackWithWhatSheWearsMarked) {
    using Marks = std::vector<int32_t>;
    enterDressUp();
    // Opens a kind by its tool and returns every number marked, so comparing with Marks{1} also
    // proves that nothing else is marked.
    const auto open = [&](const char* tool) {
        EXPECT_TRUE(game->tap(std::string("**/@DressUpToolView/*/tool/tool1/") + tool));
        game->wait(1.1);
        return list()->markedNumbers();
    };
    const auto choose = [&](int n) {
        game->tap(automation::Harness::centreOf(*icon(n)));
        game->wait(0.1);
    };
    EXPECT_EQ(open("toufa"), Marks{1}) << "the hair she starts in";
    EXPECT_EQ(open("erhuan"), Marks{0}) << "no earrings yet: the clear icon";
    open("toufa");
    choose(2);
    EXPECT_EQ(open("xiezi"), Marks{1});
    EXPECT_EQ(open("toufa"), Marks{2}) << "the hair chosen before another kind's list";

    // The hair's clear icon puts item 1 back and keeps its own mark; a dress taken off by a top
    // leaves the dress list marking nothing worn.
    choose(0);
    EXPECT_EQ(open("lianyiqun"), Marks{1});
    EXPECT_EQ(open("toufa"), Marks{0});
    open("lianyiqun");
    choose(2);
    EXPECT_EQ(open("shangyi"), Marks{0});
    choose(2);
    EXPECT_EQ(open("lianyiqun"), Marks{0});
    EXPECT_EQ(open("shangyi"), Marks{2});
    EXPECT_EQ(open("xiayi"), Marks{1}) << "the bottom that came with the top";
}

TEST_F(DressUp, ALockedItemWaitsForItsVideoAndAnOpenOneGoesOn) {
    enterDressUp();
    ASSERT_TRUE(game->tap("**/@DressUpToolView/*/tool/tool1/toufa"));
    game->wait(1.1);
    // The pointer is kept across the whole test, which works because no other kind is opened: that
    // would replace the list's items.
    ListIconView* third = icon(3);
    ASSERT_TRUE(third->getIsLock());
    game->tap(automation::Harness::centreOf(*third));
    game->wait(0.6);
    EXPECT_EQ(data()->getDressTouFa(), 1) << "a locked hair style stays off her";
    ASSERT_NE(game->find("**/@VideoFailView"), nullptr) << "with no video ready the child is told so";
    ASSERT_TRUE(game->tap("**/@VideoFailView/**/ok"));
    game->wait(0.2);

    game->callback(automation::NativeCallback::VideoLoaded);
    game->tap(automation::Harness::centreOf(*third));
    game->wait(0.1);
    EXPECT_EQ(callCount("showRewardVideo"), 1);
    game->callback(automation::NativeCallback::VideoClosed);
    game->wait(0.3);
    EXPECT_FALSE(third->getIsLock());
    // The lock is checked after the close, but the style goes on her only through this second tap.
    game->tap(automation::Harness::centreOf(*third));
    game->wait(0.1);
    EXPECT_EQ(data()->getDressTouFa(), 3);
    EXPECT_EQ(worn("toufa"), piece("toufaqian", 3));
}

TEST_F(DressUp, TheScreenOpensWithTheDefaultOutfitAndTheNextButton) {
    enterDressUp();
    EXPECT_EQ(worn("toufa"), piece("toufaqian", 1));
    EXPECT_EQ(worn("toufa_hou"), piece("toufahou", 1));
    EXPECT_EQ(worn("lianyiqun"), piece("lianyi", 1));
    EXPECT_EQ(worn("xiezi"), piece("xie", 1));
    for (const char* none : {"shangyi", "xiayi", "toushi", "erhuan", "xianglian", "shouchi"})
        EXPECT_EQ(worn(none), "") << none;
    EXPECT_EQ(arms(), 1);
    EXPECT_FALSE(list()->visible()) << "no kind chosen yet";
    EXPECT_EQ(sparkles(), 0) << "she is dressed without a sparkle";
    EXPECT_TRUE(visible("**/@ButtonLayer/**/next"));
}

TEST_F(DressUp, AKindTappedClicksOnceOpensItsListAndSlidesTheColumnLeft) {
    enterDressUp();
    // Drops the sounds made on the way here, so the count below covers this tap alone. sparkles()
    // keeps its own running total, so a look taken after clearing could come out too low.
    engine::RecordingAudio::installed()->clearRecords();
    ASSERT_TRUE(game->tap("**/@DressUpToolView/*/tool/tool1/xianglian"));
    const std::vector<std::string> played = effects();
    EXPECT_EQ(std::count(played.begin(), played.end(), std::string("click_btn.mp3")), 1);
    ASSERT_EQ(list()->icons().size(), 11u);
    EXPECT_EQ(list()->icons()[1]->getIconName(), "icon_dressup_girl_xianglian");
    game->wait(0.6);
    // The slide is scaled with the screen: at a scale of 0.5 the column would rest at -65.
    EXPECT_NEAR(tools()->position().x, -130 * tools()->getUINode()->scaleX(), 0.01);
    EXPECT_TRUE(list()->visible());

    // Another kind replaces the list's items; the column stays where it slid.
    ASSERT_TRUE(game->tap("**/@DressUpToolView/*/tool/tool1/xiezi"));
    game->wait(0.6);
    EXPECT_EQ(list()->icons()[1]->getIconName(), "icon_dressup_girl_xiezi");
    // Still one slide's distance; a second slide would have doubled it to -260 times the scale.
    EXPECT_NEAR(tools()->position().x, -130 * tools()->getUINode()->scaleX(), 0.01);
}

}  // namespace
