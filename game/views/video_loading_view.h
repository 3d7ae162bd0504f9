#pragma once
// Shown while the host starts a rewarded video; takes every touch until the video has closed.
// A host that never reports the close must not leave it swallowing every touch: once the game
// has run kWayOutSeconds with the panel up (its clock stands still while the video covers the
// app), the panel goes by itself and the item stays locked; a close that still comes opens it.

#include "game/views/ui_view.h"

class VideoLoadingView : public UIView {
public:
    static constexpr const char* kName = "video_loading";
    static constexpr float kWayOutSeconds = 4;
    static VideoLoadingView* create() { return BaseView::make<VideoLoadingView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override { return true; }

protected:
    friend class BaseView;
    VideoLoadingView() = default;
};
