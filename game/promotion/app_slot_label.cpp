#include "game/promotion/app_slot_label.h"

#include <algorithm>

#include "engine/media/text.h"

void setNodeText(engine::Node* label, const std::string& text) {
    auto* widget = dynamic_cast<engine::Text*>(label);
    if (!widget) return;
    widget->setText(text);
    // Publishers' names run long; a name wider than its slot shrinks to fit instead of spilling
    // over the neighbouring icons.
    const engine::Node* slot = label->parent();
    const float width = widget->contentSize().width;
    if (!slot || width <= 0 || slot->contentSize().width <= 0) return;
    const float fit = slot->contentSize().width / width;
    widget->setScale(std::min(1.0f, fit));
}
