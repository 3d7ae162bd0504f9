/*
 * Shows a won card as one sprite on the effect layer, whose single action sequence grows it, holds
 * it, flies it to the cards button and removes it. The sound and sparkle come after 0.5 + 0.8 +
 * 0.8 = 2.1 seconds.
 */
#include "game/rewards/card_announcement.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "game/app/effect_layer.h"
#include "game/app/screen_manager.h"
#include "game/rewards/reward_pictures.h"
#include "game/state/sound_manager.h"

using namespace engine;

namespace rewards {

void announceCard(int32_t cardId) {
    EffectLayer* top = EffectLayer::getInstance();
    Sprite* card = Sprite::create(cardPicture(cardId));
    if (!top || !card) return;
    const Size win = Director::instance().windowSize();
    const float s = ScreenManager::getScreenSmallScale(680, 1024);
    card->setName(kCardAnnouncementName);
    card->setTag(cardId);
    card->setPosition(win.width * 0.5f, win.height * 0.5f);
    card->setScale(0);
    top->addChild(card);
    // Worked out once, so the flight and the sparkle share the same end point.
    const Vec2 button = collectionButtonPosition();
    card->run(act::sequence(
        {act::backOut(act::scaleTo(kCardGrowSeconds, s)), act::delay(kCardHoldSeconds),
         act::together({act::moveTo(kCardFlySeconds, button), act::scaleTo(kCardFlySeconds, 0.15f * s)}),
         act::call([button] {
             SoundManager::getInstance()->onPlayEffect("lingling.mp3");
             // The layer is asked for again because this runs about two seconds later, when the
             // one found above may be gone.
             if (EffectLayer* effects = EffectLayer::getInstance()) effects->addParticle("pai/kapian.plist", button);
         }),
         act::removeSelf()}));
}

}  // namespace rewards
