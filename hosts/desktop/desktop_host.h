#pragma once
// The host for playing on a PC: it stands in for the phone's advertising, splash, language and
// pages. Adverts and the splash are drawn on the engine's overlay above the whole game and take
// every touch while they are up; while one is up the game is paused as a phone pauses an app that
// goes to the background (the frame loop stopped, the sound held). Pages and links are printed,
// and http(s) links open in a browser.
//
// The play window calls installDesktopHost() before launchGame(), desktopHostFrame() once a frame
// after the director's tick (also while the game is paused: the card still counts down and draws),
// and desktopHostWindowVisible() when the window is minimised and restored.

class Host;

void installDesktopHost();
void desktopHostFrame(float dt);
void desktopHostWindowVisible(bool visible);
// The game is held: the window is minimised or a card covers it. Keys do not reach it then.
bool desktopHostPausesGame();
Host* desktopHost();

// The language number of a locale name such as "fr_FR.UTF-8" (English for none of the twelve).
int desktopLanguageOf(const char* locale);
