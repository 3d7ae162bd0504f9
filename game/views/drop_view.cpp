/*
 * Lifts a node into the hand, moves it with the finger and sends it home again. onDropBegin puts a
 * copy on the effect layer; from then on the finger moves that copy, while the source node stays
 * in its place. A release normally goes through onRemoveDropView, whose flight finishes in land,
 * where the source's visibility is settled and the drag fields are let go. A new drag may start
 * while an older copy is still flying, so dropNodeStamp_ and dragStamp_ are captured at release
 * and compared at landing. setDropNode has to come before onDropBegin unless a picture is given.
 */
#include "game/views/drop_view.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "engine/media/render_texture.h"
#include "engine/media/texture.h"
#include "game/app/effect_layer.h"
#include "game/app/screen_manager.h"
#include "game/state/sound_manager.h"

using namespace engine;

namespace {
constexpr char kDropSound[] = "drop_music.mp3";
constexpr char kShadowName[] = "yingzi";
constexpr char kStreakPicture[] = "streak.png";
constexpr float kStreakFadeSeconds = 1;
constexpr float kStreakMinSegment = 1;
constexpr float kStreakWidth = 10;  // design units, scaled to the screen

// A sprite on the same picture: same texture, same part of it, same flips.
Sprite* spriteLike(const Sprite* original) {
    Sprite* copy = original->texture() ? Sprite::create(original->texture()) : Sprite::create();
    if (!copy) return nullptr;
    if (original->texture()) copy->setTextureRect(original->textureRect());
    copy->setFlipX(original->flipX());
    copy->setFlipY(original->flipY());
    copy->setContentSize(original->contentSize());
    return copy;
}

// A shadow is a sibling with the shadow name and the source's own tag; the tag keeps the shadows
// of other items under the same parent out of it.
void showShadows(Node* source, bool visible) {
    if (!source->parent()) return;
    for (Node* sibling : source->parent()->children())
        if (sibling->name() == kShadowName && sibling->tag() == source->tag()) sibling->setVisible(visible);
}
}  // namespace

// The counter moves on every call, even for the same node or null, so a landing can tell that the
// field was set again where comparing pointers could not.
void DropView::setDropNode(Node* node) {
    dropNode_ = node;
    ++dropNodeStamp_;
}

void DropView::setDropingView(Sprite* sprite) { dropingView_ = sprite; }

void DropView::onDropEndCallBack(const Touch&) { onRemoveDropView(DROP_NODE_SHOW); }

// A given picture is used as it is, without the source's anchor, scale or children. Otherwise the
// root is copied here and its direct children through addReaderDropView, which does not go deeper,
// so grandchildren are not in the copy. Position and rotation are left to onDropBegin.
Sprite* DropView::buildCopy(Node* source, const std::string& image) {
    if (!image.empty()) {
        // A picture that cannot be read still gives a copy, so the drag goes on unseen.
        Sprite* copy = Sprite::create(image);
        return copy ? copy : Sprite::create();
    }
    Sprite* copy = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(source)) {
        copy = spriteLike(sprite);
    } else {
        copy = Sprite::create();
        copy->setContentSize(source->contentSize());
    }
    copy->setAnchor(source->anchor());
    copy->setScale(source->scaleX(), source->scaleY());
    for (Node* child : source->children())
        if (Node* part = addReaderDropView(child)) copy->addChild(part);
    return copy;
}

Node* DropView::addReaderDropView(Node* node) {
    if (!node) return nullptr;
    Node* copy = nullptr;
    if (auto* painted = dynamic_cast<RenderTexture*>(node)) {
        // Frozen as it is now: painting during the drag must not show in the hand.
        Ref<Texture> picture(painted->snapshotTexture());
        Sprite* sprite = picture ? Sprite::create(picture.get()) : Sprite::create();
        if (painted->sprite()) sprite->setAnchor(painted->sprite()->anchor());
        copy = sprite;
    } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        Sprite* like = spriteLike(sprite);
        // buildCopy skips a null part, so one child that cannot be copied does not stop the drag.
        if (!like) return nullptr;
        like->setAnchor(sprite->anchor());
        copy = like;
    } else {
        // A placeholder returns early: its visibility, opacity, scale and position stay at a new
        // node's defaults.
        copy = Node::create();
        copy->setAnchor(node->anchor());
        copy->setContentSize(node->contentSize());
        return copy;
    }
    // Positions are in the parent's space, so a part keeps its place relative to the copied root.
    // A hidden child stays hidden in the copy too.
    copy->setVisible(node->visible());
    copy->setOpacity(node->opacity());
    copy->setScale(node->scaleX(), node->scaleY());
    copy->setPosition(node->position());
    return copy;
}

void DropView::onDropBegin(const Touch& touch, const std::string& image, bool keepVisible, float rotation,
                           bool trail) {
    Node* source = getDropNode();
    if (!source && image.empty()) {
        logLine("DropView: a drag started with no node to drag and no picture");
        return;
    }
    EffectLayer* layer = EffectLayer::getInstance();
    if (!layer) return;
    SoundManager::getInstance()->onPlayEffect(kDropSound);

    Sprite* copy = buildCopy(source, image);
    if (!copy) return;
    // From here on an older landing counts as superseded. The returns above leave the counter
    // alone, so a start that fails does not disturb a copy still flying home.
    ++dragStamp_;
    layer->addChild(copy, kDropViewZ, kDropViewName);
    copy->setAnchor({kHeldAnchorX, kHeldAnchorY});
    copy->setPosition(layer->toLocal(touch.location));
    // The held size is the copy's scale times the screen factor, and the pop starts below it:
    // scale 1.5 with a factor of 0.8 is held at 1.2 and starts at 0.96.
    float small = ScreenManager::getScreenSmallScale680_1024();
    float sx = copy->scaleX() * small, sy = copy->scaleY() * small;
    copy->setScale(sx * kPopScale, sy * kPopScale);
    copy->setRotation(rotation + kPopTurn);
    copy->run(act::together({act::backOut(act::scaleTo(kPopSeconds, sx, sy)), act::rotateTo(kPopSeconds, rotation)}));
    setDropingView(copy);
    // dropingView_ knows only the newest copy, while older ones may still be in flight; this list
    // lets onExit reach them all. Dead handles are dropped first so that it does not grow with
    // each drag.
    std::erase_if(copies_, [](const WeakRef<Sprite>& c) { return !c.alive(); });
    copies_.emplace_back(copy);

    // trail_ holds a single streak, so an earlier one must leave the layer before its handle is
    // overwritten.
    removeTrail();
    if (trail) {
        MotionStreak* streak = MotionStreak::create(kStreakFadeSeconds, kStreakMinSegment, kStreakWidth * small,
                                                    Color3{255, 255, 255}, kStreakPicture);
        if (streak) {
            streak->setPosition(copy->position());
            layer->addChild(streak);
            trail_ = streak;
        }
    }

    // The source is hidden last, once the copy is up; a start that returned earlier leaves it
    // visible.
    if (source) {
        source->setVisible(keepVisible);
        if (!keepVisible) showShadows(source, false);
    }
}

void DropView::onDropMove(const Touch& touch) {
    Sprite* copy = getDropingView();
    if (!copy || !copy->parent()) return;
    copy->setPosition(copy->parent()->toLocal(touch.location));
    // The streak and the copy are both children of the effect layer, so the position carries over
    // without conversion.
    if (MotionStreak* streak = getTrail()) streak->setPosition(copy->position());
}

// The point is stored in the copy's own space, so it follows the copy's later moves, turns and
// scaling without another call.
void DropView::markWorkingPoint(Vec2 at) {
    Sprite* copy = getDropingView();
    if (!copy) return;
    Node* point = copy->childByName(kWorkingPointName);
    if (!point) {
        point = Node::create();
        copy->addChild(point, 0, kWorkingPointName);
    }
    point->setPosition(copy->toLocal(at));
}

void DropView::onDropEnd(const Touch& touch) {
    onDropEndCallBack(touch);
    removeTrail();
}

void DropView::removeTrail() {
    if (MotionStreak* streak = trail_.get()) streak->removeFromParent();
    trail_ = nullptr;
}

// Needs the drop node still set, since the flight aims at its position at the moment of release.
// Both counters are captured here, and land runs at once or after the flight.
void DropView::onRemoveDropView(DROP_NODE_VISIBLE visible) {
    Sprite* copy = getDropingView();
    Node* source = getDropNode();
    if (!copy) {
        // Nothing in the hand (the subclass already took it away): only the source's fate is left.
        land(nullptr, source, visible, dropNodeStamp_, dragStamp_);
        return;
    }
    if (!source || !copy->parent()) {
        // With no node to fly to, the copy goes at once rather than hang over the screen.
        land(copy, source, visible, dropNodeStamp_, dragStamp_);
        return;
    }
    Vec2 world = source->parent() ? source->parent()->toWorld(source->position()) : source->position();
    Vec2 home = copy->parent()->toLocal(world);
    // The landing is the copy's own action, so it goes with the copy; it reaches this view and
    // the source node only through weak handles, and acts on its own copy and source even if a
    // newer drag has started meanwhile.
    WeakRef<DropView> self(this);
    WeakRef<Sprite> flown(copy);
    WeakRef<Node> home_node(source);
    uint64_t nodeStamp = dropNodeStamp_, dragStamp = dragStamp_;
    // Ends a pop still running when the release comes within its half second. It also cancels an
    // earlier flight of the same copy, so a second call does not land it twice.
    copy->stopAllActions();
    copy->run(act::sequence({act::moveTo(kReturnSeconds, home), act::call([=] {
                                 Sprite* c = flown.get();
                                 // If the view is already gone, the copy still has to be taken off
                                 // the layer, and nothing else is left to settle.
                                 if (DropView* view = self.get()) {
                                     view->land(c, home_node.get(), visible, nodeStamp, dragStamp);
                                 } else if (c) {
                                     c->removeFromParent();
                                 }
                             })}));
}

// Ends one drag, judged by the counters captured at its release. If drag 1 lands after drag 2 has
// begun, 1 differs from 2: its copy is removed, but the drop node is kept for drag 2.
void DropView::land(Sprite* copy, Node* source, DROP_NODE_VISIBLE visible, uint64_t nodeStamp, uint64_t dragStamp) {
    // A newer drag owns the hand and the drop node now: leave them to it.
    bool superseded = dragStamp != dragStamp_;
    if (copy) {
        // The hand may hold a newer copy by now, so it is emptied only if it still holds this one.
        if (getDropingView() == copy) setDropingView(nullptr);
        copy->removeFromParent();
    }
    // When the same node has been lifted again, the newer drag decides whether it shows; showing
    // it here would put it on screen beside its own copy.
    bool draggedAgain = superseded && source && source == getDropNode();
    if (source && !draggedAgain) {
        if (visible == DROP_NODE_SHOW) {
            source->setVisible(true);
            showShadows(source, true);
        } else if (visible == DROP_NODE_HIDE) {
            source->setVisible(false);
        }
    }
    // The node counter covers the gap between setDropNode and onDropBegin: a node set for the next
    // drag is kept although no newer drag has started yet.
    if (!superseded && nodeStamp == dropNodeStamp_) setDropNode(nullptr);
}

// Takes down every copy, including those still flying, before the base class does its own leaving.
void DropView::onExit() {
    for (auto& c : copies_)
        if (Sprite* copy = c.get()) copy->removeFromParent();
    copies_.clear();
    setDropingView(nullptr);
    removeTrail();
    BaseView::onExit();
}
