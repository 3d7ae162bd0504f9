#pragma once
// The show: the girl in her made-up face and chosen outfit on a stage with a stage microphone,
// the audience cheering. The player drags her about the stage and taps her to turn her round;
// shortly after the curtain, the you-may-like panel slides in.

#include "engine/core/geometry.h"
#include "game/steps/outfit/save_face_view.h"

class ShowView : public SaveFaceView {
public:
    static ShowView* create() { return make<ShowView>(); }
    // A touch that ends this close to where it began, in each axis, is a tap that turns her.
    static constexpr int kTapSlop = 10;
    static constexpr float kPanelDelay = 1.3f;

    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    ShowView() = default;
    engine::Node* girl() const;
    bool holdsGirl() const;

    engine::Vec2 touchStart_;
    engine::Vec2 touchLast_;
};
