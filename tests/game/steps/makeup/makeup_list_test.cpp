// The makeup list: shown by a tool, replaced by another, sent away by a page turn; a colour
// remembered with its tool hopping and its tip in that colour; the clear icon; the lenses.

#include "tests/game/steps/makeup/makeup_fixture.h"

#include "game/app/effect_layer.h"
#include "game/state/lock_manager.h"

namespace {

using engine::Node;
using engine::Ref;

// Checks that a repeated tap on the same tool leaves its list alone, both in content and in place.
TEST_F(MakeupTest, TwoTapsOnThePencilShowTheBrowListOnce) {
    enterMakeup();
    ASSERT_FALSE(list()->visible());
    tapTool(1, "meimao");
    ASSERT_TRUE(list()->visible());
    EXPECT_EQ(list()->getKind(), MAKEUP_MEIMAO);
    // Thirteen is the clear icon at index 0 plus twelve colours, so an index into icons() is also
    // the item number: icons()[7] is item 7.
    ASSERT_EQ(list()->icons().size(), 13u);
    // Holding a Ref keeps this icon alive. Without it, a rebuilt list could put a new icon at the
    // freed address and the pointer comparison below would pass wrongly.
    Ref<ListIconView> first = list()->icons().front();
    EXPECT_EQ(first->getFileName(), "clear.png");
    EXPECT_EQ(list()->icons()[7]->getFileName(), "4/ui/meibi_ui7.png");

    tapTool(1, "meimao");
    EXPECT_EQ(list()->icons().front().get(), first.get()) << "the second tap rebuilt the list";
    EXPECT_EQ(list()->getUINode()->runningActionCount(), 0) << "the second tap slid the list again";
    EXPECT_EQ(list()->getUINode()->position(), list()->home());
}

// Walks the tools of all three pages on one screen, so each list has to replace whatever the tool
// before it left. A pencil and its bottle share a kind: yanxian and yanxianping both show
// MAKEUP_YANXIAN.
TEST_F(MakeupTest, EachToolShowsItsKindsColoursAndAnotherToolReplacesThem) {
    enterMakeup();
    const struct {
        int page;
        const char* tool;
        MAKEUP_LIST kind;
        const char* seventh;
    } cases[] = {
        {1, "meimao", MAKEUP_MEIMAO, "4/ui/meibi_ui7.png"},     {1, "yanjing", MAKEUP_YANJING, "4/ui/tongkong_ui7.png"},
        {1, "yanxian", MAKEUP_YANXIAN, "4/ui/yanxian_ui7.png"}, {1, "yanxianping", MAKEUP_YANXIAN, "4/ui/yanxian_ui7.png"},
        {2, "jiemaoping", MAKEUP_JIEMAO, "4/ui/jiemao_ui7.png"}, {2, "yanying", MAKEUP_YANYING, "4/ui/yanying_ui7.png"},
        {2, "yanyingping", MAKEUP_YANYING, "4/ui/yanying_ui7.png"}, {3, "kouhong", MAKEUP_KOUHONG, "4/ui/kouhong_ui7.png"},
        {3, "saihong", MAKEUP_SAIHONG, "4/ui/saihong_ui7.png"},  {3, "saihongping", MAKEUP_SAIHONG, "4/ui/saihong_ui7.png"},
    };
    for (const auto& c : cases) {
        tapTool(c.page, c.tool);
        EXPECT_TRUE(list()->visible()) << c.tool;
        EXPECT_EQ(list()->getKind(), c.kind) << c.tool;
        ASSERT_EQ(list()->icons().size(), 13u) << c.tool;
        EXPECT_EQ(list()->icons()[7]->getFileName(), c.seventh) << c.tool;
        EXPECT_EQ(list()->icons()[7]->getIconStyle(), c.kind) << c.tool;
    }
}

// The hop is started by the choice of a colour, so it must be seen running before the page turn
// for its absence afterwards to mean anything.
TEST_F(MakeupTest, TurningThePageSendsTheListAwayAndPutsEveryToolBack) {
    enterMakeup();
    tapTool(1, "meimao");
    pick(7);
    ASSERT_GT(tool("tool1", "meimao")->runningActionCount(), 0) << "the chosen colour's pencil hops";
    turnTo(2);
    game->wait(0.7);
    EXPECT_FALSE(list()->visible());
    // The kind is reset along with the visibility; the last part of the test then shows that the
    // same tool can bring its list back.
    EXPECT_EQ(list()->getKind(), MAKEUP_NONE);
    EXPECT_EQ(tool("tool1", "meimao")->runningActionCount(), 0) << "the pencil still hops";
    turnTo(1);
    tapTool(1, "meimao");
    EXPECT_TRUE(list()->visible());
    EXPECT_EQ(list()->getKind(), MAKEUP_MEIMAO);
}

TEST_F(MakeupTest, EveryKindsListShowsItsChosenColourMarkedWheneverItComesBack) {
    enterMakeup();
    using Marks = std::vector<int32_t>;
    // The rows share one screen and the marks persist, so each kind has to keep its own. The first
    // row opens the yanxian list without picking from it and leaves 7 on meimao, yet the yanxian
    // row must still start at 2.
    const struct {
        int page;
        const char* tool;
        int32_t first;  // what the list marks before any choice: the colour the tool carries
        const char* other;  // a tool on the same page, whose list replaces this one
    } cases[] = {
        {1, "meimao", 2, "yanxian"}, {1, "yanxian", 2, "meimao"},  {1, "yanjing", 1, "meimao"},
        {2, "jiemao", 1, "yanying"}, {2, "yanying", 1, "jiemao"},  {3, "kouhong", 2, "saihong"},
        {3, "saihong", 1, "kouhong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        tapTool(c.page, c.tool);
        EXPECT_EQ(list()->markedNumbers(), Marks{c.first});
        pick(7);
        EXPECT_EQ(list()->markedNumbers(), Marks{7});
        // Another kind's list, then a page turned away and back: the mark is where it was.
        tapTool(c.page, c.other);
        tapTool(c.page, c.tool);
        EXPECT_EQ(list()->markedNumbers(), Marks{7});
        // Page 3 turns back to 2, while pages 1 and 2 turn forward by one.
        turnTo(c.page == 3 ? 2 : c.page + 1);
        turnTo(c.page);
        tapTool(c.page, c.tool);
        EXPECT_EQ(list()->markedNumbers(), Marks{7});
    }
    // The clear icon keeps its own mark, though it stores the same number as item 1.
    tapTool(1, "meimao");
    // Clearing stores 1, just as picking item 1 does, so the stored number alone cannot tell which
    // icon to mark. Picking 0 must come back as 0, and picking 1 afterwards must come back as 1.
    pick(0);
    turnTo(2);
    turnTo(1);
    tapTool(1, "meimao");
    EXPECT_EQ(list()->markedNumbers(), Marks{0});
    pick(1);
    turnTo(2);
    turnTo(1);
    tapTool(1, "meimao");
    EXPECT_EQ(list()->markedNumbers(), Marks{1});
}

TEST_F(MakeupTest, AColourIsRememberedItsToolHopsAndItsTipTakesTheColour) {
    enterMakeup();
    const struct {
        int page;
        const char* tool;
        // Each row names the getter for its own kind, so a colour stored under another kind is
        // caught.
        int32_t (DataManager::*chosen)() const;
        const char* tip;
    } cases[] = {
        {1, "meimao", &DataManager::getMeiMao, "4/shiyong/meibise7.png"},
        {1, "yanxian", &DataManager::getYanXian, "4/shiyong/yanxianse7.png"},
        {2, "jiemao", &DataManager::getJieMao, "4/shiyong/jiemaose7.png"},
        {2, "yanying", &DataManager::getYanYing, "4/shiyong/yanyingse7.png"},
        {3, "kouhong", &DataManager::getKouHong, "4/shiyong/kouhongse7.png"},
        {3, "saihong", &DataManager::getSaiHong, "4/shiyong/saihongse7.png"},
    };
    for (const auto& c : cases) {
        tapTool(c.page, c.tool);
        pick(7);
        // Calls the row's getter on the shared DataManager through the member pointer.
        EXPECT_EQ((DataManager::getInstance()->*c.chosen)(), 7) << c.tool;
        Node* chosen = tool(("tool" + std::to_string(c.page)).c_str(), c.tool);
        EXPECT_GT(chosen->runningActionCount(), 0) << c.tool << " does not hop";
        auto* tip = dynamic_cast<engine::Sprite*>(chosen->childByName("tou"));
        ASSERT_NE(tip, nullptr) << c.tool;
        // Compares texture pointers: the tip must carry the very texture the cache holds for that
        // file.
        EXPECT_EQ(tip->texture(), picture(c.tip)) << c.tool;
    }
}

// Paints her brows first, then clears them, because clearing has to undo three things: the stored
// colour, the texture on her face and the working picture that strokes build up in.
TEST_F(MakeupTest, TheClearIconTakesTheKindOffHerFace) {
    enterMakeup();
    tapTool(1, "meimao");
    pick(7);
    lift(1, "meimao");
    const PaintTool* pencil = MakeUpToolView::paintToolDraggedAs("meimao");
    // The point is in the layer's own node space, so the same 48, 28 can be read back from the
    // pictures further down.
    paintAt(*pencil, layer("meimao"), {48, 28});
    release();
    // Painting gives the layer a texture other than the cached bare one. Without this check the
    // test would also pass if the stroke had missed.
    ASSERT_NE(layer("meimao")->texture(), picture("4/st/meimao1.png")) << "nothing was painted";
    // The released tool needs this time to fly home; a tap before it lands would not reach the
    // tray.
    game->wait(0.5);

    tapTool(1, "meimao");
    pick(0);
    // Clear is item 0 in the list but is stored as 1, the number of the bare picture.
    EXPECT_EQ(DataManager::getInstance()->getMeiMao(), 1);
    EXPECT_EQ(layer("meimao")->texture(), picture("4/st/meimao1.png"));
    // The face can look bare while the working picture keeps the old strokes, and the next stroke
    // would then bring them back. Comparing it with the picture as loaded from the file rules that
    // out.
    EXPECT_EQ(workingPixel("4/st/meimao1.png", {48, 28}), filePixel("4/st/meimao1.png", {48, 28}))
        << "the brow layer's working picture still holds the painting";
    auto* tip = dynamic_cast<engine::Sprite*>(tool("tool1", "meimao")->childByName("tou"));
    // The tip takes colour 1 as well, and does not return to the 2 that was marked before any
    // choice.
    EXPECT_EQ(tip->texture(), picture("4/shiyong/meibise1.png"));
}

// Lenses need no painting: picking one changes her eyes at once, so the checks follow the pick
// directly.
TEST_F(MakeupTest, ALensGoesOnHerEyesWithASparkleAndTheClearIconGivesBackHerOwn) {
    enterMakeup();
    Node* holder = view()->getUINode()->childByName("face")->childByName("yanjing");
    // Her eyes are a single sprite inside a holder. The count is checked again after each pick,
    // because a lens added on top of the old one would look right but leave both in place.
    ASSERT_EQ(holder->children().size(), 1u);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(holder->children().front())->texture(), picture("4/st/yanzhu1.png"));

    tapTool(1, "yanjing");
    // Counted just before the pick, so earlier plays of the same sound do not matter.
    const int sparklesBefore = played("dress.mp3");
    pick(6);
    EXPECT_EQ(DataManager::getInstance()->getDressYanJing(), 6);
    ASSERT_EQ(holder->children().size(), 1u);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(holder->children().front())->texture(), picture("4/st/yanzhu6.png"));
    EXPECT_EQ(played("dress.mp3"), sparklesBefore + 1);

    pick(0);
    EXPECT_EQ(DataManager::getInstance()->getDressYanJing(), 1);
    ASSERT_EQ(holder->children().size(), 1u);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(holder->children().front())->texture(), picture("4/st/yanzhu1.png"));
    // The total is still one above the start: the lens added one and the clear icon added none.
    EXPECT_EQ(played("dress.mp3"), sparklesBefore + 1) << "the plain eyes came back with a sparkle";
}

}  // namespace
