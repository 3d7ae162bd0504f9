#include "game/platform/print_screen_manager.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "game/app/bg_layer.h"
#include "game/app/main_layer.h"
#include "game/app/ui_layer.h"
#include "game/platform/sdk_manager.h"
#include "game/state/relaunch.h"

using namespace engine;

PrintScreenManager* PrintScreenManager::getInstance() {
    static PrintScreenManager* instance = resetOnRelaunch(new PrintScreenManager());
    return instance;
}

void PrintScreenManager::reset() {
    picture_.reset();
    written_ = false;
    pendingAction_ = 0;
}

RenderTexture* PrintScreenManager::printScreen() {
    written_ = false;
    if (!picture_) {
        const Size window = Director::instance().windowSize();
        picture_ = RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
        if (!picture_) return nullptr;
    }
    picture_->beginWithClear({0, 0, 0, 0});
    // The bar, effects and mini-games are left out: the photo is of the girl, not of the game.
    if (Node* bg = BgLayer::getInstance()) picture_->draw(bg);
    if (Node* main = MainLayer::getInstance()) picture_->draw(main);
    if (Node* ui = UiLayer::getInstance()) picture_->draw(ui);
    picture_->end();
    return picture_.get();
}

void PrintScreenManager::savePrintScreen() {
    pendingAction_ = kActionSave;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    pendingAction_ = kActionSend;
    beginSavePrintScreen();
}

void PrintScreenManager::beginSavePrintScreen() {
    if (!picture_) return;  // no picture was ever taken (no renderer): nothing to hand over
    if (!written_) {
        std::optional<std::string> path = SDKManager::callString("getSDPictures");
        if (path) {
            if (path->empty()) return;  // the host wants no file: nothing written, nothing handed over
            picture_->saveToFile(*path);
        }
    }
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    // The engine writes the file with the next frame; the host is told once it is there.
    scene->run(act::sequence({act::delay(kHandOverDelay), act::call([this, action = pendingAction_] {
                                  // "photo" then "email" at once: each press hands over its own.
                                  pendingAction_ = action;
                                  savePrintScreening();
                              })}));
    written_ = true;
}

void PrintScreenManager::savePrintScreening() {
    if (pendingAction_ == kActionSave)
        SDKManager::callVoid("savePrintScreen");
    else if (pendingAction_ == kActionSend)
        SDKManager::callVoid("sendEmailPrintScreen");
}
