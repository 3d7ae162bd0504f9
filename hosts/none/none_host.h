#pragma once
// No host layer at all: every lookup fails, so the game takes its fallbacks (a banner height of
// 15, the language it has, no advertising).

class Host;

Host* noneHost();
void installNoneHost();
