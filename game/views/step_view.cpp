/*
 * Builds a step screen from two studio layouts and later runs its ending. Loading keeps the UI
 * node that uiChild() searches, and one flag, raised by completeStep() and lowered by beginStep(),
 * decides whether the hearts and the next button may come again.
 */
#include "game/views/step_view.h"

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "game/app/button_layer.h"
#include "game/app/timeline_runner.h"
#include "game/views/step_end_view.h"

using namespace engine;

bool StepView::loadLayouts(const StepLayouts& layouts) {
    if (layouts.background)
        if (Node* bg = ReaderManager::getNodeFromStudio(layouts.background, ALIGN_CENTER, SCALE_BIG, 680, 1024)) {
            setUIBgNode(bg);
            addChild(bg);
        }
    // A failure from here on leaves a background that was already added in place.
    if (!layouts.ui) return false;
    uiPath_ = layouts.ui;
    Node* ui = ReaderManager::getNodeFromStudio(layouts.ui, layouts.uiAlign, layouts.uiScale, 680, 1024);
    if (!ui) return false;
    if (layouts.uiTimeline != StepTimeline::kNone)
        runLayoutTimeline(ui, layouts.ui, layouts.uiTimeline == StepTimeline::kLoop, ReaderManager::kTimelineTag);
    setUINode(ui);
    addChild(ui);
    return true;
}

Node* StepView::uiChild(const char* name) const {
    Node* ui = getUINode();
    if (!ui) return nullptr;
    Node* child = ui->childByName(name);
    if (!child) logf("%s: no child \"%s\"", uiPath_.c_str(), name);
    return child;
}

void StepView::after(float seconds, std::function<void()> fn) {
    run(act::sequence({act::delay(seconds), act::call(std::move(fn))}));
}

void StepView::completeStep(StepEnd end, Node* heartsOn) {
    if (stepComplete_) return;
    // Raised before the hearts are made: if they cannot be created, the step still counts as done
    // and the next button still shows.
    stepComplete_ = true;
    if (end == StepEnd::kHearts)
        if (StepEndView* hearts = StepEndView::create()) (heartsOn ? heartsOn : this)->addChild(hearts);
    ButtonLayer::getInstance()->setNextVisible(true);
}

void StepView::beginStep() {
    stepComplete_ = false;
    ButtonLayer::getInstance()->setNextVisible(false);
}
