#pragma once
// Small helpers the reward panels share: the pictures they swap in and the bar buttons their
// rewards fly into.

#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

namespace rewards {

// "chengjiu/jiangzhang" N ".png".
std::string medalPicture(int level);
// "pai/pai" N ".png".
std::string cardPicture(int id);
// Gives a sprite node the picture; one the pack lacks leaves the sprite empty (the image loader
// logs the file once), so a panel never shows a stale medal.
void showPicture(engine::Node* node, const std::string& picture);
// Where a reward flies to on the bar, in world space: the button itself, which folded sits
// under the settings button.
engine::Vec2 achievementButtonPosition();
engine::Vec2 collectionButtonPosition();

}  // namespace rewards
