#pragma once
// The layer above the screens and panels: particles, the star emitter, the dragged copy, guide
// hands and the loading curtain.

#include <string>

#include "engine/core/node.h"
#include "engine/input/touch.h"

class EffectLayer : public engine::Layer {
public:
    static EffectLayer* getInstance();

    void onEnter() override;
    void onExit() override;

    void addParticle(const std::string& file, engine::Vec2 worldPosition);
    void addParticle(const std::string& file, const engine::Node* node);
    void addScreenStar();

private:
    template <class T> friend class LayerInstance;
    EffectLayer() = default;
    void addOneStar(engine::Node* carrier);
    engine::Ref<engine::TouchListener> listener_;
};

// A particle system from its file at a world position, scaled to the screen, on parent.
void addScaledParticle(engine::Node* parent, const std::string& file, engine::Vec2 worldPosition);
// The world position of a node: its position through its parent.
engine::Vec2 worldPositionOf(const engine::Node* node);
