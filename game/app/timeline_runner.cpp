#include "game/app/timeline_runner.h"

#include "engine/layout/timeline.h"

using namespace engine;

Action* layoutTimeline(std::string_view path, bool loop, int tag) {
    Timeline* timeline = loadTimeline(path);  // the loader has logged why when there is none
    if (!timeline) return nullptr;
    timeline->setTag(tag);
    timeline->playFromStart(loop);
    return timeline;
}

void runLayoutTimeline(Node* node, std::string_view path, bool loop, int tag) {
    if (!node) return;
    Timeline* timeline = loadTimeline(path);
    if (!timeline) return;
    timeline->setTag(tag);
    node->run(timeline);
    timeline->playFromStart(loop);
    timeline->showNow(node);  // frame 0 is what the first drawing shows, not the untimed layout
}
