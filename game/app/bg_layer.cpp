/*
 * Listens for the back key between onEnter and onExit, and on its release puts an exit panel on
 * the running scene.
 */
#include "game/app/bg_layer.h"

#include "engine/core/director.h"
#include "game/app/layer_instance.h"
#include "game/app/side_service_hooks.h"

namespace {
LayerInstance<BgLayer> instance;
}

BgLayer* BgLayer::getInstance() { return instance.get(); }

void BgLayer::onEnter() {
    Layer::onEnter();
    // Takes out a listener left by an earlier onEnter before keys_ is replaced.
    if (keys_) engine::InputDispatcher::instance().remove(keys_.get());
    keys_ = engine::KeyListener::create();
    keys_->onReleased = [this](engine::Key key) {
        if (key == engine::Key::Back) onBackReleased();
    };
    engine::InputDispatcher::instance().add(keys_.get(), this);
}

void BgLayer::onExit() {
    if (keys_) engine::InputDispatcher::instance().remove(keys_.get());
    keys_.reset();
    Layer::onExit();
}

void BgLayer::onBackReleased() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    // The name given to the panel below marks it as open, so another release does not stack a
    // second one.
    if (!scene || scene->childByName("tuichu_view")) return;
    engine::Node* panel = sideCreateExitPanel();
    if (!panel) return;
    panel->setName("tuichu_view");
    scene->addChild(panel);
}
