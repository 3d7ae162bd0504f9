/*
 * Sets up the search paths, the scene, the saved state and the layers in that order, then opens
 * either the logo or the consent view. The order matters because the first getInstance call on a
 * layer builds it, and building may already load pictures and read saved settings.
 */
#include "game/app/game_main.h"

#include "engine/core/director.h"
#include "engine/io/files.h"
#include "engine/media/sprite.h"
#include "engine/store/store.h"
#include "game/app/bg_layer.h"
#include "game/app/button_layer.h"
#include "game/app/effect_layer.h"
#include "game/app/main_layer.h"
#include "game/app/mini_game_layer.h"
#include "game/app/screen_manager.h"
#include "game/app/ui_layer.h"
#include "game/platform/sdk_manager.h"
#include "game/platform/yin_si_view.h"
#include "game/state/local_manager.h"
#include "game/views/words.h"

using namespace engine;

namespace {
// A layer whose init failed comes back null and is left out. All layers share z order 0, so the
// order of these calls is the drawing order.
void addLayer(Scene* scene, Node* layer) {
    if (layer) scene->addChild(layer, 0);
}
}  // namespace

void GameMain::onRun() {
    for (const char* dir : {"common", "sound", "particle"}) Files::instance().appendSearchPath(dir);

    Scene* scene = Scene::create();
    Director::instance().runScene(scene);

    // Every manager holds its saved state before the first layer or screen asks for it.
    LocalManager::getInstance()->onReadLocal();

    addLayer(scene, BgLayer::getInstance());
    addLayer(scene, MainLayer::getInstance());
    addLayer(scene, ButtonLayer::getInstance());
    addLayer(scene, UiLayer::getInstance());
    addLayer(scene, EffectLayer::getInstance());
    addLayer(scene, MiniGameLayer::getInstance());

    Size win = Director::instance().windowSize();
    float bannerHeight = SDKManager::getBannerHeight();
    if (Sprite* strip = Sprite::create("hei.png")) {
        strip->setAnchor({0.5f, 1});
        // Anchored by its top edge, the strip hangs down from the top of the window.
        strip->setPosition(win.width * 0.5f, win.height);
        strip->setName("banner_bg");
        strip->setScale(win.width * 0.1f, bannerHeight * 0.1f);
        scene->addChild(strip);
        strip->setVisible(false);
    }
    if (Sprite* mark = Sprite::create("ads.png")) {
        mark->setAnchor({0.5f, 0});
        // Anchored by its bottom edge, the mark stands on the line one banner height below the
        // window's top.
        mark->setPosition(win.width * 0.5f, win.height - bannerHeight);
        mark->setName("__ads");
        addWords(mark, "ad_mark", {mark->contentSize().width / 2, mark->contentSize().height / 2 + 1},
                 {.fontSize = 13, .box = {72, 18}, .color = {106, 61, 109}});
        scene->addChild(mark);
        mark->setVisible(false);
    }
    SDKManager::setBannerY();

    // With nothing stored the answer is false, so a first start shows the consent view and doesn't
    // change scene here.
    if (Store::instance().getBool(LocalManager::kConsentKey, false)) {
        SDKManager::showSplash();
        ScreenManager::getInstance()->changeScene(SCENE_LOGO, false);
    } else {
        MainLayer::getInstance()->addUINode(YinSiView::create());
    }
}
