#pragma once
// Shared juice: pops, squashes, the sparkle that greets a new item, the camera flash.

#include "engine/core/node.h"

class EffectManager {
public:
    static EffectManager* getInstance();

    void playBySmallToBig(engine::Node* node);
    void playToFlatToInit(engine::Node* node, float sx, float sy);
    void addDressUpPar(engine::Node* node);
    void addPrintScreen();

private:
    EffectManager() = default;
};
