#include "game/app/screen_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "game/app/bg_layer.h"
#include "game/app/button_layer.h"
#include "game/app/effect_layer.h"
#include "game/app/home_view.h"
#include "game/app/loading_view.h"
#include "game/app/logo_view.h"
#include "game/app/main_layer.h"
#include "game/app/map_view.h"
#include "game/app/scene_table.h"
#include "game/app/side_service_hooks.h"
#include "game/app/ui_layer.h"
#include "game/platform/sdk_manager.h"
#include "game/state/data_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/head_manager.h"

using namespace engine;

namespace {
Size window() { return Director::instance().windowSize(); }

void emptyLayer(Node* layer) {
    if (layer) layer->removeAllChildren(true);
}
}  // namespace

ScreenManager* ScreenManager::getInstance() {
    static ScreenManager* instance = new ScreenManager();
    return instance;
}

float ScreenManager::getScreenBigScale(float w, float h) { return std::max(window().width / w, window().height / h); }
float ScreenManager::getScreenSmallScale(float w, float h) { return std::min(window().width / w, window().height / h); }
float ScreenManager::getScreenFullScaleX(float w) { return window().width / w; }
float ScreenManager::getScreenFullScaleY(float h) { return window().height / h; }

float ScreenManager::getScreenNodeScaleX(const Node* node) {
    float s = 1;
    for (; node; node = node->parent()) s *= node->scaleX();
    return s;
}

float ScreenManager::getScreenNodeScaleY(const Node* node) {
    float s = 1;
    for (; node; node = node->parent()) s *= node->scaleY();
    return s;
}

bool ScreenManager::getScreenNodeVisible(const Node* node) {
    if (!node) return true;
    for (const Node* p = node->parent(); p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

void ScreenManager::changeScene(int scene, bool curtain) {
    SDKManager::hideBanner();
    int old = currentScene_;
    if (old != SCENE_LOGO && old != SCENE_HOME) {
        if (old == SCENE_MAKEUP) stepSaveMadeUpFace(MainLayer::getInstance()->getUINode());
        if (scene != SCENE_TROPHY && sideIsNewOpenTrophy()) return;
    }
    currentScene_ = scene;
    ButtonLayer::getInstance()->setNextVisible(false);
    EffectLayer* effects = EffectLayer::getInstance();
    emptyLayer(effects);

    if (!curtain) {
        emptyLayer(MainLayer::getInstance());
        emptyLayer(BgLayer::getInstance());
        loadingCallBack();
        return;
    }

    LoadingView* loading = LoadingView::create();
    if (!loading) {
        // Without the curtain the switch still has to happen, in the curtain's order.
        emptyLayer(MainLayer::getInstance());
        emptyLayer(BgLayer::getInstance());
        emptyLayer(UiLayer::getInstance());
        loadingCallBack();
        return;
    }
    effects->addChild(loading, 200);
    // The steps are the curtain's own actions: a later switch that removes the curtain drops them.
    loading->run(act::sequence({
        act::delay(0.3f),
        act::call([] {
            emptyLayer(MainLayer::getInstance());
            emptyLayer(BgLayer::getInstance());
            emptyLayer(UiLayer::getInstance());
            SoundManager::getInstance()->onStopAllEffect();
            HeadManager::getInstance()->removeClickHead();
            HeadManager::getInstance()->removeMoveHead(MOVEHEAD_REMOVE_NOW);
        }),
        act::delay(0.3f),
        act::call([] { Director::instance().purgeCaches(); }),
        act::delay(0.3f),
        act::call([this] { loadingCallBack(); }),
        act::delay(0.2f),
        act::call([loading] { loading->onClear(); }),
    }));
}

void ScreenManager::loadingCallBack() {
    ButtonLayer::getInstance()->changeScene();
    const SceneEntry* entry = sceneEntry(currentScene_);
    SoundManager::getInstance()->onPlayBgSound(std::string(entry ? entry->music : kDefaultMusic));

    BaseView* view = nullptr;
    switch (currentScene_) {
    case SCENE_LOGO:
        view = LogoView::create();
        break;
    case SCENE_HOME:
        if (!DataManager::getInstance()->getFirstHome()) {
            DataManager::getInstance()->setFirstHome(true);
            sideRequestPromotionCatalogues();
        }
        EffectLayer::getInstance()->addScreenStar();
        view = HomeView::create();
        break;
    default:
        if (!entry || !entry->banner) return;
        SDKManager::showBanner();
        if (entry->interstitial) SDKManager::showInterstial();
        view = currentScene_ == SCENE_MAP ? static_cast<BaseView*>(MapView::create()) : stepCreateView(currentScene_);
        break;
    }
    MainLayer::getInstance()->addUINode(view);
}
