#pragma once
// Turns the text of a layout file into a checked LayoutDescription.
//
// Every bad part costs one log line naming the file and the place ("root.children[2].position"),
// and is left out; the result is none only when the file is not JSON, is too deep, or its root node
// is unusable.

#include <memory>
#include <string>

#include "engine/layout/layout_description.h"

namespace engine {

// Nodes nested deeper than this are left out: deeper trees are a mistake in an editor, and the
// loader's recursion stays shallow.
constexpr int kMaxLayoutNodeDepth = 64;
// JSON deeper than this is refused outright, before any of it is looked at.
constexpr unsigned kMaxLayoutJsonDepth = 2 * kMaxLayoutNodeDepth + 16;
// Layout files are a few kilobytes; anything near this is not one.
constexpr size_t kMaxLayoutFileBytes = 8u << 20;

std::shared_ptr<const LayoutDescription> parseLayout(const std::string& text, const std::string& source);

}  // namespace engine
