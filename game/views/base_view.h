#pragma once
// Every screen, panel and icon of the game. A view builds its tree once inside create() (through
// onRun), takes single touches through its own listener while it is in the scene, and answers
// them by the one touch protocol below: began picks the click node, ended acts on it.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/touch.h"

enum ADD_UI_TYPE {
    ADD_UI_NONE = 0,
    ADD_UI_SCALE = 1,
    ADD_UI_STAGGER = 2,
};

class BaseView : public engine::Node {
public:
    // Builds a view of type T: constructors, then onRun(); none (and logged) if the build fails.
    template <class T, class... Args>
    static T* make(Args&&... args) {
        T* view = new T(std::forward<Args>(args)...);
        if (!view->init()) {
            delete view;
            return nullptr;
        }
        view->autorelease();
        return view;
    }

    ~BaseView() override;
    void onEnter() override;
    void onExit() override;
    bool init();

    virtual void updateEffect(float dt);
    virtual void onRun() {}
    // A screen's answers to the shell (the view on MainLayer is asked; others are never asked).
    // The bar's next button: true when the screen took the press, false leaves it to the bar,
    // which leads to the map.
    virtual bool onNext() { return false; }
    // The switch is about to leave this screen (even when a new trophy then holds it back).
    virtual void onLeaveScene() {}

    virtual bool onTouchBegan(const engine::Touch& touch) { return false; }
    virtual void onTouchMoved(const engine::Touch& touch) {}
    virtual void onTouchEnded(const engine::Touch& touch) {}
    virtual void onTouchCancelled(const engine::Touch& touch) { onTouchEnded(touch); }

    virtual engine::Node* getClickNode() const { return clickNode_.get(); }
    virtual void setClickNode(engine::Node* node) { clickNode_ = node; }
    virtual engine::Node* getUINode() const { return uiNode_.get(); }
    virtual void setUINode(engine::Node* node) { uiNode_ = node; }
    virtual engine::Node* getUIBgNode() const { return uiBgNode_.get(); }
    virtual void setUIBgNode(engine::Node* node) { uiBgNode_ = node; }
    virtual engine::Node* getCallbackNode() const { return callbackNode_.get(); }
    virtual void setCallbackNode(engine::Node* node) { callbackNode_ = node; }
    virtual bool getIsClose() const { return isClose_; }
    virtual void setIsClose(bool close) { isClose_ = close; }
    // Where this view still shields what lies below it once it has started to close. A closing
    // view acts on no touch, but a tap during its closing animation must not fall through to the
    // screen it covered either, until it is gone. The dimming layer covers the window; a view
    // without one covers nothing unless it says otherwise.
    virtual bool getIsCoverPoint(engine::Vec2 worldPoint) const;

    static bool getIsClickNode(const engine::Node* node, engine::Vec2 worldPoint);
    static bool getIsClickNodeRect(const engine::Node* node, engine::Vec2 worldPoint, float size);
    static engine::Node* getYingZi(const engine::Node* node);
    void addGrayLayer();
    void addSUINode(BaseView* node, ADD_UI_TYPE type);
    void removeSUINode(BaseView* node, ADD_UI_TYPE type, std::function<void()> callback);
    void onPlayEffect(const char* name);
    void clearEvent(bool disable);

    // The named child of the UI node that the touch hits, trying the names in order.
    engine::Node* hitChild(engine::Node* parent, std::initializer_list<const char*> names, engine::Vec2 point) const;
    int32_t effectTick() const { return effectTick_; }
    engine::TouchListener* touchListener() const { return listener_.get(); }

protected:
    BaseView() = default;
    // The listener's place in the touch order; UIView and the curtain serve before the screens.
    virtual void registerListener(engine::TouchListener* listener);
    virtual bool wantsTick() const { return true; }
    // Only a view that is not closing is asked; the base keeps that rule for every subclass.
    bool dispatchBegan(const engine::Touch& touch);
    void dispatchEnded(const engine::Touch& touch, bool cancelled);

private:
    int32_t effectTick_ = 0;
    engine::Ref<engine::TouchListener> listener_;
    engine::WeakRef<engine::Node> clickNode_;
    engine::WeakRef<engine::Node> uiNode_;
    engine::WeakRef<engine::Node> uiBgNode_;
    engine::WeakRef<engine::Node> callbackNode_;
    bool isClose_ = false;
    // Fingers that came down on this view while it was closing: swallowed to their end, acted on
    // by nobody.
    std::vector<int> coveredFingers_;
};
