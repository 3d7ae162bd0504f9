#pragma once
// The host for playing on a PC: it stands in for the phone's advertising, splash, language and
// pages. Adverts and the splash are drawn on the engine's overlay above the whole game and take
// every touch while they are up; pages and links are printed, and http(s) links open in a browser.
//
// The play window calls installDesktopHost() before launchGame() and desktopHostFrame() once a
// frame after the director's tick.

class Host;

void installDesktopHost();
void desktopHostFrame(float dt);
Host* desktopHost();

// The language number of a locale name such as "fr_FR.UTF-8" (English for none of the twelve).
int desktopLanguageOf(const char* locale);
