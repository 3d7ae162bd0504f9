#pragma once
// The animated more-games button: the publisher's app icons cycle behind it and a sparkle runs
// round its edge. A tap opens the wall of the publisher's apps.

#include "game/views/base_view.h"

class MoreGamesView : public BaseView {
public:
    static constexpr int kIconCount = 7;
    static constexpr float kIconSeconds = 0.75f;
    static MoreGamesView* create() { return BaseView::make<MoreGamesView>(); }
    void onRun() override;
    void addAction();
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // Shared by every more-games button on screen, so their icons advance together.
    static int getIconNumber();
    static void resetIconNumber();

protected:
    friend class BaseView;
    MoreGamesView() = default;
};
