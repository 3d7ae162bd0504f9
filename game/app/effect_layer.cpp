/*
 * Puts particles and twinkling stars above the screens and blocks touches while an item is being
 * dragged. Both addParticle forms end in addScaledParticle, which turns a world position into the
 * parent's own space. The touch listener lives from onEnter to onExit.
 */
#include "game/app/effect_layer.h"

#include <cstdlib>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "game/app/layer_instance.h"
#include "game/app/screen_manager.h"
#include "game/views/touch_priority.h"

using namespace engine;

namespace {
LayerInstance<EffectLayer> instance;
}

EffectLayer* EffectLayer::getInstance() { return instance.get(); }

// A parent at (100, 50) without scale or rotation and a node at (10, 5) in it give (110, 55). A
// null node gives the origin.
Vec2 worldPositionOf(const Node* node) {
    if (!node) return {};
    return node->parent() ? node->parent()->toWorld(node->position()) : node->position();
}

void addScaledParticle(Node* parent, const std::string& file, Vec2 worldPosition) {
    if (!parent) return;
    ParticleSystem* particles = ParticleSystem::create(file);
    if (!particles) return;
    particles->setPosition(parent->toLocal(worldPosition));
    particles->setScale(ScreenManager::getScreenSmallScale(680, 1024));
    parent->addChild(particles);
}

void EffectLayer::onEnter() {
    Layer::onEnter();
    if (listener_) InputDispatcher::instance().remove(listener_.get());
    listener_ = TouchListener::create();
    listener_->swallows = true;
    // A second finger must not reach any screen while an item is being dragged.
    listener_->onBegan = [this](const Touch&) { return childByName("drop_view") != nullptr; };
    InputDispatcher::instance().add(listener_.get(), TOUCH_PRIORITY_DRAG_GUARD, this);
}

void EffectLayer::onExit() {
    if (listener_) InputDispatcher::instance().remove(listener_.get());
    listener_.reset();
    Layer::onExit();
}

void EffectLayer::addParticle(const std::string& file, Vec2 worldPosition) {
    addScaledParticle(this, file, worldPosition);
}

void EffectLayer::addParticle(const std::string& file, const Node* node) {
    if (!node) return;
    // The position is taken once, so the particles don't follow a node that moves afterwards.
    addParticle(file, worldPositionOf(node));
}

// Adds a star every 0.1 s without end. Each lives 0.3 + 0.5 + 0.3 = 1.1 s, so about eleven are
// alive at a time. A second call starts a second emitter beside the first.
void EffectLayer::addScreenStar() {
    Node* carrier = Node::create();
    addChild(carrier);
    // The stars belong to the carrier, so a screen switch that empties this layer ends them all.
    carrier->run(act::forever(act::sequence({act::call([this, carrier] { addOneStar(carrier); }), act::delay(0.1f)})));
}

void EffectLayer::addOneStar(Node* carrier) {
    Sprite* star = Sprite::create("xingxing.png");
    if (!star) return;
    carrier->addChild(star);
    star->setScale(0);
    Size win = Director::instance().windowSize();
    int w = int(win.width), h = int(win.height);
    int r1 = std::rand();
    int r2 = std::rand();
    // The tests for zero guard the remainder against an empty window; a width of 680 gives 0 to
    // 679.
    star->setPosition(float(w > 0 ? r1 % w : 0), float(h > 0 ? r2 % h : 0));
    // Ten sizes from 0 to 0.9 of the big scale: a roll of 37 gives 0.7.
    float target = float(std::rand() % 10) / 10.0f * ScreenManager::getScreenBigScale(680, 1024);
    star->run(act::sequence({act::scaleTo(0.3f, target), act::rotateTo(0.5f, 20), act::fadeTo(0.3f, 0), act::removeSelf()}));
}
