#pragma once
// The app's name under its icon.

#include <string>

#include "engine/core/node.h"

void setNodeText(engine::Node* label, const std::string& text);
