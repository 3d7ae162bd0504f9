/*
 * Builds picture paths from a number, swaps pictures on sprite nodes and finds the world position
 * of a bar button for rewards to fly to.
 */
#include "game/rewards/reward_pictures.h"

#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "game/app/button_layer.h"
#include "game/app/effect_layer.h"

using namespace engine;

namespace rewards {

std::string medalPicture(int level) { return "chengjiu/jiangzhang" + std::to_string(level) + ".png"; }
std::string cardPicture(int id) { return "pai/pai" + std::to_string(id) + ".png"; }

void showPicture(Node* node, const std::string& picture) {
    // Nodes that are null or not sprites are left untouched.
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) return;
    if (!sprite->setPicture(picture)) sprite->setTexture(nullptr);
}

namespace {
Vec2 barButtonPosition(const char* name) {
    ButtonLayer* bar = ButtonLayer::getInstance();
    Node* button = bar ? bar->findDescendant(name) : nullptr;
    // When the named button is not on the bar, the node returned by setOnButton stands in for it.
    if (!button && bar) button = bar->setOnButton();
    if (button) return worldPositionOf(button);
    const Size win = Director::instance().windowSize();
    // With neither node, the target is x 0 at the full window height.
    return {0, win.height};
}
}  // namespace

Vec2 achievementButtonPosition() { return barButtonPosition(ButtonLayer::kAchievementName); }
Vec2 collectionButtonPosition() { return barButtonPosition(ButtonLayer::kCollectionName); }

}  // namespace rewards
