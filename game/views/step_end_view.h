#pragma once
// The celebration when a step of the girl's day is done: hearts from the bottom with a sound.

#include "game/views/base_view.h"

class StepEndView : public BaseView {
public:
    static StepEndView* create() { return make<StepEndView>(); }
    void onRun() override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    StepEndView() = default;
};
