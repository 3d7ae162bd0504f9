#pragma once
// Builds the one scene the whole game runs in: search paths, saved progress, the six layers, the
// banner placeholders, then the consent gate.

class GameMain {
public:
    void onRun();
};
