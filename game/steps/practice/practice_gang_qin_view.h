#pragma once
// The piano game: notes fall down three lanes towards their keys; a key tapped while a note
// covers it plays it. Forty hits fill the bar and offer the next button; the notes keep coming,
// ever faster, until the player leaves.

#include "engine/ui/loading_bar.h"
#include "game/steps/practice/praticle_piao_zi_view.h"

class PracticeGangQinView : public PraticlePiaoZiView {
public:
    static PracticeGangQinView* create() { return make<PracticeGangQinView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void addYinFu();
    void onChangePro();

    int getHitCount() const { return hitCount_; }
    float getNoteInterval() const { return noteInterval_; }

protected:
    JudgementLayer judgementLayer() override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    PracticeGangQinView() = default;
    engine::Node* piano() const;
    engine::LoadingBar* progressBar() const;
    void onPlayNote(engine::Node* key, engine::Node* note);
    void onFlashKey(engine::Node* key, const char* picture);

    int hitCount_ = 0;
    float noteInterval_ = 2.0f;
};
