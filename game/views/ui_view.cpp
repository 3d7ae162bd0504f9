/*
 * Registers pop-up listeners at one fixed priority, tied to their view.
 */
#include "game/views/ui_view.h"

#include "game/views/touch_priority.h"

void UIView::registerListener(engine::TouchListener* listener) {
    engine::InputDispatcher::instance().add(listener, TOUCH_PRIORITY_PANEL, this);
}
