/*
 * Looks up a text id in the player's language and adds the words to a parent as a coloured, boxed
 * text, using the bold candy font when the look asks for it.
 */
#include "game/views/words.h"

#include <string>

#include "engine/core/node.h"
#include "engine/media/bitmap_text.h"
#include "game/state/language_manager.h"

namespace {
constexpr char kCandyFont[] = "fonts/NotoSans-Bold.ttf";
}

engine::Text* addWords(engine::Node* parent, std::string_view textId, engine::Vec2 position, const WordsLook& look) {
    if (!parent) return nullptr;
    std::string words = LanguageManager::getInstance()->getInfo(textId);
    engine::Text* text = look.candy ? engine::BitmapText::create(words, look.fontSize, kCandyFont)
                                    : engine::Text::create(words, look.fontSize);
    text->setTextId(std::string(textId));
    text->setBox(look.box);
    text->setColor(look.color);
    // Anchored at its middle, the text stays centred on position however long the translation is.
    text->setAnchor({0.5f, 0.5f});
    text->setPosition(position);
    parent->addChild(text);
    return text;
}
