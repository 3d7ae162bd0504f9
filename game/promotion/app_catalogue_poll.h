#pragma once
// The panels' wait for the catalogues: every tenth of a second, re-ask for each catalogue still
// missing (never twice at once), until all four are there; then fill the panel once.

#include <functional>

#include "engine/core/node.h"

// Tags of the poll action on each panel.
inline constexpr int kAppPollTagWall = 1200;
inline constexpr int kAppPollTagExit = 1201;
inline constexpr int kAppPollTagYouMayLike = 1202;

// One round: true (and the catalogue flag of the run set) when all four catalogues are there.
bool getHttpRound();
// Starts the poll on panel; fill runs once, in the round that finds every catalogue.
void startAppCataloguePoll(engine::Node* panel, int tag, std::function<void()> fill);
