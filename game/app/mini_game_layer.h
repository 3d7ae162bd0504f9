#pragma once
// The slot for a full-screen mini-game that hides everything else while it runs.

#include <string>

#include "engine/core/node.h"

class MiniGameLayer : public engine::Layer {
public:
    static MiniGameLayer* getInstance();

    void addMiniGame(engine::Node* node);
    void removeMiniGame(engine::Node* node);
    void addParticle(const std::string& file, engine::Vec2 worldPosition);
    void addParticle(const std::string& file, const engine::Node* node);

private:
    template <class T> friend class LayerInstance;
    MiniGameLayer() = default;
    void setOtherLayersVisible(bool visible);
    bool bannerWasShown_ = false;
};
