#pragma once
// What the JVM test sees of the game: its state after the host's callbacks, and the game-side
// operations whose results depend on the host's replies.

#include <string>

namespace probe {

// Before the first call: the game's singletons, a running scene, this thread as the main thread.
void startGame();
// Before the VM exits: the game goes while the engine it runs on is still whole.
void stopGame();
// One frame of the game's loop: what other threads handed over runs now.
void runFrame();
// The flags the callbacks set, as "name=value" words.
std::string gameState();
// Runs one of the game's host operations and returns what it produced, as text.
std::string gameOperation(const std::string& name);

}  // namespace probe
