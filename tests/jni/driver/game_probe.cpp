// The game itself behind the bridge: launched headless by the automation harness (its own store in
// a temporary folder, the asset pack), then handed to the JNI host.

#include <memory>
#include <string>

#include "apps/spotlight/automation/harness.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "game/app/ui_layer.h"
#include "game/platform/sdk_manager.h"
#include "game/state/data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/lock_manager.h"
#include "tests/jni/driver/game_probe.h"

namespace {

constexpr std::string_view kVideoLoading = "video_loading";
// A makeup tool that starts locked: item 3 of the lipsticks.
constexpr std::string_view kLockedTool = "icon_makeup_kouhong";
constexpr int kLockedNumber = 3;

std::unique_ptr<automation::Harness> gGame;

engine::Node* bannerStrip() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    return scene ? scene->childByName("banner_bg") : nullptr;
}

std::string flag(const char* name, bool value) { return std::string(name) + "=" + (value ? "1" : "0"); }

}  // namespace

namespace probe {

void startGame() {
    gGame = std::make_unique<automation::Harness>();
    gGame->launch();
    gGame->wait(1.0);  // past the logo, on the home screen
}

void stopGame() { gGame.reset(); }

void runFrame() { gGame->frames(1); }

std::string gameState() {
    engine::Node* strip = bannerStrip();
    return flag("banner_loaded", DataManager::getInstance()->getBannerSuccess()) + " " +
           flag("banner_shown", strip && strip->visible()) + " " +
           flag("video_ready", LockManager::getInstance()->getRewardVideoSuccess()) + " " +
           flag("video_loading", UiLayer::getInstance()->childByName(kVideoLoading) != nullptr) + " " +
           flag("tool_locked", LockManager::getInstance()->getIsLock(kLockedTool, kLockedNumber));
}

std::string gameOperation(const std::string& name) {
    if (name == "getBannerHeight") return std::to_string(static_cast<int>(SDKManager::getBannerHeight()));
    if (name == "getLanguage") {
        SDKManager::getLanguage();
        return std::to_string(LanguageManager::getInstance()->getCurrentLanguage());
    }
    if (name == "tapLockedTool") {
        // A video is ready and the child taps the locked tool, as a tool panel would pass it on.
        engine::Node* tool = engine::Node::create();
        tool->setName(kLockedTool);
        tool->setTag(kLockedNumber);
        UiLayer::getInstance()->addChild(tool);
        LockManager::getInstance()->addNodeLock(tool);
        LockManager::getInstance()->setRewardVideoSuccess(true);
        LockManager::getInstance()->onClickNodeLock(tool);
        return gameState();
    }
    if (name == "reset") {
        // A screen wants the banner, none has loaded, no video is ready and one is starting.
        DataManager::getInstance()->setBannerSuccess(false);
        DataManager::getInstance()->setBannerVisible(true);
        if (engine::Node* strip = bannerStrip()) strip->setVisible(false);
        LockManager::getInstance()->setRewardVideoSuccess(false);
        if (!UiLayer::getInstance()->childByName(kVideoLoading))
            UiLayer::getInstance()->addChild(engine::Node::create(), 0, kVideoLoading);
        return gameState();
    }
    return "unknown operation " + name;
}

}  // namespace probe
