#pragma once
// What a phone's own screens would show on a press the game hands to the host, drawn on the host
// overlay in the pack's style: a short notice ("Saved to ..."), the rating dialog, and the address
// of a page that could not be opened. One at a time; a new one replaces the one shown.
//
// A notice lets the game go on under it and goes after a few seconds or at the next touch (which
// still reaches the game). A dialog holds the game's touches until it is answered or tapped
// outside.

#include <string>

#include "engine/core/object.h"
#include "engine/input/touch.h"

namespace engine {
class Node;
}

class NoticeBoard {
public:
    // Names of the shown node on the overlay's root, for tests and dumps.
    static constexpr char kNotice[] = "desktop_notice";
    static constexpr char kRating[] = "desktop_rating";
    static constexpr char kAddress[] = "desktop_address";
    static constexpr float kNoticeSeconds = 3.0f;
    static constexpr float kThanksSeconds = 1.5f;  // the rating's thanks, before it goes

    void notice(const std::string& line, const std::string& detail = {});
    void rating();
    void address(const std::string& title, const std::string& address);

    void frame(float dt);
    engine::Node* shown() const { return shown_.get(); }
    void close();
    void reset();

private:
    engine::Node* open(const char* name, const char* picture, bool passesTouches);
    void listen();
    bool onBegan(const engine::Touch& touch);
    void onEnded(const engine::Touch& touch);
    void rate(int stars);

    engine::Ref<engine::Node> shown_;
    engine::Ref<engine::TouchListener> listener_;
    float left_ = 0;        // seconds until the shown thing goes by itself; 0: it stays
    bool modal_ = false;
    int pressed_ = -1;      // the dialog's part pressed down: a star 1-5, 0 the button, -1 none
};
