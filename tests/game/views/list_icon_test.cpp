/*
 * Checks how a list icon takes its size, picture, badge and colour, and how the two kinds of lock
 * on it are decided. Most tests build the icon with framedIcon, which sets kind, number and frame
 * before it adds the picture, and then ask the icon or a manager about the result. The managers
 * are singletons, so their state outlives an icon; the fixture resets the locks before each test.
 */
#include <gtest/gtest.h>

#include "game/app/ui_layer.h"
#include "game/rewards/achievement_manager.h"
#include "tests/game/views/list_fixture.h"

namespace lists_test {
namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

TEST_F(ListTest, OnlyItemsThreeToFiveWearTheVideoBadgeAtHalfTheWidthAndFourTenthsUp) {
    struct Case {
        const char* kind;
        int number;
        bool locked;
    };
    // Neither kind nor number is enough alone: hair is locked at 3 but not at 1, 2 or 6, and the
    // last kind is open at 4, where another is locked.
    const Case cases[] = {{kHair, 3, true},  {kHair, 1, false}, {kHair, 2, false},
                          {kHair, 6, false}, {"icon_makeup_kouhong", 5, true},
                          {"icon_makeup_kouhong", 4, true}, {"icon_dressup_qiang", 4, false}};
    for (const Case& c : cases) {
        TestIcon* icon = framedIcon(c.kind, c.number, {120, 90});
        Node* badge = icon->childByName(LockManager::kLockViewName);
        EXPECT_EQ(badge != nullptr, c.locked) << c.kind << " " << c.number;
        EXPECT_EQ(LockManager::getInstance()->getIconIsLock(icon), c.locked) << c.kind << " " << c.number;
        // The icon is 120 × 90, so the badge belongs at 120 × 0.5 = 60 and 90 × 0.4 = 36. Unequal
        // sides would expose swapped axes.
        if (badge) EXPECT_EQ(badge->position(), Vec2(60, 36)) << c.kind << " " << c.number;
    }
}

TEST_F(ListTest, ABareIconTakesItsPictureWithRoomAroundItAndAFramedIconKeepsItsSize) {
    TestIcon* bare = TestIcon::create();
    bare->addFile("lock_ad.png", 0.5f);
    Node* picture = bare->childByName("icon");
    ASSERT_NE(picture, nullptr);
    const Size pic = picture->contentSize();
    ASSERT_GT(pic.width, 0);
    EXPECT_EQ(bare->getFileName(), "lock_ad.png");
    // The icon is 1.28 times its scaled picture: a picture 100 wide at scale 0.5 is drawn 50 wide
    // in an icon 64 wide.
    EXPECT_FLOAT_EQ(bare->contentSize().width, pic.width * 1.28f * 0.5f);
    EXPECT_FLOAT_EQ(bare->contentSize().height, pic.height * 1.28f * 0.5f);
    EXPECT_EQ(bare->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(picture->scale(), 0.5f);
    EXPECT_EQ(picture->position(), Vec2(bare->contentSize().width * 0.5f, bare->contentSize().height * 0.5f));

    TestIcon* framed = framedIcon(kHair, 1, {140, 70});
    EXPECT_EQ(framed->contentSize(), Size(140, 70));
    EXPECT_EQ(framed->childByName("icon"), nullptr);  // the frame's picture goes in unnamed
    // The picture is the last child because the frame went in before it, and hair number 1 gets no
    // badge that could follow it.
    EXPECT_EQ(framed->children().back()->position(), Vec2(70, 35));
}

TEST_F(ListTest, AChosenIconGreysAllItsPicturesUnlessItKeepsItsColours) {
    TestIcon* icon = framedIcon(kHair, 1, {80, 80});
    for (const char* name : {"icon1", "icon2", "other"}) {
        engine::Sprite* extra = engine::Sprite::create("lock_ad.png");
        extra->setName(name);
        icon->addChild(extra);
    }
    icon->onClickEffect(true);
    for (const char* name : {"icon_bg", "icon1", "icon2"})
        EXPECT_EQ(icon->childByName(name)->color(), ListIconView::kSelectedColor) << name;
    EXPECT_EQ(icon->childByName("other")->color(), engine::Color3{}) << "only the icon's own pictures";
    icon->onClickEffect(false);
    EXPECT_EQ(icon->childByName("icon1")->color(), engine::Color3{});

    // The colours were restored just above, so an unchanged colour after the next call shows that
    // the switch stops the greying.
    icon->setIsClickEffect(false);
    icon->onClickEffect(true);
    EXPECT_EQ(icon->childByName("icon1")->color(), engine::Color3{});
}

TEST_F(ListTest, ARemovedIconLockTakesTheBadgeOffAndKeepsTheOtherLocksInOrder) {
    TestIcon* icon = framedIcon("icon_makeup_kouhong", 4, {80, 80});
    // This is a copy, so it keeps the list as it was before the removal. Taking the one entry out
    // of it gives both the contents and the order expected afterwards, 48 - 1 = 47.
    const std::vector<LOCK_TYPE> before = LockManager::getInstance()->getLocks();
    LockManager::getInstance()->removeIconLock(icon);
    EXPECT_EQ(icon->childByName(LockManager::kLockViewName), nullptr);
    std::vector<LOCK_TYPE> expected = before;
    std::erase(expected, LOCK_TYPE{"icon_makeup_kouhong", 4});
    EXPECT_EQ(LockManager::getInstance()->getLocks(), expected);
    EXPECT_EQ(expected.size(), 47u);
}

TEST_F(ListTest, IconOperationsWithoutAnIconDoNothing) {
    LockManager* locks = LockManager::getInstance();
    // The cast gives the null a pointer type, so that the call resolves to the form that takes an
    // icon.
    EXPECT_FALSE(locks->getIconIsLock(static_cast<const ListIconView*>(nullptr)));
    locks->addIconLock(static_cast<ListIconView*>(nullptr));
    locks->onClickIconLock(static_cast<ListIconView*>(nullptr));
    locks->removeIconLock(static_cast<ListIconView*>(nullptr));
    EXPECT_EQ(locks->getLocks().size(), 48u);
    EXPECT_EQ(locks->getOpenLock(), nullptr);
    // A click without an icon must not open either of the video views.
    EXPECT_FALSE(uiLayerHas("VideoFailView"));
    EXPECT_FALSE(uiLayerHas("VideoLoadingView"));
}

TEST_F(ListTest, AMedalRewardStaysLockedUntilItsMedalIsReached) {
    struct Case {
        int points;
        const char* kind;
        int number;
        bool locked;
    };
    // The limit is tested from both sides: number 4 is locked at 489 points and open at 490, where
    // number 5 still waits for more. Hair is open with no points at all, as it is not a medal
    // reward.
    const Case cases[] = {{0, "icon_dressup_yizi", 4, true},   {489, "icon_dressup_yizi", 4, true},
                          {490, "icon_dressup_yizi", 4, false}, {490, "icon_dressup_yizi", 5, true},
                          {0, kHair, 4, false},                 {5000, "icon_dressup_chuang", 6, false}};
    for (const Case& c : cases) {
        AchievementManager::getInstance()->setAchievementNum(c.points);
        TestIcon* icon = framedIcon(c.kind, c.number, {80, 80});
        EXPECT_EQ(icon->getIsAchievementLock(), c.locked) << c.points << " " << c.kind << " " << c.number;
    }
    // The points live in a singleton, so the 5000 of the last row are cleared here and do not
    // carry over into another test.
    AchievementManager::getInstance()->setAchievementNum(0);
}

}  // namespace
}  // namespace lists_test
