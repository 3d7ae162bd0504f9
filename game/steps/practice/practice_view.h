#pragma once
// The practice screen: the dance game first, then, when the next button is pressed, the piano
// game in the same scene; the next button after the piano game leads to the map.

#include "game/views/base_view.h"

class PracticeView : public BaseView {
public:
    static PracticeView* create() { return make<PracticeView>(); }
    void onRun() override;

    void addTiaoWu();
    void addGangQin();
    // The bar's next button: the piano after the dance; after the piano, the bar's own way to the map.
    bool onNext() override;

    bool getIsTiaoWu() const { return isTiaoWu_; }
    void setIsTiaoWu(bool tiaoWu) { isTiaoWu_ = tiaoWu; }

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    PracticeView() = default;

    bool isTiaoWu_ = false;
};
