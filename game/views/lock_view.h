#pragma once
// The lock badge on a locked list icon or tool.

#include "game/views/base_view.h"

class LockView : public BaseView {
public:
    static LockView* create() { return BaseView::make<LockView>(); }
    void addLockPng();

protected:
    friend class BaseView;
    LockView() = default;
};
