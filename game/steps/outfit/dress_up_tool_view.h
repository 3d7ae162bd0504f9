#pragma once
// The column of the nine kind buttons of the dress-up screen. A tap on a kind rocks its button,
// opens the kind's list and slides the column left to make room for it.

#include "game/views/tool_view.h"

class DressUpToolView : public ToolView {
public:
    static DressUpToolView* create() { return make<DressUpToolView>(); }
    // Where the column slides when a kind is chosen, in design units left of where it stood.
    static constexpr float kSlideLeft = 130;
    static constexpr float kSlideSeconds = 0.5f;

    void onRun() override;
    void onToolClick(const engine::Touch& touch) override;

protected:
    void onEnter() override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    DressUpToolView() = default;
};
