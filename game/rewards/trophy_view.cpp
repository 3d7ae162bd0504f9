/*
 * Shows the trophy room and lets the player drag won trophies about. onRun loads the background
 * below the room, puts each won cup at its saved point and then shows cups or grey places by what
 * is won. A drag passes through the three touch methods, which share the clicked node and
 * lastPoint_; positions are in the room's own coordinates and are saved through TrophyManager.
 */
#include "game/rewards/trophy_view.h"

#include "engine/core/director.h"
#include "game/app/effect_layer.h"
#include "game/app/reader_manager.h"
#include "game/rewards/trophy_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/head_manager.h"

using namespace engine;

void TrophyView::onRun() {
    if (Node* bg = ReaderManager::getNodeFromStudio("jiangbei_bg.csb", ALIGN_CENTER, SCALE_BIG, 680, 1024)) {
        setUIBgNode(bg);
        addChild(bg);
    }
    if (Node* room = ReaderManager::getNodeFromStudio("jiangbei.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024)) {
        setUINode(room);
        addChild(room);
    }
    placeTrophies();
    // Celebrated after placing, so the sparkle is where the trophy stands.
    showOpenTrophy();
}

void TrophyView::showOpenTrophy() {
    Node* room = getUINode();
    TrophyManager* trophies = TrophyManager::getInstance();
    const int32_t celebrated = trophies->getCelebratedTrophy();
    // Cleared before the room is checked, so the celebration is used up by a single call.
    trophies->setCelebratedTrophy(0);
    if (!room) return;
    for (Node* child : room->children()) {
        // A tag outside 1 to 5 yields an empty record, which counts as not won.
        const bool won = trophies->getTrophy(child->tag()).opened;
        if (child->name() == "jiangbei") {
            child->setVisible(won);
            if (won && child->tag() == celebrated) {
                EffectLayer::getInstance()->addParticle("xiaoxing.plist", child);
                SoundManager::getInstance()->onPlayEffect("lingling.mp3");
            }
        } else if (child->name() == "jiangbeihui") {
            child->setVisible(!won);
        }
    }
}

void TrophyView::placeTrophies() {
    Node* room = getUINode();
    if (!room) return;
    TrophyManager* trophies = TrophyManager::getInstance();
    for (Node* cup : room->children()) {
        if (cup->name() != "jiangbei") continue;
        const TROPHY_TYPE t = trophies->getTrophy(cup->tag());
        if (!t.opened) continue;
        if (t.trophyX == 0 && t.trophyY == 0) {
            // On the first visit the layout's position becomes the saved one, with fractions
            // dropped: 120.7 is stored as 120.
            trophies->changeTrophyPosition(t.trophyId, static_cast<int32_t>(cup->x()), static_cast<int32_t>(cup->y()));
            // Only the first placing of trophy 1 starts the moving head, from the cup to the
            // middle of the window; later visits find a saved point and take the other branch.
            if (t.trophyId == 1) {
                const Size window = Director::instance().windowSize();
                HeadManager::getInstance()->addMoveHead(worldPositionOf(cup),
                                                        Vec2(window.width * 0.5f, window.height * 0.5f), "");
            }
        } else {
            cup->setPosition(static_cast<float>(t.trophyX), static_cast<float>(t.trophyY));
        }
    }
}

bool TrophyView::onTouchBegan(const Touch& touch) {
    lastPoint_ = touch.location;
    setClickNode(nullptr);
    Node* room = getUINode();
    // The touch is accepted only when it lands on a won trophy.
    if (!room) return false;
    TrophyManager* trophies = TrophyManager::getInstance();
    // Topmost first: the last drawn trophy under the finger is the one picked up.
    const auto& children = room->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Node* cup = *it;
        if (cup->name() != "jiangbei" || !trophies->getTrophy(cup->tag()).opened) continue;
        if (!getIsClickNode(cup, touch.location)) continue;
        HeadManager::getInstance()->removeMoveHead(MOVEHEAD_REMOVE_NOW);
        setClickNode(cup);
        return true;
    }
    return false;
}

void TrophyView::onTouchMoved(const Touch& touch) {
    Node* cup = getClickNode();
    if (!cup || !cup->parent()) return;
    // Both points are converted to the parent's space, since the room may be scaled: at half size,
    // a finger move of 10 is 20 in the room. Adding the difference keeps the cup from jumping to
    // the finger.
    const Vec2 now = cup->parent()->toLocal(touch.location);
    const Vec2 before = cup->parent()->toLocal(lastPoint_);
    cup->setPosition(cup->position() + (now - before));
    lastPoint_ = touch.location;
}

void TrophyView::onTouchEnded(const Touch& touch) {
    Node* cup = getClickNode();
    if (!cup) return;
    // Moves change only the node, so a drag is saved once, on release.
    TrophyManager::getInstance()->changeTrophyPosition(cup->tag(), static_cast<int32_t>(cup->x()),
                                                       static_cast<int32_t>(cup->y()));
    setClickNode(nullptr);
}
