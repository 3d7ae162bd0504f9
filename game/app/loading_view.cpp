#include "game/app/loading_view.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "game/app/reader_manager.h"
#include "game/app/screen_manager.h"

using namespace engine;

namespace {
// Tiles fading towards the top-right corner on an 8 × 8 grid; until the grid node is in the engine
// the curtain fades as one.
Action* curtainDissolve(float seconds) { return act::fadeTo(seconds, 0); }
}  // namespace

void LoadingView::registerListener(TouchListener* listener) {
    InputDispatcher::instance().add(listener, kCurtainPriority);
}

void LoadingView::onEnter() {
    BaseView::onEnter();
    if (built_) return;
    built_ = true;
    Size win = Director::instance().windowSize();
    if (Sprite* picture = Sprite::create("loader/loading.png")) {
        picture->setAnchor({0.5f, 0.5f});
        picture->setPosition(win.width * 0.5f, win.height * 0.5f);
        picture->setScale(ScreenManager::getScreenBigScale(680, 1024));
        picture->setOpacity(0);
        picture->run(act::fadeTo(0.5f, 255));
        addChild(picture);
    }
    if (Node* layout = ReaderManager::getActionNodeFromStudio680_1024("loader/loading.csb", ALIGN_BOTTOM_MIDDLE,
                                                                      SCALE_SMALL, true))
        addChild(layout);
}

void LoadingView::onClear() {
    run(act::together({curtainDissolve(kDissolveSeconds),
                       act::sequence({act::delay(kDissolveSeconds), act::removeSelf()})}));
}
