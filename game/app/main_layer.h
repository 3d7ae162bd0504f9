#pragma once
// The layer of the current screen view.

#include "engine/core/node.h"
#include "game/views/base_view.h"

class MainLayer : public engine::Layer {
public:
    static MainLayer* getInstance();

    void addUINode(BaseView* node);
    // The screen most recently added; none once it is gone.
    virtual BaseView* getUINode() const { return uiNode_.get(); }
    virtual void setUINode(BaseView* node) { uiNode_ = node; }

private:
    template <class T> friend class LayerInstance;
    MainLayer() = default;
    engine::WeakRef<BaseView> uiNode_;
};
