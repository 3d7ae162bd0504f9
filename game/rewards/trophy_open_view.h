#pragma once
// The announcement of a newly won trophy; after four seconds it leads into the trophy room.
// Modal: while it shows, no tap may start another screen switch beneath it.

#include "game/views/ui_view.h"

class TrophyOpenView : public UIView {
public:
    static constexpr const char* kName = "trophy_open_view";
    static constexpr float kShowSeconds = 4.0f;
    static TrophyOpenView* create() { return BaseView::make<TrophyOpenView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override { return true; }

protected:
    friend class BaseView;
    TrophyOpenView() = default;
};
