#include "game/app/timeline_runner.h"

// The engine's timelines are not in yet: until they are, a layout shows its first frame.
engine::Action* layoutTimeline(std::string_view path, bool loop, int tag) { return nullptr; }

void runLayoutTimeline(engine::Node* node, std::string_view path, bool loop, int tag) {
    engine::Action* timeline = layoutTimeline(path, loop, tag);
    if (node && timeline) node->run(timeline);
}
