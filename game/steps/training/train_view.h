#pragma once
// The training step: the player traces a dotted hint, dot by dot, and the girl does the movement
// it stands for. Four exercises, three times each; the twelfth ends the step.

#include "game/views/step_view.h"

// Where the training stands. Each value waits for one traced hint and then for its movement.
enum TRAIN_STEP : int {
    TRAIN_STEP_NONE = 0,
    TRAIN_STEP_WANYAO1_1 = 2,  // turn and bend
    TRAIN_STEP_WANYAO2_1 = 3,  // hold and stand up
    TRAIN_STEP_WANYAO1_2 = 4,
    TRAIN_STEP_WANYAO2_2 = 5,
    TRAIN_STEP_WANYAO1_3 = 6,
    TRAIN_STEP_WANYAO2_3 = 7,
    TRAIN_STEP_XIAPA1 = 8,     // lie down
    TRAIN_STEP_XIAPA2_1 = 9,   // crawl
    TRAIN_STEP_XIAPA2_2 = 10,
    TRAIN_STEP_XIAPA2_3 = 11,
    TRAIN_STEP_XIAYAO_1 = 12,  // back bend
    TRAIN_STEP_XIAYAO_2 = 13,
    TRAIN_STEP_XIAYAO_3 = 14,
    TRAIN_STEP_TAITUI_1 = 15,  // leg raise
    TRAIN_STEP_TAITUI_2 = 16,
    TRAIN_STEP_TAITUI_3 = 17,
    TRAIN_STEP_END = 18,
};

class TrainView : public StepView {
public:
    static TrainView* create() { return BaseView::make<TrainView>(); }

    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void onChangeStep(TRAIN_STEP step);
    TRAIN_STEP getStep() const { return step_; }

    void addWanYao1Action();
    void addWanYao2Action();
    void addXiaPa1Action();
    void addXiaPa2Action();
    void addXiaYaoAction();
    void addTaiTuiAction();

protected:
    friend class BaseView;
    TrainView() = default;

private:
    engine::Node* currentHint() const;
    void lightDotAt(engine::Vec2 point);
    // The ring of the first unlit dot of the shown path swells; every other ring rests.
    void cueNextDot();
    // The movement's layout in "animate", its timeline running once from now.
    engine::Node* addPlaying(const char* path);
    // The movement's layout in "animate", hidden until seconds from now, then shown and played.
    engine::Node* addPlayingAt(const char* path, float seconds);
    void showFront(bool shown);
    // The movement's last layout gives way to the girl from the front at frontAt; at endAt it goes
    // and the step after from begins.
    void handBack(engine::Node* last, float frontAt, float endAt, TRAIN_STEP from);

    TRAIN_STEP step_ = TRAIN_STEP_NONE;
};
