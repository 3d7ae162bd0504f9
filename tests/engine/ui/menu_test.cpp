/*
 * Sends touches through the shared input dispatcher and checks which menu item answers, and which
 * touches fall through. The fixture records item call-backs in taps_ and unclaimed touches in
 * belowTouches_, so a test can tell a touch that was swallowed without a tap from one the menu
 * never took.
 */
#include "engine/input/touch.h"
#include "engine/media/media_fixture.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_image.h"

namespace engine::testing {
namespace {

class MenuTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        solidPicture("button.png", 40, 10, {255, 255, 255, 255});
        // What lies below the menu: sees every touch the menu does not claim.
        below_ = TouchListener::create();
        below_->onBegan = [this](const Touch&) {
            ++belowTouches_;
            return true;
        };
        // The tests rely on 100 placing this listener after the menu, so the counter rises only
        // for touches the menu left alone.
        InputDispatcher::instance().add(below_.get(), 100);
    }
    MenuItemImage* item(const char* name) {
        // The lambda keeps the bare pointer, not a copy of the text, so name must outlive the
        // item; the tests pass string literals.
        return MenuItemImage::create("button.png", "", "", [this, name](MenuItemImage*) { taps_.push_back(name); });
    }
    static void tap(Vec2 at, Vec2 liftAt) {
        InputDispatcher::instance().touchBegan(0, at);
        InputDispatcher::instance().touchEnded(0, liftAt);
    }
    static void tap(Vec2 at) { tap(at, at); }

    Ref<TouchListener> below_;
    int belowTouches_ = 0;
    std::vector<std::string> taps_;
};

TEST_F(MenuTest, ARotatedItemIsHitWhereItIsDrawnNotWhereItsBoxWouldBe) {
    Node* bar = Node::create();
    bar->setPosition(80, 60);
    scene_->addChild(bar);
    Menu* menu = Menu::create({item("turned")});
    bar->addChild(menu);
    menu->children()[0]->setRotation(90);  // now 10 wide and 40 tall about (80, 60)
    // Turned, the button covers x 75..85 and y 40..80. This point lies outside the unrotated box,
    // whose y range is 55..65, so a hit proves the rotation is applied.
    tap({80, 75});
    EXPECT_EQ(taps_, (std::vector<std::string>{"turned"}));
    tap({95, 60});  // inside the unrotated box, outside the drawn button
    EXPECT_EQ(taps_.size(), 1u);
    EXPECT_EQ(belowTouches_, 1);
}

TEST_F(MenuTest, AnItemUnderAnInvisibleAncestorTakesNoTouch) {
    Node* bar = Node::create();
    scene_->addChild(bar);
    Menu* menu = Menu::create({item("hidden")});
    menu->children()[0]->setPosition(80, 60);
    bar->addChild(menu);
    bar->setVisible(false);
    tap({80, 60});
    EXPECT_TRUE(taps_.empty());
    EXPECT_EQ(belowTouches_, 1);
    // The second half hides the item itself under a visible parent; either flag alone must let the
    // touch through.
    bar->setVisible(true);
    menu->children()[0]->setVisible(false);
    tap({80, 60});
    EXPECT_TRUE(taps_.empty());
    EXPECT_EQ(belowTouches_, 2);
}

TEST_F(MenuTest, TheCallBackComesWhenTheFingerLiftsInsideTheItem) {
    Menu* menu = Menu::create({item("home")});
    menu->children()[0]->setPosition(80, 60);
    scene_->addChild(menu);
    InputDispatcher::instance().touchBegan(0, {80, 60});
    EXPECT_TRUE(taps_.empty()) << "nothing happens on touch-down";
    InputDispatcher::instance().touchEnded(0, {82, 61});
    EXPECT_EQ(taps_.size(), 1u);
    // The touch starts inside, so the menu claims it, but the lift is outside x 60..100 and y
    // 55..65, so no call-back follows.
    tap({80, 60}, {130, 100});  // slid off before lifting
    EXPECT_EQ(taps_.size(), 1u);
    EXPECT_EQ(belowTouches_, 0) << "the menu swallowed both touches";
}

TEST_F(MenuTest, TheTopmostOfOverlappingItemsWins) {
    MenuItemImage* lower = item("lower");
    MenuItemImage* upper = item("upper");
    lower->setPosition(80, 60);
    upper->setPosition(90, 60);
    scene_->addChild(Menu::create({lower, upper}));
    // The items cover x 60..100 and 70..110, so 85 is in both; the one listed later wins.
    tap({85, 60});
    EXPECT_EQ(taps_, (std::vector<std::string>{"upper"}));
}

TEST_F(MenuTest, ADisabledItemShowsItsDisabledPictureAndIgnoresTaps) {
    solidPicture("off.png", 40, 10, {90, 90, 90, 255});
    MenuItemImage* button = MenuItemImage::create("button.png", "", "off.png", [this](MenuItemImage*) { taps_.push_back("x"); });
    button->setPosition(80, 60);
    scene_->addChild(Menu::create({button}));
    button->setEnabled(false);
    tap({80, 60});
    EXPECT_TRUE(taps_.empty());
    EXPECT_EQ(at(*shot(), 80, 60).r, 90);
    // The name stays that of the normal picture even while the disabled one is drawn.
    EXPECT_EQ(button->pictureName(), "button.png");
}

}  // namespace
}  // namespace engine::testing
