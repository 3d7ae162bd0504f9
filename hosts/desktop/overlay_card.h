#pragma once
// One simulated advert or the splash on the host overlay: a full-window card over the game's sky
// with, for an advert, a title, a line and a countdown and, once it may be closed, a close button.
// While a card is up it covers the whole game, which the desktop host pauses as a phone pauses an
// app that an advert covers. Its words are in the player's language.

#include <functional>

#include "engine/core/object.h"
#include "engine/input/touch.h"
#include "engine/media/text.h"

class OverlayCard {
public:
    enum class Kind { None, Interstitial, Video, Splash };

    // Called when a card closes by itself or by its close button (not when it is replaced).
    explicit OverlayCard(std::function<void(Kind)> closed) : closed_(std::move(closed)) {}

    void open(Kind kind);
    void frame(float dt);
    void close(bool notify);
    bool showing() const { return kind_ != Kind::None; }
    void reset();

    static constexpr float kCloseAfter = 5.0f;  // an advert's close button appears after this
    static constexpr float kSplashSeconds = 1.5f;

private:
    void showCloseButton();

    std::function<void(Kind)> closed_;
    Kind kind_ = Kind::None;
    float elapsed_ = 0;
    int shownCount_ = -1;  // the whole seconds the countdown says, so it is set once a second
    engine::Ref<engine::Node> backdrop_, card_, closeButton_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::TouchListener> closeListener_;
};
