#pragma once
// The layer of the current screen view.

#include "engine/core/node.h"

class MainLayer : public engine::Layer {
public:
    static MainLayer* getInstance();
    static void resetInstance();

    void addUINode(engine::Node* node);
    // The screen most recently added; none once it is gone.
    virtual engine::Node* getUINode() const { return uiNode_.get(); }
    virtual void setUINode(engine::Node* node) { uiNode_ = node; }

private:
    template <class T> friend class LayerInstance;
    MainLayer() = default;
    engine::WeakRef<engine::Node> uiNode_;
};
