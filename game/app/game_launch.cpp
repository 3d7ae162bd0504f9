#include "game/app/game_launch.h"

#include "engine/core/director.h"
#include "game/app/game_main.h"
#include "game/state/relaunch.h"

void launchGame() {
    // A launch starts from a fresh process's state: the host may start the game again in the same
    // process (and the tests and the script runner do), after the engine has dropped the old scene.
    resetForRelaunch();
    engine::Director::instance().setFrameInterval(1.0f / 60.0f);
    GameMain().onRun();
}
