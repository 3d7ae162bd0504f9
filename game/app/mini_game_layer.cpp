/*
 * Gives a mini-game the whole window by hiding the banner and the five other layers, and brings
 * them back when it is removed. Adding and removing are meant as a pair: one flag carries the
 * banner's state from the first call to the second, and each new add overwrites it.
 */
#include "game/app/mini_game_layer.h"

#include "game/app/bg_layer.h"
#include "game/app/button_layer.h"
#include "game/app/effect_layer.h"
#include "game/app/layer_instance.h"
#include "game/app/main_layer.h"
#include "game/app/ui_layer.h"
#include "game/platform/sdk_manager.h"
#include "game/state/data_manager.h"

namespace {
LayerInstance<MiniGameLayer> instance;
}

MiniGameLayer* MiniGameLayer::getInstance() { return instance.get(); }

void MiniGameLayer::setOtherLayersVisible(bool visible) {
    engine::Node* layers[] = {BgLayer::getInstance(), MainLayer::getInstance(), ButtonLayer::getInstance(),
                              UiLayer::getInstance(), EffectLayer::getInstance()};
    for (engine::Node* layer : layers)
        if (layer) layer->setVisible(visible);
}

void MiniGameLayer::addMiniGame(engine::Node* node) {
    // Read before the banner is hidden, so removeMiniGame brings back only a banner that was
    // showing.
    bannerWasShown_ = DataManager::getInstance()->getBannerVisible();
    if (bannerWasShown_) SDKManager::hideBanner();
    setOtherLayersVisible(false);
    if (node) addChild(node);
}

void MiniGameLayer::removeMiniGame(engine::Node* node) {
    if (bannerWasShown_) SDKManager::showBanner();
    setOtherLayersVisible(true);
    // Banner and layers are restored even for a null node; the node itself is removed only if it
    // is a child of this layer.
    if (node && node->parent() == this) removeChild(node, true);
}

void MiniGameLayer::addParticle(const std::string& file, engine::Vec2 worldPosition) {
    addScaledParticle(this, file, worldPosition);
}

void MiniGameLayer::addParticle(const std::string& file, const engine::Node* node) {
    // A null node has no position to take, so no particle is added.
    if (!node) return;
    addParticle(file, worldPositionOf(node));
}
