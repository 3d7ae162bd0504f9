/*
 * Computes the scales that fit artwork to the window and carries out the switch from one screen to
 * the next. A switch lets the old view finish, may be held back by a trophy, then records the new
 * scene and empties the layers. loadingCallBack builds the new screen from its table row. Without
 * a curtain all this happens within the call; with one, it is spread over about a second of timed
 * steps.
 */
#include "game/app/screen_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "game/app/bg_layer.h"
#include "game/app/button_layer.h"
#include "game/app/effect_layer.h"
#include "game/app/loading_view.h"
#include "game/app/main_layer.h"
#include "game/app/scene_table.h"
#include "game/app/side_service_hooks.h"
#include "game/app/ui_layer.h"
#include "game/platform/sdk_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/head_manager.h"
#include "game/state/relaunch.h"

using namespace engine;

namespace {
Size window() { return Director::instance().windowSize(); }

void emptyLayer(Node* layer) {
    if (layer) layer->removeAllChildren(true);
}
}  // namespace

ScreenManager* ScreenManager::getInstance() {
    static ScreenManager* instance = resetOnRelaunch(new ScreenManager());
    return instance;
}

// The larger ratio covers the whole window and may crop; the smaller one in the next function
// shows everything and may leave a margin. For 680 × 1024 in a 1360 × 1536 window the ratios are 2
// and 1.5. Neither size may be zero.
float ScreenManager::getScreenBigScale(float w, float h) { return std::max(window().width / w, window().height / h); }
float ScreenManager::getScreenSmallScale(float w, float h) { return std::min(window().width / w, window().height / h); }
float ScreenManager::getScreenFullScaleX(float w) { return window().width / w; }
float ScreenManager::getScreenFullScaleY(float h) { return window().height / h; }

// Multiplies the scales from the node up to the root, so a node at 0.5 under a parent at 1.5 gives
// 0.75. Null gives 1.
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

// Looks at the ancestors only: the node's own visible flag is not consulted. Null counts as
// visible.
bool ScreenManager::getScreenNodeVisible(const Node* node) {
    if (!node) return true;
    for (const Node* p = node->parent(); p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

void ScreenManager::changeScene(int scene, bool curtain) {
    SDKManager::hideBanner();
    // The screen keeps what it must before anything is removed, even when the switch is then held.
    if (BaseView* leaving = MainLayer::getInstance()->getUINode()) leaving->onLeaveScene();
    // Before the first screen there is no row, and a trophy waiting then is announced too.
    const SceneRow* from = sceneRow(currentScene_);
    const SceneRow* to = sceneRow(scene);
    // When the trophy check answers true the call ends here with the current scene unchanged. The
    // check is not even made when the target is the trophy room.
    if (!from || from->trophyGate)
        if (!(to && to->trophyRoom) && sideIsNewOpenTrophy()) return;
    // Set before anything is built, since loadingCallBack finds its row through it. Under a
    // curtain, getCurrentScene therefore names the new screen while the old one is still there.
    currentScene_ = scene;
    ButtonLayer::getInstance()->setNextVisible(false);
    EffectLayer* effects = EffectLayer::getInstance();
    // Must come before the new curtain is added to this same layer, or the curtain would be
    // removed too.
    emptyLayer(effects);

    // This path leaves the UI layer as it is and builds the new screen before returning.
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
    // The old screen goes at 0.3 s, the caches are purged at 0.6 s, the new screen is built at 0.9
    // s and onClear is called at 1.1 s. Purging lies between the two so that it comes before the
    // new screen loads its pictures.
    effects->addChild(loading, 200);
    // The steps are the curtain's own actions: a later switch that removes the curtain drops them.
    loading->run(act::sequence({
        act::delay(0.3f),
        act::call([] {
            // By now the curtain has been up for 0.3 s. The effect layer is left out because the
            // curtain itself lives there.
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

// Relies on currentScene_ being set and the main layer being emptied beforehand, as addUINode does
// not remove an earlier view.
void ScreenManager::loadingCallBack() {
    ButtonLayer::getInstance()->changeScene();
    const SceneRow* row = sceneRow(currentScene_);
    SoundManager::getInstance()->onPlayBgSound(std::string(row ? row->music : kDefaultMusic));
    // A scene without a row gets the button bar's update and the default music, but no advert and
    // no view.
    if (!row) return;
    if (row->banner) SDKManager::showBanner();
    if (row->interstitial) SDKManager::showInterstial();
    // A row without a builder leaves the main layer empty.
    if (row->create) MainLayer::getInstance()->addUINode(row->create());
    sideAnnouncePendingMedal();
}
