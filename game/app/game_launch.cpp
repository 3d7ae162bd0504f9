// Temporary start-up until the shell's lands: an empty running scene, so the runner has a tree.

#include "game/app/game_launch.h"

#include "engine/core/director.h"

void launchGame() { engine::Director::instance().runScene(engine::Scene::create()); }
