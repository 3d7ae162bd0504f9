/*
 * Sizes the pop-up layer to the window and pairs hiding the banner with its return: adding a panel
 * records whether the banner was visible, and removing one reads that record.
 */
#include "game/app/ui_layer.h"

#include "engine/core/director.h"
#include "game/app/layer_instance.h"
#include "game/platform/sdk_manager.h"
#include "game/state/data_manager.h"

namespace {
LayerInstance<UiLayer> instance;
}

UiLayer* UiLayer::getInstance() { return instance.get(); }

void UiLayer::onRun() { setContentSize(engine::Director::instance().windowSize()); }

void UiLayer::addHideBannerUI(engine::Node* node) {
    if (!node) return;
    addChild(node);
    bannerWasShown_ = DataManager::getInstance()->getBannerVisible();
    if (bannerWasShown_) SDKManager::hideBanner();
}

void UiLayer::removeHideBannerUI(engine::Node* node) {
    // A node under another parent stays where it is.
    if (node && node->parent() == this) removeChild(node, true);
    if (bannerWasShown_) SDKManager::showBanner();
}
