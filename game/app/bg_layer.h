#pragma once
// The bottom layer: holds nothing of its own; carries the back key.

#include "engine/core/node.h"
#include "engine/input/touch.h"

class BgLayer : public engine::Layer {
public:
    static BgLayer* getInstance();
    void onEnter() override;
    void onExit() override;
    void onBackReleased();

private:
    template <class T> friend class LayerInstance;
    BgLayer() = default;
    engine::Ref<engine::KeyListener> keys_;
};
