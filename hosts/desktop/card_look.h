#pragma once
// What every card the desktop host draws shares with the game's own panels: drawn for the
// 680 x 1024 design and shown at the small scale, with words in the game's plum and deep pink.

#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace card_look {

inline constexpr engine::Color3 kPlum{0x6a, 0x3d, 0x6d};
inline constexpr engine::Color3 kDeepPink{0xe8, 0x67, 0x9f};

// The overlay is drawn in window units: a card's scale from design units to the window.
float designScale();

// Words added to parent at `at`, in colour, fitted to box; none when they cannot be made.
engine::Text* addText(engine::Node* parent, const std::string& words, float size, engine::Color3 colour,
                      engine::Vec2 at, engine::Size box);

}  // namespace card_look
