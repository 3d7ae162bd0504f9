#include "game/views/video_loading_view.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "game/app/screen_manager.h"

void VideoLoadingView::onRun() {
    addGrayLayer();
    // The panel's own action: a close that arrives first removes the panel and the wait with it.
    run(engine::act::sequence({engine::act::delay(kWayOutSeconds), engine::act::call([this] { removeFromParent(); })}));
    auto* spinner = engine::Sprite::create("ministore/video_loading.png");
    if (!spinner) return;
    const engine::Size window = engine::Director::instance().windowSize();
    spinner->setPosition(window.width * 0.5f, window.height * 0.5f);
    spinner->setScale(ScreenManager::getScreenBigScale680_1024());
    addChild(spinner);
    using namespace engine::act;
    spinner->run(forever(sequence({rotateTo(1, 180), rotateTo(1, 360), call([spinner] { spinner->setRotation(0); })})));
}
