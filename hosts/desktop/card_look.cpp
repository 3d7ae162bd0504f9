/*
 * Gives the host's cards one shared scale and one way to add words; the text comes back already
 * attached to its parent, for the caller to adjust but not to add again.
 */
#include "hosts/desktop/card_look.h"

#include "engine/media/text.h"
#include "game/app/screen_manager.h"

namespace card_look {

float designScale() { return ScreenManager::getScreenSmallScale(680, 1024); }

engine::Text* addText(engine::Node* parent, const std::string& words, float size, engine::Color3 colour,
                      engine::Vec2 at, engine::Size box) {
    engine::Text* text = engine::Text::create(words, size);
    if (!text) return nullptr;
    text->setColor(colour);
    text->setBox(box);
    text->setPosition(at);
    parent->addChild(text);
    return text;
}

}  // namespace card_look
