#include "game/app/logo_view.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "game/app/screen_manager.h"

using namespace engine;

void LogoView::onRun() {
    Size win = Director::instance().windowSize();
    if (Sprite* picture = Sprite::create("loader/loading.png")) {
        picture->setAnchor({0.5f, 0.5f});
        picture->setScale(ScreenManager::getScreenBigScale(680, 1024));
        picture->setPosition(win.width * 0.5f, win.height * 0.5f);
        addChild(picture);
    }
    run(act::sequence({act::delay(0.5f), act::call([] { ScreenManager::getInstance()->changeScene(SCENE_HOME, true); })}));
}
