#include "game/views/reading_order.h"

#include "engine/core/node.h"
#include "game/state/language_manager.h"

void placeInReadingOrder(engine::Node* first, engine::Node* second) {
    if (!first || !second || !LanguageManager::getInstance()->isRightToLeft()) return;
    const engine::Vec2 left = first->position();
    first->setPosition(second->position());
    second->setPosition(left);
}

void mirrorInReadingOrder(engine::Node* button) {
    if (!button || !LanguageManager::getInstance()->isRightToLeft()) return;
    const float width = button->contentSize().width;
    for (engine::Node* child : button->children()) {
        const engine::Vec2 at = child->position();
        // Mirrored about its anchor too, so a child that is not centred on its place keeps its
        // extent on the other side.
        const float anchorShift = (1 - 2 * child->anchor().x) * child->contentSize().width * child->scaleX();
        child->setPosition(width - at.x - anchorShift, at.y);
    }
}
