#pragma once
// The face-care step: her face with her glasses on. A swipe takes the glasses off and brings in
// the panel of tools (MaskToolView); this view keeps what several tools share: her blinking eyes,
// the mask's timer and the fruit slices tapped off her eyes.
//
// The face's parts never come or go: each keeps its place in the layout and its opacity is its
// state (kGone, kEmptySlot, kLeaving, kPresent below), which the tools and this view read.

#include <cstdint>
#include <string_view>

#include "engine/core/node.h"
#include "engine/input/touch.h"
#include "game/views/step_view.h"
#include "game/views/opacity_state.h"

class MaskToolView;

class MaskView : public StepView {
public:
    // The layout children's states, by the game's one set of opacity states.
    static constexpr uint8_t kGone = kOpacityGone;
    static constexpr uint8_t kEmptySlot = kOpacitySlot;
    static constexpr uint8_t kLeaving = kOpacityLeaving;
    static constexpr uint8_t kPresent = kOpacityPresent;
    static constexpr float kSwipe = 100;      // window units to the right that take the glasses off

    static MaskView* create() { return make<MaskView>(); }

    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // Her eyes blink for as long as the screen lasts, unless they are held shut.
    void onEye();
    // Shut (true) or open: exactly one of the shut and the open eyes shows.
    void onCloseEye(bool closed);
    // The glasses go off to the right, then the tools come in.
    void addYanJingAction();
    // Both slices are on her eyes: the mask works for a while, once; slices laid again later are
    // free to be tapped off at once.
    void addBiao();
    // The mask fades away and her skin glows.
    void onClearMianMo();
    // Every tool has been picked up: the hearts on the panel and the next button.
    void onToolsDone();

    // A part of her face by the name the layout gives it, nested parts included.
    engine::Node* part(std::string_view name) const;
    engine::Node* glasses() const;  // the inner "yanjing": the lenses a swipe takes off
    MaskToolView* getToolView() const { return toolView_.get(); }
    bool getEyeClosed() const { return eyeClosed_; }
    bool getCanRemoveSlices() const { return canRemoveSlices_; }
    bool getTimerStarted() const { return timerStarted_; }

protected:
    void onExit() override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    MaskView() = default;

    engine::Node* slice(int which) const;  // 0: "shuiguopian1", 1: "shuiguopian2"
    void onSliceOff(engine::Node* slice, int which);

    bool eyeClosed_ = false;
    bool canRemoveSlices_ = false;
    bool timerStarted_ = false;
    engine::Vec2 swipeStart_;
    engine::WeakRef<MaskToolView> toolView_;
    engine::WeakRef<engine::Node> timer_;  // the clock, while the mask works
    engine::Vec2 sliceHome_[2];
};
