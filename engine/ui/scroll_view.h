#pragma once
// A vertical scroll view: a clipped window of the given view size onto a taller container.
//
// The offset is the container's position in the view: the minimum offset shows the top of the
// content, the maximum (0, or the minimum when the content is shorter than the view) shows its
// end. A drag moves the content with the finger, carries on a little after the release and springs
// back when pulled past an end.
//
// Touches come from the view's own listener (bound to its drawing order) or by hand from a caller
// that has its own listener; either way, feeding one event twice does nothing more. The view claims
// no touch outside its rectangle, nor while it or an ancestor is invisible.

#include "engine/core/node.h"
#include "engine/input/touch.h"

namespace engine {

class ScrollViewDelegate;

class ScrollView : public Node {
public:
    static ScrollView* create(Size viewSize);

    // The node's own content size is the view size: what it shows, clips to and hit-tests.
    void setContentSize(Size viewSize) override;
    Size viewSize() const { return contentSize(); }
    // The scrolled content: the container's size, the view size until set.
    void setInnerSize(Size size);
    Size innerSize() const;
    Node* container() const { return container_; }
    void addContent(Node* node) { container_->addChild(node); }

    Vec2 offset() const;
    Vec2 minOffset() const;  // shows the top of the content
    Vec2 maxOffset() const;  // shows the end of the content
    // At once; stops a running glide or inertia. Not clamped: code may park it anywhere.
    void setOffset(Vec2 offset);
    // Linear over the given seconds, starting in the next frame.
    void setOffsetInDuration(Vec2 offset, float seconds);
    void scrollToTop() { setOffset(minOffset()); }

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }  // not owned; must outlive the view
    void setClipping(bool clip) { clipping_ = clip; }
    bool clipping() const { return clipping_; }
    // Whether the view's own listener runs (off when a caller passes the touches by hand).
    void setTouchEnabled(bool enabled);
    bool touchEnabled() const { return touchEnabled_; }
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallows_; }

    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch) { touchEnded(touch); }
    bool tracking() const { return tracking_; }
    // The finger moved far enough in this touch that it is a drag, not a tap.
    bool dragged() const { return dragged_; }
    // Whether a window point falls inside the view's rectangle.
    bool hits(Vec2 windowPoint) const;

    void onEnter() override;
    void onExit() override;
    void visit(Painter& painter, const DrawState& parent) override;

    // A drag shorter than this (view units) is still a tap.
    static constexpr float kTapSlop = 10;

    ScrollView();  // create() is the way in: it hands the view to the release pool

protected:
    bool init(Size viewSize);
    // The offset changed; subclasses lay out what became visible.
    virtual void onScrolled() {}
    void moveTo(Vec2 offset);
    float clampedY(float y) const;

private:
    void settle(float dt);
    void startSettling();
    bool visibleOnScreen() const;
    float localY(Vec2 windowPoint) const;

    Node* container_ = nullptr;
    ScrollViewDelegate* delegate_ = nullptr;
    Ref<TouchListener> listener_;
    bool clipping_ = true, touchEnabled_ = true, swallows_ = true;
    bool tracking_ = false, dragged_ = false, settling_ = false;
    int finger_ = 0;
    Vec2 start_, last_;       // window points of this touch
    float velocity_ = 0;      // view units a frame at 60 fps
    double lastMoveTime_ = 0;
};

}  // namespace engine
