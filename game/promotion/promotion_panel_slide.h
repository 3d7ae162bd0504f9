#pragma once
// The promotion panels come in from the left edge and leave by the right one.

#include <functional>

class BaseView;

inline constexpr float kPanelSlideSeconds = 0.5f;

void slidePanelIn(BaseView* panel);
// Marks the panel closing (it takes no more touches), slides it out, calls done, removes it.
// A second call while it leaves does nothing.
void slidePanelOut(BaseView* panel, std::function<void()> done);
