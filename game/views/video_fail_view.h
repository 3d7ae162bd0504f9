#pragma once
// Tells the child that no video is ready; the item stays locked. Closes with its "ok" button.

#include "game/views/ui_view.h"

class VideoFailView : public UIView {
public:
    static VideoFailView* create() { return BaseView::make<VideoFailView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    friend class BaseView;
    VideoFailView() = default;
};
