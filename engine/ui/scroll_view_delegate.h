#pragma once

namespace engine {

class ScrollView;

// Told when a scroll view's offset changed, by a drag, its inertia or code.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void didScroll(ScrollView& view) {}
};

}  // namespace engine
