#pragma once
// Shown while the host starts a rewarded video; takes every touch until the video has closed.

#include "game/views/ui_view.h"

class VideoLoadingView : public UIView {
public:
    static constexpr const char* kName = "video_loading";
    static VideoLoadingView* create() { return BaseView::make<VideoLoadingView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override { return true; }

protected:
    friend class BaseView;
    VideoLoadingView() = default;
};
