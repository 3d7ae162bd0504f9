/*
 * Announces the newly won trophy and then leads to the trophy room. onRun shows the one cup whose
 * tag matches the win, hands the id from new to celebrated, and starts a timer that switches the
 * scene. The timer does not depend on the layout, so the room still follows if the panel fails to
 * load.
 */
#include "game/rewards/trophy_open_view.h"

#include "engine/actions/action.h"
#include "game/app/effect_layer.h"
#include "game/app/reader_manager.h"
#include "game/app/screen_manager.h"
#include "game/rewards/trophy_manager.h"
#include "game/state/sound_manager.h"

using namespace engine;

void TrophyOpenView::onRun() {
    addGrayLayer();
    Node* panel = ReaderManager::getNodeFromStudio("jiangbei_open.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024);
    TrophyManager* trophies = TrophyManager::getInstance();
    // Read up front, because the new id is cleared further down.
    const int32_t won = trophies->getNewOpenTrophy();
    if (panel) {
        setUINode(panel);
        addChild(panel);
        Node* rays = panel->childByName("guang");
        for (Node* cup : panel->children()) {
            if (cup->name() != "jiangbei") continue;
            if (cup->tag() != won) {
                cup->setVisible(false);
                continue;
            }
            cup->setVisible(true);
            SoundManager::getInstance()->onPlayEffect("lingling.mp3");
            addScaledParticle(panel, "sanhua1.plist", worldPositionOf(cup));
            cup->setScale(0);
            // The callback runs half a second later, so it holds the rays weakly and checks that
            // they still exist.
            WeakRef<Node> weakRays(rays);
            cup->run(act::sequence(
                {act::backOut(act::scaleTo(0.5f, 1)), act::call([weakRays] {
                     if (Node* r = weakRays.get()) r->setVisible(true);
                 }),
                 act::call([cup] {
                     // Once grown, the cup swings endlessly between 1.2 and 0.8 of its size, half
                     // a second each way.
                     cup->run(act::forever(act::sequence(
                         {act::backOut(act::scaleTo(0.5f, 1.2f)), act::backOut(act::scaleTo(0.5f, 0.8f))})));
                 })}));
        }
        if (rays) {
            rays->setVisible(false);
            // The rays turn while still hidden; resetting to 0 after 360 lets the next round run
            // through 180 and 360 again.
            rays->run(act::forever(act::sequence(
                {act::rotateTo(1, 180), act::rotateTo(1, 360), act::call([rays] { rays->setRotation(0); })})));
        }
    }
    // The room celebrates this trophy once the pop-up has gone; the pop-up shows once per win.
    trophies->setCelebratedTrophy(won);
    trophies->setNewOpenTrophy(0);
    SoundManager::getInstance()->onPlayEffect("hecai.mp3");
    run(act::sequence({act::delay(kShowSeconds), act::call([this] {
                           Ref<Node> keep(this);  // the switch empties the UI layer, this view with it
                           ScreenManager::getInstance()->changeScene(SCENE_TROPHY, false);
                           if (parent()) removeFromParent();
                       })}));
}
