#pragma once
// The contract every step screen is written on (face care, training, practice's two games, makeup,
// dress-up, show). A step screen is one class on this contract plus one row of the scene table
// (game/app/scene_table.cpp); docs/screens.md walks through adding one.
//
// What the contract gives a step, so no step writes it again:
// - loadLayouts(): its background and UI layouts in one call, fitted to the window and kept as
//   the view's UI-background and UI nodes;
// - uiChild(): a named child of the UI layout, logged when the layout lacks it;
// - after(seconds, fn): fn later, as an action of the view, so it never outlives the screen;
// - completeStep(): the end of the step, the celebration and the bar's next button, once.
// What a step may override (both are BaseView's, so the switch and the bar need no cast):
// - onNext(): what the bar's next button does on this screen (the default leads to the map);
// - onLeaveScene(): what leaving the screen keeps (the makeup screen saves the face there).
// Whether the next button shows from the start is the scene row's, not the screen's.

#include <functional>
#include <string>

#include "game/app/reader_manager.h"
#include "game/views/drop_view.h"

// How a UI layout's own timeline runs once it is loaded.
enum class StepTimeline { kNone, kOnce, kLoop };

// The two layouts of a step screen. The background always fills the window (centred, the big
// scale of the 680 × 1024 design); the UI is placed and scaled as the screen asks.
struct StepLayouts {
    const char* background;
    const char* ui;
    ALIGNTYPE uiAlign = ALIGN_CENTER;
    SCALETYPE uiScale = SCALE_SMALL;
    StepTimeline uiTimeline = StepTimeline::kNone;
};

// How a step ends: with the hearts on the view (or on a panel of it), or with the next button alone.
enum class StepEnd { kHearts, kNextOnly };

// A drop view, so that the screens that dress the girl (makeup, dress-up, show), which lift her
// pieces, stand on the same contract as the others.
class StepView : public DropView {
public:
    bool getIsStepComplete() const { return stepComplete_; }

protected:
    StepView() = default;

    // Loads both layouts; each one missing is logged by the loader and left out. True when the UI
    // layout is there, as most steps have nothing to do without it.
    bool loadLayouts(const StepLayouts& layouts);
    engine::Node* uiChild(const char* name) const;

    // Runs fn after seconds, as an action of this view: it dies with the view.
    void after(float seconds, std::function<void()> fn);

    // The step is done: the celebration on heartsOn (this view when none) and the next button.
    // Only the first call counts, so a late touch or a second path to the end celebrates once.
    void completeStep(StepEnd end = StepEnd::kHearts, engine::Node* heartsOn = nullptr);
    // A second step inside a screen already shown (the piano after the dance) starts again
    // without the next button.
    void beginStep();

private:
    std::string uiPath_;
    bool stepComplete_ = false;
};
