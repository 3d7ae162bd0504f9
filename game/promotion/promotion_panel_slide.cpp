/*
 * Moves a panel by one window width, in from the left to rest at the origin or out to the right,
 * with the close flag allowing a single departure.
 */
#include "game/promotion/promotion_panel_slide.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "game/views/base_view.h"

using namespace engine;

void slidePanelIn(BaseView* panel) {
    const float width = Director::instance().windowSize().width;
    panel->setPosition(-width, 0);
    panel->run(act::backOut(act::moveTo(kPanelSlideSeconds, {0, 0})));
}

void slidePanelOut(BaseView* panel, std::function<void()> done) {
    if (panel->getIsClose()) return;
    panel->setIsClose(true);
    const float width = Director::instance().windowSize().width;
    // done runs before the removal, so the panel is still in place while it is called.
    panel->run(act::sequence({act::backIn(act::moveTo(kPanelSlideSeconds, {width, 0})), act::call([done] {
                                  if (done) done();
                              }),
                              act::removeSelf()}));
}
