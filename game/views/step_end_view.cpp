/*
 * Plays the sound and starts the hearts at the bottom middle of the window, on the effect layer,
 * not this view.
 */
#include "game/views/step_end_view.h"

#include "engine/core/director.h"
#include "game/app/effect_layer.h"
#include "game/state/sound_manager.h"

void StepEndView::onRun() {
    SoundManager::getInstance()->onPlayEffect("stepend/aixinfeichu.mp3");
    float w = engine::Director::instance().windowSize().width;
    EffectLayer::getInstance()->addParticle("stepend/particle_maoaixin.plist", engine::Vec2(w * 0.5f, 0));
}
