/*
 * Keeps one game at a time as the screen's child, and records which one it is so that the next
 * button knows whether to swap games or decline the press.
 */
#include "game/steps/practice/practice_view.h"

#include "game/steps/practice/practice_gang_qin_view.h"
#include "game/steps/practice/practice_tiao_wu_view.h"

void PracticeView::onRun() { addTiaoWu(); }

void PracticeView::addTiaoWu() {
    setIsTiaoWu(true);
    removeAllChildren();
    if (PracticeTiaoWuView* game = PracticeTiaoWuView::create()) addChild(game);
}

void PracticeView::addGangQin() {
    setIsTiaoWu(false);
    removeAllChildren();
    if (PracticeGangQinView* game = PracticeGangQinView::create()) addChild(game);
}

bool PracticeView::onNext() {
    if (!getIsTiaoWu()) return false;
    addGangQin();
    return true;
}
