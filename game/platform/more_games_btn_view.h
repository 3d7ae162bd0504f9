#pragma once
// The more-games button of the button bar: the home screen's button, smaller.

#include "game/platform/more_games_view.h"

class MoreGamesBtnView : public MoreGamesView {
public:
    static MoreGamesBtnView* create() { return BaseView::make<MoreGamesBtnView>(); }
    void onRun() override;
    void changeLanguage();

protected:
    friend class BaseView;
    MoreGamesBtnView() = default;
};
