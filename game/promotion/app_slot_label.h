#pragma once
// The app's name under its icon.

#include <string>

#include "engine/core/node.h"

void setNodeText(engine::Node* label, const std::string& text);

// Neighbours' names in one size: the shown slots among the children of slots that stand in one
// row (at the same height) give their names the smallest size any of them had to shrink to.
void evenRowLabels(engine::Node* slots);
