/*
 * Carries six tools over the face-care screen and ends each drag by release, by cancel or by
 * release after a second finger came and went. Whatever the ending, the loop sound, the guide hand
 * and the carried copy must all be gone. The table gives the tools and the test parameter gives
 * the ending, so the whole table is run once for each ending. A separate test leaves the screen in
 * mid-drag.
 */
#include <string>

#include "game/views/head_manager.h"
#include "tests/game/steps/face_care/face_care_fixture.h"

namespace {

using engine::Node;

// However a drag ends, it ends whole: no sound loops on, no hand stays, the tool comes home.
enum class Ending { kRelease, kCancel, kSecondFinger };

struct DragCase {
    int page;
    const char* tool;
    const char* loop;  // "" for a tool without a loop sound
    bool hand;         // a guide hand shows while it is carried
};

// The rows stand in page order, so turnTo only swipes forward as the table is run.
constexpr DragCase kDrags[] = {
    {1, "pentou1", "pentou.mp3", false},   {2, "chuifengji", "chuifengji.mp3", false},
    {2, "fadai", "", true},                {3, "pentou2", "pentou.mp3", false},
    {5, "fangdajing", "", true},           {7, "mianqiu", "lizilingling.mp3", false},
};

// The parameter is added in a class of its own, which leaves FaceCareTest free for the plain
// TEST_F below.
class FaceCareDragEnd : public FaceCareTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(FaceCareDragEnd, EndsTheLoopTheHandAndTheCarriedTool) {
    enterTools();
    for (const DragCase& c : kDrags) {
        SCOPED_TRACE(c.tool);
        turnTo(c.page);
        Node* source = tool("tool" + std::to_string(c.page), c.tool);
        pickUp("tool" + std::to_string(c.page), c.tool);
        ASSERT_NE(copy(), nullptr);
        EXPECT_EQ(loops(), *c.loop ? 1u : 0u);
        EXPECT_EQ(EffectLayer::getInstance()->childByName("guide_head") != nullptr, c.hand);
        switch (GetParam()) {
        case Ending::kRelease: release(); break;
        case Ending::kCancel:
            game->cancel(finger_);
            // release() runs a frame of its own after lifting the finger; a cancel needs one here.
            game->frames(1);
            break;
        case Ending::kSecondFinger:
            // The other finger changes nothing; the drag ends when the first one lifts.
            game->down(at(mask()->part("zui")), 1);
            game->frames(1);
            game->up(at(mask()->part("zui")), 1);
            game->frames(1);
            EXPECT_EQ(loops(), *c.loop ? 1u : 0u);
            release();
            break;
        }
        EXPECT_EQ(loops(), 0u) << "no sound loops on once the finger is gone";
        EXPECT_EQ(EffectLayer::getInstance()->childByName("guide_head"), nullptr);
        EXPECT_EQ(tools()->getDragging(), nullptr);
        // The drag is over at once, but the copy still has to fly back, so its absence and the
        // source's return are checked after a wait.
        game->wait(0.4);
        EXPECT_EQ(copy(), nullptr) << "the carried tool is home";
        EXPECT_TRUE(source->visible());
    }
}

// GoogleTest builds the test names from these, so they must be unique and hold just letters,
// digits or underscores.
std::string endingName(const ::testing::TestParamInfo<Ending>& info) {
    switch (info.param) {
    case Ending::kRelease: return "Released";
    case Ending::kCancel: return "Cancelled";
    case Ending::kSecondFinger: return "WithASecondFinger";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Endings, FaceCareDragEnd,
                         ::testing::Values(Ending::kRelease, Ending::kCancel, Ending::kSecondFinger), endingName);

TEST_F(FaceCareTest, LeavingTheScreenMidDragStopsTheLoopingSound) {
    enterTools();
    pickUp("tool1", "pentou1");
    ASSERT_EQ(loops(), 1u);
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    game->wait(1);
    EXPECT_EQ(mask(), nullptr);
    EXPECT_EQ(loops(), 0u);
    // The finger is still down when the screen goes; lifting it afterwards must do no harm
    // although the view that took the touch is gone.
    release();
}

}  // namespace
