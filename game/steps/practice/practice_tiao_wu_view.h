#pragma once
// The dance game: waves of circles whose rings shrink; tapping every circle of a wave in time
// makes the girl dance the next move, a ring that shrinks away starts the wave again.

#include <vector>

#include "game/steps/practice/praticle_piao_zi_view.h"

enum TIAOWU_STEP : int {
    TIAOWU_STEP_START = 1,  // the stage before the first wave
    TIAOWU_STEP_TAISHOU = 2,
    TIAOWU_STEP_TAITUI = 3,
    TIAOWU_STEP_HUISHOU = 4,
    TIAOWU_STEP_ZHUANQUAN = 5,
    TIAOWU_STEP_FANGTUI = 6,
    TIAOWU_STEP_JUSHOU = 7,
    TIAOWU_STEP_HUISHUANGSHOU = 8,
    TIAOWU_STEP_END = 9,
};

class PracticeTiaoWuQuanView;

class PracticeTiaoWuView : public PraticlePiaoZiView {
public:
    static PracticeTiaoWuView* create() { return make<PracticeTiaoWuView>(); }
    void onRun() override;

    void onChangeStep(TIAOWU_STEP step);
    void addGuangQuan();
    void addAction();
    void addTaiShouAction();
    void addTaiTuiAction();
    void addHuiShouAction();
    void addZhuangQuan();
    void addFangTuiAction();
    void addJuShouAction();
    void addHuiShuangShouAction();
    void onClickQuan(engine::Node* quan);
    void onGameOver();

    TIAOWU_STEP getStep() const { return step_; }
    // The circles of the wave still to be tapped, oldest first.
    std::vector<PracticeTiaoWuQuanView*> getQuans() const;

protected:
    JudgementLayer judgementLayer() override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    PracticeTiaoWuView() = default;
    void onPlayMove(TIAOWU_STEP step);

    TIAOWU_STEP step_ = TIAOWU_STEP_START;
    std::vector<engine::WeakRef<PracticeTiaoWuQuanView>> quans_;
};

class PracticeTiaoWuQuanView : public BaseView {
public:
    static PracticeTiaoWuQuanView* create() { return make<PracticeTiaoWuQuanView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    PracticeTiaoWuQuanView() = default;
    PracticeTiaoWuView* game() const;
};
