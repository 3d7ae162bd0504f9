#pragma once
// Controls that stand side by side in reading order: a right-to-left reader meets them from the
// right, so in such a language they trade places, and a button's icon that leads its label leads
// it from the right.

namespace engine {
class Node;
}

// first stands where a left-to-right reader meets it first (on the left); in a right-to-left
// language first and second swap places. Either missing changes nothing.
void placeInReadingOrder(engine::Node* first, engine::Node* second);

// The button's children (its icon and its label) stand mirrored across its middle in a
// right-to-left language, so the icon stays ahead of the words. None changes nothing.
void mirrorInReadingOrder(engine::Node* button);
