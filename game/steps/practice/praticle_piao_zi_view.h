#pragma once
// The common base of the two practice games: the judgement words that pop up where a beat was
// hit or missed and float away on their own.

#include "game/views/step_view.h"

class PraticlePiaoZiView : public StepView {
public:
    // The position is applied unchanged inside this view; the games sit at the origin, so a
    // world position lands where it was taken.
    void addPerfect(engine::Vec2 position);
    void addGood(engine::Vec2 position);
    void addMiss(engine::Vec2 position);

protected:
    PraticlePiaoZiView() = default;

private:
    engine::Node* addJudgement(const char* picture, engine::Vec2 position);
};
