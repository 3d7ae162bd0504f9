/*
 * Gives a view its touch handling, hit tests, throttled sounds and animated panels. Entering the
 * scene registers a listener whose callbacks pass through the dispatch methods before they reach
 * the virtual touch handlers, and leaving drops it. The close flag ties the parts together:
 * removeSUINode sets it, and from then on new touches are either swallowed by the gray layer or
 * declined while the closing animation runs.
 */
#include "game/views/base_view.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "game/app/screen_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/opacity_state.h"

using namespace engine;

namespace {
constexpr float kTickInterval = 0.05f;
constexpr int32_t kEffectTicks = 10;  // at most one throttled effect every 0.5 s
constexpr char kTickKey[] = "updateEffect";
}  // namespace

// The listener's callbacks hold a plain this, so it must be out of the dispatcher before the
// view's memory goes.
BaseView::~BaseView() {
    if (listener_) InputDispatcher::instance().remove(listener_.get());
}

bool BaseView::init() {
    onRun();
    return true;
}

void BaseView::registerListener(TouchListener* listener) { InputDispatcher::instance().add(listener, this); }

// The point is ignored because the gray layer is stretched over the whole window: its presence
// alone means covered.
bool BaseView::getIsCoverPoint(Vec2) const { return childByName("grayLayer") != nullptr; }

// A closing view starts no new gesture. With a gray layer it claims the finger, so nothing beneath
// reacts, and remembers the id; without one it declines the touch. The id is erased first, so a
// reused one does not inherit its earlier covered state.
bool BaseView::dispatchBegan(const Touch& touch) {
    setClickNode(nullptr);
    std::erase(coveredFingers_, touch.id);
    if (!getIsClose()) return onTouchBegan(touch);
    if (!getIsCoverPoint(touch.location)) return false;
    coveredFingers_.push_back(touch.id);
    return true;
}

void BaseView::dispatchEnded(const Touch& touch, bool cancelled) {
    // The began of a covered finger was never passed to onTouchBegan, so its end is withheld too.
    if (std::erase(coveredFingers_, touch.id) > 0) return;
    // A finger that came down before the close began (a second finger, or one resting on a
    // sticker while the close-up closes itself) lifts onto a view that no longer acts.
    if (getIsClose()) setClickNode(nullptr);
    if (cancelled)
        onTouchCancelled(touch);
    else
        onTouchEnded(touch);
}

void BaseView::onEnter() {
    Node::onEnter();
    // A view that leaves and comes back must not answer twice, so the old listener goes first.
    if (listener_) InputDispatcher::instance().remove(listener_.get());
    listener_ = TouchListener::create();
    listener_->swallows = true;
    listener_->onBegan = [this](const Touch& t) { return dispatchBegan(t); };
    listener_->onMoved = [this](const Touch& t) {
        if (std::find(coveredFingers_.begin(), coveredFingers_.end(), t.id) == coveredFingers_.end()) onTouchMoved(t);
    };
    listener_->onEnded = [this](const Touch& t) { dispatchEnded(t, false); };
    listener_->onCancelled = [this](const Touch& t) { dispatchEnded(t, true); };
    registerListener(listener_.get());
    // Only this tick advances the count that onPlayEffect waits for.
    if (wantsTick()) schedule(kTickKey, kTickInterval, [this](float dt) { updateEffect(dt); });
}

void BaseView::onExit() {
    unschedule(kTickKey);
    if (listener_) {
        InputDispatcher::instance().remove(listener_.get());
        listener_.reset();
    }
    Node::onExit();
}

void BaseView::updateEffect(float) { ++effectTick_; }

// The bounding box is in the parent's coordinates, so the world point is converted to the parent's
// space, not the node's own.
bool BaseView::getIsClickNode(const Node* node, Vec2 worldPoint) {
    if (!node || !node->visible() || node->opacity() == kOpacityGone) return false;
    if (!ScreenManager::getScreenNodeVisible(node)) return false;
    Vec2 local = node->parent() ? node->parent()->toLocal(worldPoint) : worldPoint;
    return node->boundingBox().contains(local);
}

bool BaseView::getIsClickNodeRect(const Node* node, Vec2 worldPoint, float size) {
    if (!node || !node->visible() || node->opacity() == kOpacityGone) return false;
    if (!ScreenManager::getScreenNodeVisible(node)) return false;
    Vec2 local = node->parent() ? node->parent()->toLocal(worldPoint) : worldPoint;
    // The square is centred on the finger and measured in the parent's units: size 100 at local
    // (200, 300) spans 150 to 250 by 250 to 350, so a node up to 50 away still counts.
    Rect square(local.x - size * 0.5f, local.y - size * 0.5f, size, size);
    return node->boundingBox().intersects(square);
}

Node* BaseView::getYingZi(const Node* node) {
    if (!node || !node->parent()) return nullptr;
    for (Node* sibling : node->parent()->children())
        if (sibling->name() == "yingzi" && sibling->tag() == node->tag()) return sibling;
    return nullptr;
}

// The order of names is the priority when children overlap. A missing child is skipped, since
// getIsClickNode rejects null.
Node* BaseView::hitChild(Node* parent, std::initializer_list<const char*> names, Vec2 point) const {
    if (!parent) return nullptr;
    for (const char* name : names) {
        Node* child = parent->childByName(name);
        if (getIsClickNode(child, point)) return child;
    }
    return nullptr;
}

void BaseView::addGrayLayer() {
    Sprite* gray = Sprite::create("common/hui.png");
    if (!gray) return;
    // getIsCoverPoint and removeSUINode find the layer by this name.
    gray->setName("grayLayer");
    addChild(gray);
    Size win = Director::instance().windowSize();
    Size pic = gray->contentSize();
    gray->setPosition(win.width * 0.5f, win.height * 0.5f);
    gray->setAnchor({0.5f, 0.5f});
    if (pic.width > 0 && pic.height > 0) gray->setScale(win.width / pic.width, win.height / pic.height);
    gray->setOpacity(0);
    gray->run(act::fadeTo(0.5f, 255));
}

void BaseView::addSUINode(BaseView* node, ADD_UI_TYPE type) {
    if (!node) return;
    addChild(node);
    Node* ui = node->getUINode();
    if (!ui) return;
    if (type == ADD_UI_SCALE) {
        float sx = ui->scaleX(), sy = ui->scaleY();
        ui->setScale(0);
        ui->run(act::backOut(act::scaleTo(0.5f, sx, sy)));
    } else if (type == ADD_UI_STAGGER) {
        // The first child grows at once, the second after 0.5 s and each later one 0.15 s after
        // the one before: 0, 0.5, 0.65, 0.8. Each scale is read before it is zeroed, so children
        // return to their own size.
        int k = 0;
        for (Node* child : ui->children()) {
            float sx = child->scaleX(), sy = child->scaleY();
            child->setScale(0);
            if (k == 0)
                child->run(act::backOut(act::scaleTo(0.5f, sx, sy)));
            else
                child->run(act::sequence({act::delay(0.5f + (k - 1) * 0.15f), act::backOut(act::scaleTo(0.3f, sx, sy))}));
            ++k;
        }
    }
}

void BaseView::removeSUINode(BaseView* node, ADD_UI_TYPE type, std::function<void()> callback) {
    // The flag makes a second call do nothing, so the callback cannot be started twice by repeated
    // presses.
    if (!node || node->getIsClose()) return;
    node->setIsClose(true);
    if (Node* gray = node->childByName("grayLayer")) gray->run(act::fadeTo(0.5f, 0));
    Node* ui = node->getUINode();
    // The removal is an action of the node itself, so it dies with the node if someone else
    // removes it first.
    auto finish = [node, callback] {
        // The callback runs while the panel is still in the tree.
        if (callback) callback();
        node->removeFromParent();
    };
    if (type == ADD_UI_SCALE) {
        if (ui)
            ui->run(act::sequence({act::backIn(act::scaleTo(0.5f, 0)), act::call([w = WeakRef<Node>(node), finish] {
                                       // This action belongs to the ui node, not the panel, so the
                                       // weak reference is checked before finish uses the raw
                                       // pointer.
                                       if (w.alive()) finish();
                                   })}));
        else
            node->run(act::sequence({act::delay(0.5f), act::call(finish)}));
    } else if (type == ADD_UI_STAGGER) {
        std::vector<Node*> kids = ui ? ui->children() : std::vector<Node*>();
        int n = int(kids.size());
        // Children close in reverse, the last at once and the first at the end. With four, the
        // delays from last to first are 0, 0.15, 0.3 and 0.6 s; the first takes 0.5 s and ends at
        // 1.1 s, just when the panel is removed (2 * 0.15 + 0.8). With no children the removal
        // still waits 0.5 s.
        for (int i = 0; i < n; ++i) {
            Action* close;
            if (i == n - 1)
                close = act::backIn(act::scaleTo(0.3f, 0));
            else if (i > 0)
                close = act::sequence({act::delay((n - 1 - i) * 0.15f), act::backIn(act::scaleTo(0.3f, 0))});
            else
                close = act::sequence({act::delay((n - 2) * 0.15f + 0.3f), act::backIn(act::scaleTo(0.5f, 0))});
            kids[i]->run(close);
        }
        node->run(act::sequence({act::delay((n - 2) * 0.15f + 0.8f), act::call(finish)}));
    } else {
        // Nothing to animate: the panel goes at once, as a close button would expect.
        finish();
    }
}

void BaseView::onPlayEffect(const char* name) {
    // A sound asked for too early is dropped, not queued.
    if (effectTick_ < kEffectTicks) return;
    effectTick_ = 0;
    SoundManager::getInstance()->onPlayEffect(name);
}

// The switch lives on the current listener, which onExit discards, so it does not carry over to
// the one made by the next onEnter.
void BaseView::clearEvent(bool disable) {
    if (listener_) listener_->enabled = !disable;
}
