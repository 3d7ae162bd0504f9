/*
 * Checks that a pop-up in UiLayer receives touches just while it is running, and that the screen
 * in MainLayer gets them the rest of the time. One panel goes through four states in order, with
 * one tap at the same point after each.
 */
#include "tests/game/views/views_fixture.h"

#include "game/app/ui_layer.h"
#include "game/views/ui_view.h"

namespace {

// A pop-up that takes every touch offered to it.
class Panel : public UIView {
public:
    static Panel* create() { return make<Panel>(); }
    bool onTouchBegan(const engine::Touch&) override {
        ++touches;
        return true;
    }
    int touches = 0;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    Panel() = default;
};

using PanelListener = ViewsTest;

TEST_F(PanelListener, APanelTakesTouchesOnlyWhileItRunsAndTheScreenBelowGetsThemOtherwise) {
    Screen* screen = new Screen();
    screen->autorelease();
    MainLayer::getInstance()->addChild(screen);
    Panel* panel = Panel::create();
    engine::Ref<Panel> keep(panel);  // read after it leaves the layer
    UiLayer::getInstance()->addChild(panel);
    engine::Vec2 at(100, 100);

    // The touch counts are running totals, so the order of the steps matters. While paused, the
    // panel stays at 1 and the screen goes from 0 to 1.
    struct Step {
        const char* what;
        void (*change)(Panel*);
        int panelTouches, screenTouches;
    };
    const Step steps[] = {
        {"open", [](Panel*) {}, 1, 0},
        {"paused", [](Panel* p) { p->pause(); }, 1, 1},
        {"resumed", [](Panel* p) { p->resume(); }, 2, 1},
        {"gone", [](Panel* p) { p->removeFromParent(); }, 2, 2},
    };
    for (const Step& s : steps) {
        s.change(panel);
        game->tap(at);
        EXPECT_EQ(panel->touches, s.panelTouches) << s.what;
        EXPECT_EQ(int(screen->began.size()), s.screenTouches) << s.what;
    }
}

}  // namespace
