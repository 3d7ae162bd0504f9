#pragma once
// The layer of pop-up panels; itself a view, so that panels open and close through its pop-up
// stack. Also the slot for panels that hide the banner while they are open.

#include "game/views/base_view.h"

class UiLayer : public BaseView {
public:
    static UiLayer* getInstance();

    void addHideBannerUI(engine::Node* node);
    // Takes node away (none: only the banner) and shows the banner again if it was shown.
    void removeHideBannerUI(engine::Node* node);

protected:
    void onRun() override;

private:
    template <class T> friend class LayerInstance;
    UiLayer() = default;
    bool bannerWasShown_ = false;
};
