#pragma once
// The privacy-consent dialog: nothing else happens before the player (or a parent) answers.

#include "game/views/ui_view.h"

class YinSiView : public UIView {
public:
    static YinSiView* create() { return make<YinSiView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    bool getIsAnswerEnabled() const { return answerEnabled_; }

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    YinSiView() = default;
    void onAgree(engine::Node* panel);
    bool answerEnabled_ = false;  // touches wait for the opening animation
};
