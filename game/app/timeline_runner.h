#pragma once
// The layout file's timeline as an action on the node built from it.

#include <string_view>

#include "engine/actions/action.h"
#include "engine/core/node.h"

// The whole timeline from frame 0, tagged; none (logged) when the file cannot be loaded. A file
// without a timeline gives an empty one, so a view that plays it later finds it by its tag.
engine::Action* layoutTimeline(std::string_view path, bool loop, int tag);
void runLayoutTimeline(engine::Node* node, std::string_view path, bool loop, int tag);
