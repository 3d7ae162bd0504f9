#pragma once
// The common base of the two practice games: the judgement words that pop up where a beat was
// hit or missed and float away on their own.

#include "game/views/step_view.h"

class PraticlePiaoZiView : public StepView {
public:
    // Each at a world position: the word pops there at the screen's small scale and floats up.
    void addPerfect(engine::Vec2 position);
    void addGood(engine::Vec2 position);
    void addMiss(engine::Vec2 position);

protected:
    PraticlePiaoZiView() = default;

    // Where the words are drawn: a node of the game and a local z order on it. A game puts them
    // under its pieces (circles, falling notes), so a word never hides what is to be tapped next.
    struct JudgementLayer {
        engine::Node* parent;
        int z;
    };
    virtual JudgementLayer judgementLayer() { return {this, 0}; }

private:
    engine::Node* addJudgement(const char* picture, const char* textId, engine::Color3 tint, engine::Vec2 position);
};
