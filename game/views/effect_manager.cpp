/*
 * Plays short ready-made effects, some on a node the caller passes in and some on the effect
 * layer. A single shared instance is created on first use and keeps no state between calls. The
 * scale effects end at a resting scale, which is either read from the node or given by the caller.
 */
#include "game/views/effect_manager.h"

#include <cstdlib>
#include <string>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "game/app/effect_layer.h"
#include "game/state/sound_manager.h"

using namespace engine;

EffectManager* EffectManager::getInstance() {
    static EffectManager* instance = new EffectManager();
    return instance;
}

// The target is the scale the node has when called, read before it is set to 0, so the node must
// be at its resting size then.
void EffectManager::playBySmallToBig(Node* node) {
    if (!node) return;
    float sx = node->scaleX(), sy = node->scaleY();
    node->setScale(0);
    node->run(act::backOut(act::scaleTo(0.5f, sx, sy)));
}

// Taking the resting scale as arguments lets a squash restart in the middle of another without
// drifting. For a scale of 1 it goes 1.1 by 0.7, then 0.9 by 1.1, then back to 1 by 1. Every other
// action on the node is stopped too.
void EffectManager::playToFlatToInit(Node* node, float sx, float sy) {
    if (!node) return;
    node->stopAllActions();
    node->run(act::sequence({act::scaleTo(0.1f, 1.1f * sx, 0.7f * sy), act::scaleTo(0.1f, 0.9f * sx, 1.1f * sy),
                             act::scaleTo(0.1f, sx, sy)}));
}

void EffectManager::addDressUpPar(Node* node) {
    if (!node) return;
    // Gives 1, 2 or 3, the number in the particle file's name.
    int n = std::rand() % 3 + 1;
    EffectLayer::getInstance()->addParticle("sanhua" + std::to_string(n) + ".plist", node);
    SoundManager::getInstance()->onPlayEffect("dress.mp3");
}

void EffectManager::addPrintScreen() {
    SoundManager::getInstance()->onPlayEffect("printscreen/xiangji.mp3");
    Sprite* flash = Sprite::create("printscreen/effect.png");
    if (!flash) return;
    Size win = Director::instance().windowSize();
    Size pic = flash->contentSize();
    flash->setAnchor({0.5f, 0.5f});
    flash->setPosition(win.width * 0.5f, win.height * 0.5f);
    // Width and height are scaled separately to fill the window: a 320 by 320 picture in a 640 by
    // 960 window gets 2 by 3. An empty picture would divide by zero.
    if (pic.width > 0 && pic.height > 0) flash->setScale(win.width / pic.width, win.height / pic.height);
    flash->setOpacity(100);
    EffectLayer::getInstance()->addChild(flash);
    flash->run(act::sequence({act::fadeTo(0.05f, 255), act::fadeTo(0.05f, 100), act::fadeTo(0.05f, 255),
                              act::fadeTo(0.05f, 100), act::removeSelf()}));
}
