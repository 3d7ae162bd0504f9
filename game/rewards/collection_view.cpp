/*
 * Shows the card panel and lets a collected card be viewed large. onRun gives the cards their
 * pictures, and from then on the picture itself tells sparkles and touches what is collected.
 * enlarge hides a card and grows a copy of it, and sendBack shrinks the copy again; whether that
 * copy exists decides which of the two a tap causes. The effect layer shared with other screens
 * stays hidden from onEnter to onExit.
 */
#include "game/rewards/collection_view.h"

#include <cstdlib>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "game/app/effect_layer.h"
#include "game/app/reader_manager.h"
#include "game/app/screen_manager.h"
#include "game/rewards/collection_manager.h"
#include "game/rewards/reward_pictures.h"
#include "game/state/sound_manager.h"

using namespace engine;

namespace {
constexpr const char* kCard = "card";
constexpr const char* kEnlarged = "selectView";
constexpr const char* kBackdrop = "huiceng";
constexpr const char* kBack = "pai/bie.png";
// The collected state of a card lives on the card for the touches: its face is up.
bool isFaceUp(const Node* card) { return card->pictureName() != kBack; }
}  // namespace

void CollectionView::onRun() {
    addGrayLayer();
    Node* panel = ReaderManager::getNodeFromStudio("collection.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024);
    if (!panel) return;
    setUINode(panel);
    addChild(panel);
    // Kept in a field because the panel's own scale starts at 0 and is still changing while it
    // opens; enlarge needs the final value.
    restScale_ = ScreenManager::getScreenSmallScale(680, 1024);
    panel->setScale(0);
    panel->run(act::backOut(act::scaleTo(kOpenSeconds, restScale_)));
    const CollectionManager* cards = CollectionManager::getInstance();
    for (Node* card : panel->children()) {
        if (card->name() != kCard) continue;
        // A card's tag is its id in CollectionManager.
        const bool collected = cards->getCollect(card->tag()).collected;
        rewards::showPicture(card, collected ? rewards::cardPicture(card->tag()) : kBack);
    }
    // Has to follow the loop above, since it picks its cards by the pictures set there.
    addSparkles();
}

void CollectionView::addSparkles() {
    std::vector<Node*> collected;
    for (Node* card : getUINode()->children())
        if (card->name() == kCard && isFaceUp(card)) collected.push_back(card);
    std::vector<Node*> chosen;
    // This branch also takes the case of no collected cards, where the remainder below would
    // divide by zero.
    if (collected.size() <= 2) {
        chosen = collected;
    } else {
        // Two random picks among the collected cards; they may be the same card.
        for (int i = 0; i < 2; ++i) chosen.push_back(collected[size_t(rand()) % collected.size()]);
    }
    for (Node* card : chosen) {
        ParticleSystem* sparkle = ParticleSystem::create("pai/kapian.plist");
        if (!sparkle) continue;
        const Size size = card->contentSize();
        sparkle->setPosition(size.width * 0.5f, size.height * 0.5f);
        card->addChild(sparkle);
    }
}

void CollectionView::onEnter() {
    UIView::onEnter();
    // The particles of the screen below would shine through the panel.
    if (EffectLayer* effects = EffectLayer::getInstance()) effects->setVisible(false);
}

void CollectionView::onExit() {
    if (EffectLayer* effects = EffectLayer::getInstance()) effects->setVisible(true);
    UIView::onExit();
}

// Walks from the last child back, so the later of two overlapping cards wins. Cards lying face
// down are passed over and cannot be enlarged.
Node* CollectionView::cardAt(Vec2 point) const {
    Node* panel = getUINode();
    if (!panel) return nullptr;
    const std::vector<Node*>& children = panel->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->name() == kCard && isFaceUp(*it) && getIsClickNode(*it, point)) return *it;
    return nullptr;
}

bool CollectionView::onTouchBegan(const Touch& touch) {
    // While a card is shown large, any tap sends it back.
    if (Node* card = enlarged_.get(); card && getUINode() && getUINode()->childByName(kEnlarged)) {
        // The touch point is not looked at, so even a tap on the close button only sends the card
        // back; closing takes another tap.
        setClickNode(card);
        return true;
    }
    if (Node* close = hitChild(getUINode(), {"close"}, touch.location)) {
        setClickNode(close);
    } else if (Node* card = cardAt(touch.location)) {
        setClickNode(card);
        SoundManager::getInstance()->onPlayEffect("click_btn.mp3");
    }
    return true;
}

void CollectionView::onTouchEnded(const Touch&) {
    Node* clicked = getClickNode();
    if (!clicked) return;
    // Cleared so that a later touch that hits nothing does not act on this node again.
    setClickNode(nullptr);
    if (clicked->name() == "close") {
        close();
    } else if (clicked->name() == kCard) {
        // The copy still exists while it flies back, so a tap in that time goes to sendBack, which
        // ignores it.
        if (getUINode()->childByName(kEnlarged))
            sendBack(clicked);
        else
            enlarge(clicked);
    }
}

void CollectionView::enlarge(Node* card) {
    Node* panel = getUINode();
    auto* face = dynamic_cast<Sprite*>(card);
    if (!panel || !face) return;
    const Size win = Director::instance().windowSize();
    if (Sprite* backdrop = Sprite::create("hui.png")) {
        // A child of the panel: its scale undoes the panel's, so it covers the window whatever
        // the screen's size.
        const Size size = backdrop->contentSize();
        // For a window 720 wide, a picture 100 wide and a restScale_ of 0.9, the x scale is 720 /
        // 90 = 8, and 100 × 8 × 0.9 gives 720 again.
        if (size.width > 0 && size.height > 0 && restScale_ > 0)
            backdrop->setScale(win.width / (size.width * restScale_), win.height / (size.height * restScale_));
        // The middle of the 680 × 1024 panel.
        backdrop->setPosition(340, 512);
        panel->addChild(backdrop, 0, kBackdrop);
    }
    Sprite* copy = Sprite::create(face->pictureName());
    if (!copy) return;
    // The copy takes over the card's place and scale, so the growth starts from where the card
    // was.
    card->setVisible(false);
    copy->setPosition(card->position());
    copy->setScale(card->scaleX(), card->scaleY());
    panel->addChild(copy, 0, kEnlarged);
    copy->run(act::together({act::moveTo(kEnlargeSeconds, {340, 440}), act::scaleTo(kEnlargeSeconds, 1)}));
    enlarged_ = card;
}

void CollectionView::sendBack(Node* card) {
    Node* panel = getUINode();
    Node* copy = panel ? panel->childByName(kEnlarged) : nullptr;
    // 254: already on its way back; a second tap changes nothing.
    if (!copy || copy->opacity() != 255) return;
    copy->setOpacity(254);
    // A tap may come while the copy is still growing; that movement has to end, or it would pull
    // against the way back.
    copy->stopAllActions();
    copy->run(act::together({act::moveTo(kEnlargeSeconds, card->position()),
                             act::scaleTo(kEnlargeSeconds, card->scaleX(), card->scaleY())}));
    WeakRef<Node> weakCard(card), weakPanel(panel);
    // The timer runs on the view because its callback removes the copy, and it lasts as long as
    // the flight back. The card and the panel are held weakly in case either goes first.
    run(act::sequence({act::delay(kEnlargeSeconds), act::call([this, weakCard, weakPanel] {
                           if (Node* c = weakCard.get()) c->setVisible(true);
                           if (Node* p = weakPanel.get()) {
                               // With the copy gone its name is free, and the next tap on a card
                               // enlarges again.
                               if (Node* copy = p->childByName(kEnlarged)) copy->removeFromParent();
                               if (Node* backdrop = p->childByName(kBackdrop)) backdrop->removeFromParent();
                           }
                           enlarged_.reset();
                       })}));
}

void CollectionView::close() {
    // The flag keeps a second tap during the closing movement from starting it again.
    if (getIsClose()) return;
    setIsClose(true);
    SoundManager::getInstance()->onPlayEffect("click_btn.mp3");
    Node* panel = getUINode();
    if (Node* gray = childByName("grayLayer")) gray->run(act::fadeTo(kOpenSeconds, 0));
    // The view goes only after the panel has shrunk to nothing. The weak reference covers a view
    // already destroyed by then.
    panel->run(act::sequence({act::backIn(act::scaleTo(kOpenSeconds, 0)), act::call([w = WeakRef<Node>(this)] {
                                  if (Node* view = w.get()) view->removeFromParent();
                              })}));
}
