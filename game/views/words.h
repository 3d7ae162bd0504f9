#pragma once
// Words that the code puts on screen itself, in the player's language. The text names its id, so
// a change of language relabels it as it does the layouts' texts; its box is the room it has.

#include <string_view>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

struct WordsLook {
    float fontSize = 26;
    engine::Size box;                     // the room the words have, in the parent's units
    engine::Color3 color{106, 61, 109};   // plum on light cards; white for candy letters
    bool candy = false;                   // white letters ringed in plum, in the bold font, as on buttons
};

// A text with the words of textId, added to parent at position (its centre); none without a parent.
engine::Text* addWords(engine::Node* parent, std::string_view textId, engine::Vec2 position, const WordsLook& look);
