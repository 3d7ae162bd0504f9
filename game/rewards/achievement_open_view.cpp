/*
 * Shows a medal and flies it to the achievement button. onRun only builds the panel;
 * setAchievementOpen starts the rays, the removal timer and the flight of the chosen medal. shown_
 * records that this has happened, and leaving without it makes onExit hand the announcement back
 * to AchievementManager.
 */
#include "game/rewards/achievement_open_view.h"

#include "engine/actions/action.h"
#include "engine/media/particle_system.h"
#include "game/app/reader_manager.h"
#include "game/rewards/achievement_manager.h"
#include "game/rewards/reward_pictures.h"
#include "game/state/sound_manager.h"

using namespace engine;

void AchievementOpenView::onRun() {
    setName(kName);
    addGrayLayer();
    if (Node* panel = ReaderManager::getNodeFromStudio("chengjiu/chengjiu_open.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024)) {
        setUINode(panel);
        addChild(panel);
    }
}

void AchievementOpenView::addGuang() {
    Node* panel = getUINode();
    // The rotation goes back to 0 after each full turn, so the targets 180 and 360 lie ahead again
    // in the next round.
    if (Node* rays = panel ? panel->childByName("guang") : nullptr)
        rays->run(act::forever(act::sequence(
            {act::rotateTo(1, 180), act::rotateTo(1, 360), act::call([rays] { rays->setRotation(0); })})));
    // The timer starts with the showing, so the hidden wait does not shorten it.
    run(act::sequence({act::delay(kShowSeconds), act::removeSelf()}));
    SoundManager::getInstance()->onPlayEffect("hecai.mp3");
}

void AchievementOpenView::onExit() {
    // Taken away by a screen switch while it waited: the medal is announced on the next screen.
    if (!shown_) AchievementManager::getInstance()->onAnnouncementLost();
    UIView::onExit();
}

void AchievementOpenView::setAchievementOpen(int32_t level, int32_t startX, int32_t startY) {
    // Set ahead of the panel check: a pop-up whose panel failed to load is not announced again.
    shown_ = true;
    addGuang();
    Node* panel = getUINode();
    if (!panel) return;
    for (Node* medal : panel->children()) {
        if (medal->name() != "chengjiu") continue;
        medal->stopAllActions();
        medal->setVisible(false);
    }
    for (Node* medal : panel->children()) {
        if (medal->name() != "chengjiu" || medal->tag() != level) continue;
        medal->setVisible(true);
        // Scale and resting place are read before anything moves the medal, because the flight
        // returns to them.
        const float s = medal->scaleX();
        const Vec2 rest = medal->position();
        Node* parent = medal->parent();
        if (startX != 0 || startY != 0) medal->setPosition(parent->toLocal(Vec2(float(startX), float(startY))));
        const Vec2 button = parent->toLocal(rewards::achievementButtonPosition());
        Action* pulse = act::sequence({act::scaleTo(0.5f, 1.5f * s), act::scaleTo(0.5f, s)});
        // The steps last 1 + 3 × (0.5 + 0.5) + 1 = 5 seconds, which equals kShowSeconds. A change
        // to one needs a change to the other, or the view goes before the medal lands or lingers
        // after it.
        medal->run(act::sequence(
            {act::moveTo(1, rest), act::repeat(pulse, 3),
             act::together({act::sequence({act::rotateTo(0.5f, 180), act::rotateTo(0.5f, 360)}),
                            act::moveTo(1, button), act::scaleTo(1, 0)})}));
        if (ParticleSystem* trail = ParticleSystem::create("gensui.plist")) {
            const Size size = medal->contentSize();
            trail->setPosition(size.width * 0.5f, size.height * 0.5f);
            medal->addChild(trail, -1);  // behind the medal: it shows where the medal has been
        }
        break;
    }
}
