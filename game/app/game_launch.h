#pragma once
// The game's start-up, after the engine is ready: the window size, the file loader's root, the
// store and the host are set by whoever runs the game (the window, the script runner, a test).

void launchGame();
