#pragma once
// The host for playing on a PC: it stands in for the phone's advertising, splash, language and
// pages. Adverts and the splash are drawn on the engine's overlay above the whole game and take
// every touch while they are up; while one is up the game is paused as a phone pauses an app that
// goes to the background (the frame loop stopped, the sound held). What a phone shows on its own
// on a press (the rating prompt, a page or an app's link, the photo kept or sent) is answered on
// the overlay too: a notice or a small dialog, and pages open in the browser when one can be
// started.
//
// The play window calls installDesktopHost() before launchGame(), desktopHostFrame() once a frame
// after the director's tick (also while the game is paused: the card still counts down and draws),
// and desktopHostWindowVisible() when the window is minimised and restored.

class Host;
namespace engine {
class Node;
}

void installDesktopHost();
void desktopHostFrame(float dt);
void desktopHostWindowVisible(bool visible);
// The game is held: the window is minimised or a card covers it. Keys do not reach it then.
bool desktopHostPausesGame();
Host* desktopHost();

// The program that opens pages (default xdg-open); tests name one that exists or does not.
void desktopHostSetOpener(const char* program);
// The notice or dialog shown on the overlay (named as NoticeBoard names them); none when nothing.
engine::Node* desktopHostNotice();

// The language number of a locale name such as "fr_FR.UTF-8" (English for none of the twelve).
int desktopLanguageOf(const char* locale);
