#include "game/views/reading_order.h"

#include "engine/core/node.h"
#include "game/state/language_manager.h"

void placeInReadingOrder(engine::Node* first, engine::Node* second) {
    if (!first || !second || !LanguageManager::getInstance()->isRightToLeft()) return;
    const engine::Vec2 left = first->position();
    first->setPosition(second->position());
    second->setPosition(left);
}
