#include "game/views/ui_view.h"

void UIView::registerListener(engine::TouchListener* listener) {
    engine::InputDispatcher::instance().add(listener, kPanelPriority);
}
