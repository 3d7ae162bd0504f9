#pragma once
// The scene graph. A node owns its children (counted) and the actions, schedules and touch
// listeners that run on it; they all stop with it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {

class Action;
class Painter;

struct DrawState {
    Affine world;          // node space to window space
    uint8_t opacity = 255; // displayed opacity of this node (own times the cascading parents')
    Color3 color;          // displayed tint
    // Whether the children of this node inherit its opacity and tint.
    bool cascadeOpacity = true;
    bool cascadeColor = true;
};

class Node : public Object {
public:
    static Node* create();
    Node() = default;  // prefer create() or makeNode<>(), which hand the node to the release pool
    // Stops its actions, schedules and listeners and releases its children.
    ~Node() override;

    // ---- tree ----
    // Children are kept in drawing order: local z, then insertion order; "first match" means
    // first in that order. Children with a negative z draw below their parent, the rest above.
    // A child that already has a parent, none, or an ancestor of this node is refused (logged).
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    void addChild(Node* child, int localZ, std::string_view name);
    // Detaches the child; with cleanup its actions, schedules and listeners stop for good.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;
    // Depth-first search below this node, in child order.
    Node* findDescendant(std::string_view name) const;
    bool isAncestorOf(const Node* other) const;

    // ---- identity ----
    const std::string& name() const { return name_; }
    void setName(std::string_view n) { name_ = n; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    // Class name for dumps and path segments (demangled, without namespace).
    std::string className() const;

    // ---- properties ----
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setX(float v) { setPosition({v, position_.y}); }
    void setY(float v) { setPosition({position_.x, v}); }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a);
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size s);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }  // meaningful when uniform
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadesOpacity(bool c) { cascadeOpacity_ = c; }
    // Own opacity times the parent's displayed opacity / 255 while the parent cascades (rounded,
    // so a 1 under a 254 stays 1). Hit tests read the own opacity.
    uint8_t displayedOpacity() const;
    Color3 color() const { return color_; }
    virtual void setColor(Color3 c) { color_ = c; }
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadesColor(bool c) { cascadeColor_ = c; }
    // Own tint times the parent's displayed tint / 255 per channel, while the parent cascades.
    Color3 displayedColor() const;
    int localZ() const { return localZ_; }
    // A new z puts the node after its siblings of that z, as if just added.
    void setLocalZ(int z);

    // ---- space ----
    // Node space: the content rectangle is (0, 0, width, height); the anchor (in content-size
    // units) sits at the position in the parent's space; scale, then clockwise rotation about it.
    Affine localToParent() const;
    Affine localToWorld() const;
    Affine worldToLocal() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    // Content rectangle (0,0,w,h) in the parent's space.
    Rect boundingBox() const;
    // Content rectangle in window space.
    Rect worldBox() const;

    // ---- actions ----
    // Takes its first step in the next frame, or once the node is in the running scene and not
    // paused. Running an action that already runs runs a copy of it. Returns what runs (or none).
    Action* run(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    int runningActionCount() const;

    // ---- schedules ----
    // Calls fn(elapsed) every interval seconds (0: every frame); the first call comes one interval
    // after scheduling (or after delay when delay >= 0). repeat < 0 forever, otherwise that many
    // calls after the first one. A long frame makes one call for every interval it spans (see
    // engine/core/scheduler.h). The same key replaces the earlier schedule.
    void schedule(std::string_view key, float interval, std::function<void(float)> fn, int repeat = -1,
                  float delay = -1);
    void scheduleOnce(std::string_view key, float delay, std::function<void(float)> fn);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    // ---- pause ----
    // Pauses actions, schedules and this node's listeners (not its children's). Leaving the
    // running scene has the same effect until the node enters again.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    // ---- lifecycle ----
    bool running() const { return running_; }  // part of the running scene
    // The base enters this node, then its children; it exits the children, then this node.
    virtual void onEnter();                    // call the base first when overriding
    virtual void onExit();                     // call the base last when overriding
    // Stops actions, schedules and listeners of this node and its subtree.
    virtual void cleanup();

    // ---- drawing ----
    // Visits the subtree in drawing order; invisible nodes and their children are skipped.
    virtual void visit(Painter& painter, const DrawState& parent);
    // Draws this node alone (no children); plain nodes draw nothing.
    virtual void draw(Painter& painter, const DrawState& state) {}
    DrawState drawStateUnder(const DrawState& parent) const;

    // ---- inspection (dumps, expectations) ----
    virtual std::string pictureName() const { return {}; }
    virtual std::string textContent() const { return {}; }
    virtual float percentValue() const { return -1; }  // < 0: the node has none

private:
    bool active() const { return running_ && !paused_; }
    void updateActivity();
    void insertChild(Node* child);
    void stopEverything();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // counted, in drawing order
    std::string name_;
    int tag_ = -1;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool visible_ = true, cascadeOpacity_ = true, cascadeColor_ = true, paused_ = false, running_ = false;
    uint8_t opacity_ = 255;
    Color3 color_;
    int localZ_ = 0;
};

// The root of a tree that the director runs.
class Scene : public Node {
public:
    static Scene* create();
};

// A full-window node; anchor (0, 0) at the origin, content size the window's.
class Layer : public Node {
public:
    static Layer* create();
    bool init();  // sizes the layer to the window; returns false when there is no window size yet
};

// Builds a node of type T with the pool's claim, as every create() does. T's constructor must be
// reachable from here: public, or with this template as a friend.
template <class T, class... Args>
T* makeNode(Args&&... args) {
    T* n = new T(std::forward<Args>(args)...);
    n->autorelease();
    return n;
}

}  // namespace engine
