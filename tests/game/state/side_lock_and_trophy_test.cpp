/*
 * Follows locked tools, the rewarded videos that open them and the trophy news through a launched
 * game. A tool gets its badge in addNodeLock; a click on it asks the host for a video if one is
 * loaded, and the video's closing takes the lock off the list a moment later. The harness plays
 * the host: it delivers the native callbacks and records the calls the game makes. Time passes
 * just when a test runs frames or waits, so delays can be checked from both sides.
 */
#include <gtest/gtest.h>

#include "apps/spotlight/automation/harness.h"
#include "engine/core/node.h"
#include "engine/store/store.h"
#include "game/app/main_layer.h"
#include "game/app/ui_layer.h"
#include "game/rewards/trophy_manager.h"
#include "game/rewards/trophy_open_view.h"
#include "game/state/lock_manager.h"
#include "game/views/video_fail_view.h"
#include "game/views/video_loading_view.h"

namespace {

using automation::Harness;
using automation::NativeCallback;

int hostCallsOf(Harness& h, const std::string& method) {
    int n = 0;
    for (const auto& call : h.host().calls()) n += call.method == method;
    return n;
}

// Looks at the layer's direct children by class, for a view that is not looked up by node name.
bool uiLayerHas(const char* className) {
    for (engine::Node* child : UiLayer::getInstance()->children())
        if (child->className() == className) return true;
    return false;
}

// A tool node as the tool panels build it: its kind as its name, its number as its tag.
engine::Node* addLockedTool(const char* kind, int number) {
    engine::Node* tool = engine::Node::create();
    tool->setName(kind);
    tool->setTag(number);
    // The badge's place is worked out from this size: 100 / 2 = 50 across and 80 / 5 = 16 up.
    tool->setContentSize({100, 80});
    // The layer keeps the tool alive over the coming frames; once it is taken off, the pool lets
    // it go.
    MainLayer::getInstance()->addChild(tool);
    LockManager::getInstance()->addNodeLock(tool);
    return tool;
}

class SideServicesTest : public testing::Test {
protected:
    void SetUp() override {
        // The flag is stored before launch so that start-up already finds it.
        harness_.storeBool("yinsi_agree", true);
        harness_.launch();
        harness_.wait(1);
    }
    Harness harness_;
};

TEST_F(SideServicesTest, OnlyItemsThreeToFiveOfEachListCarryTheBadge) {
    struct Case { const char* kind; int number; bool locked; };
    // Numbers 2 and 6 sit just outside the locked range, and the unknown kind has a number inside
    // it, so both halves of the match are tried.
    const Case cases[] = {{"icon_dressup_girl_toufa", 3, true}, {"icon_dressup_girl_toufa", 2, false},
                          {"icon_dressup_girl_toufa", 6, false}, {"icon_makeup_kouhong", 5, true},
                          {"icon_makeup_kouhong", 1, false},    {"somethingelse", 4, false}};
    EXPECT_EQ(LockManager::getInstance()->getLocks().size(), 48u);
    for (const Case& c : cases) {
        engine::Node* tool = addLockedTool(c.kind, c.number);
        engine::Node* badge = tool->childByName(LockManager::kLockViewName);
        EXPECT_EQ(badge != nullptr, c.locked) << c.kind << " " << c.number;
        if (badge) EXPECT_EQ(badge->position(), engine::Vec2(50, 16));  // half the width, a fifth up
    }
}

TEST_F(SideServicesTest, WithoutAVideoTheFailPanelShowsAndTheItemStaysLocked) {
    engine::Node* tool = addLockedTool("icon_makeup_kouhong", 3);
    LockManager::getInstance()->onClickNodeLock(tool);
    EXPECT_TRUE(uiLayerHas("VideoFailView"));
    // No video was loaded, so the host must not even be asked for one.
    EXPECT_EQ(hostCallsOf(harness_, "showRewardVideo"), 0);
    harness_.wait(1);
    EXPECT_TRUE(LockManager::getInstance()->getNodeIsLock(tool));
    EXPECT_NE(tool->childByName(LockManager::kLockViewName), nullptr);
}

TEST_F(SideServicesTest, AClosedVideoOpensTheLockAFifthOfASecondLater) {
    engine::Node* tool = addLockedTool("icon_makeup_kouhong", 3);
    harness_.callback(NativeCallback::VideoLoaded);
    harness_.frames(1);
    LockManager::getInstance()->onClickNodeLock(tool);
    EXPECT_NE(UiLayer::getInstance()->childByName(VideoLoadingView::kName), nullptr);
    EXPECT_EQ(hostCallsOf(harness_, "showRewardVideo"), 1);
    EXPECT_FALSE(LockManager::getInstance()->getRewardVideoSuccess());  // the video is used up

    harness_.callback(NativeCallback::VideoClosed);
    harness_.frames(1);
    EXPECT_EQ(UiLayer::getInstance()->childByName(VideoLoadingView::kName), nullptr);
    // The loading view goes at once but the badge stays for now. It must still be there after a
    // further 0.1 s and be gone 0.15 s later: about 0.25 s in all, past the delay of 0.2 s.
    EXPECT_NE(tool->childByName(LockManager::kLockViewName), nullptr);
    harness_.wait(0.1);
    EXPECT_NE(tool->childByName(LockManager::kLockViewName), nullptr);
    harness_.wait(0.15);
    EXPECT_EQ(tool->childByName(LockManager::kLockViewName), nullptr);
    EXPECT_FALSE(LockManager::getInstance()->getNodeIsLock(tool));
    EXPECT_NE(harness_.soundsDump().find("lingling.mp3"), std::string::npos);
    EXPECT_EQ(LockManager::getInstance()->getLocks().size(), 47u);
}

TEST_F(SideServicesTest, AVideoWatchedForAnItemThatLeftTheScreenStillOpensIt) {
    engine::Node* tool = addLockedTool("icon_makeup_kouhong", 3);
    harness_.callback(NativeCallback::VideoLoaded);
    harness_.frames(1);
    LockManager::getInstance()->onClickNodeLock(tool);
    tool->removeFromParent();
    harness_.frames(1);  // the pool lets the removed tool go
    harness_.callback(NativeCallback::VideoClosed);
    harness_.wait(0.5);
    // The tool's pointer is no longer usable here, so the lock is looked up by kind and number.
    // That works because the lock belongs to the item and not to the node that showed it.
    EXPECT_FALSE(LockManager::getInstance()->getIsLock("icon_makeup_kouhong", 3));
    EXPECT_EQ(LockManager::getInstance()->getLocks().size(), 47u);
    // The lock waiting for its video must be let go once it is opened, or a later video could find
    // it again.
    EXPECT_EQ(LockManager::getInstance()->getOpenLock(), nullptr);
    EXPECT_TRUE(addLockedTool("icon_makeup_kouhong", 3)->childByName(LockManager::kLockViewName) == nullptr)
        << "the same item built again carries no badge";
}

TEST_F(SideServicesTest, ATrophyWonTwiceIsAnnouncedOnceAndSaved) {
    TrophyManager* trophies = TrophyManager::getInstance();
    trophies->onOpenTrophy(3);
    trophies->onOpenTrophy(3);
    EXPECT_TRUE(harness_.store().getBool("trophy3_open"));
    EXPECT_TRUE(trophies->getIsNewOpenTrophy());
    EXPECT_NE(UiLayer::getInstance()->childByName(TrophyOpenView::kName), nullptr);
    // The pop-up has taken the news; the room is told which trophy to celebrate.
    EXPECT_EQ(trophies->getNewOpenTrophy(), 0);
    EXPECT_EQ(trophies->getCelebratedTrophy(), 3);
    // The flag was true above and is false now that the trophy has been asked for, so the order of
    // these reads matters.
    EXPECT_FALSE(trophies->getIsNewOpenTrophy());
}

TEST_F(SideServicesTest, AnUnknownTrophyWinsNothing) {
    // Number 9 belongs to no trophy; it must neither raise the news flag nor end up saved as the
    // first trophy.
    TrophyManager::getInstance()->onOpenTrophy(9);
    EXPECT_FALSE(TrophyManager::getInstance()->getIsNewOpenTrophy());
    EXPECT_FALSE(harness_.store().getBool("trophy1_open"));
}

}  // namespace
