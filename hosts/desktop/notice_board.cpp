/*
 * Shows one notice or dialog at a time on the overlay and answers the touches on it. notice(),
 * rating() and address() fill the node that open() puts up in place of the one before; frame()
 * then runs the timer and the touch listener handles presses. The timer, the modal flag and the
 * pressed part belong to the shown node, so open() and close() set them along with it. The
 * listener outlives the nodes and goes only with reset().
 */
#include "hosts/desktop/notice_board.h"

#include <algorithm>
#include <string>

#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "engine/media/text.h"
#include "engine/render/overlay.h"
#include "hosts/desktop/card_look.h"
#include "hosts/desktop/host_words.h"

using namespace engine;

namespace {

using card_look::addText;
using card_look::kDeepPink;
using card_look::kPlum;

constexpr int kStars = 5;
constexpr float kStarStep = 92;  // design units between the rating's stars

// Gives null when the picture cannot be made and leaves the parent as it was, so a card can still
// go up without that part.
Sprite* addPicture(Node* parent, const std::string& picture, Vec2 at, const std::string& name) {
    Sprite* sprite = Sprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    sprite->setName(name);
    parent->addChild(sprite);
    return sprite;
}

bool hits(const Node* node, Vec2 at) { return node && node->visible() && node->worldBox().contains(at); }

}  // namespace

// Replaces what is shown with a new card for the caller to fill; the pointer is good until the
// next close(). The node carries the design scale, so its children are placed in design units from
// its origin.
Node* NoticeBoard::open(const char* name, const char* picture, bool passesTouches) {
    close();
    listen();
    Size win = Director::instance().windowSize();
    shown_ = Node::create();
    shown_->setName(name);
    // A notice stands low, where a phone shows its own; a dialog in the middle.
    shown_->setPosition(win.width * 0.5f, passesTouches ? win.height * 0.22f : win.height * 0.5f);
    shown_->setScale(card_look::designScale());
    if (passesTouches) shown_->setTag(Overlay::kPassesTouches);
    addPicture(shown_.get(), picture, {0, 0}, "card");
    Overlay::instance().root()->addChild(shown_.get());
    modal_ = !passesTouches;
    pressed_ = -1;
    left_ = 0;
    return shown_.get();
}

void NoticeBoard::notice(const std::string& line, const std::string& detail) {
    Node* card = open(kNotice, "desktop/notice.png", true);
    if (detail.empty()) {
        addText(card, line, 32, kPlum, {0, 0}, {480, 90});
    } else {
        addText(card, line, 32, kPlum, {0, 22}, {480, 48});
        addText(card, detail, 22, kPlum, {0, -26}, {480, 40});
    }
    // Set after open(), which puts the timer back to 0.
    left_ = kNoticeSeconds;
}

void NoticeBoard::rating() {
    Node* card = open(kRating, "desktop/dialog.png", false);
    addText(card, hostWords("desktop_rate_title"), 38, kDeepPink, {0, 118}, {470, 56})->setName("title");
    addText(card, hostWords("desktop_rate_line"), 26, kPlum, {0, 62}, {470, 40})->setName("line");
    // Star 3 stands in the middle: with a step of 92 the five sit at -184, -92, 0, 92 and 184.
    for (int i = 1; i <= kStars; ++i)
        addPicture(card, "desktop/star_off.png", {(i - 3) * kStarStep, -20}, "star" + std::to_string(i));
    Node* button = addPicture(card, "desktop/button.png", {0, -118}, "button");
    if (button) addText(button, hostWords("desktop_not_now"), 30, kPlum, {120, 48}, {200, 60});
}

void NoticeBoard::address(const std::string& title, const std::string& where) {
    Node* card = open(kAddress, "desktop/dialog.png", false);
    addText(card, title, 36, kDeepPink, {0, 120}, {470, 54})->setName("title");
    addText(card, hostWords("desktop_no_browser"), 24, kPlum, {0, 66}, {470, 40});
    addText(card, where, 22, kPlum, {0, -6}, {470, 96})->setName("address");
    Node* button = addPicture(card, "desktop/button.png", {0, -118}, "button");
    if (button) addText(button, hostWords("ok"), 30, kPlum, {120, 48}, {200, 60});
}

// Turns the open rating dialog into its thanks: with 4 stars, the first four are lit and the fifth
// is off. The parts are found by the names rating() gave them, and a part that is missing is
// passed over. Starting the timer also makes onEnded() ignore further touches.
void NoticeBoard::rate(int stars) {
    Node* card = shown_.get();
    if (!card) return;
    for (int i = 1; i <= kStars; ++i)
        if (auto* star = dynamic_cast<Sprite*>(card->childByName("star" + std::to_string(i))))
            star->setPicture(i <= stars ? "desktop/star_on.png" : "desktop/star_off.png");
    if (auto* title = dynamic_cast<Text*>(card->childByName("title"))) title->setText(hostWords("desktop_thanks"));
    if (auto* line = dynamic_cast<Text*>(card->childByName("line")))
        line->setText(hostWords("desktop_stars", {{"n", std::to_string(stars)}}));
    if (Node* button = card->childByName("button")) button->setVisible(false);
    pressed_ = -1;
    left_ = kThanksSeconds;
}

void NoticeBoard::frame(float dt) {
    if (!shown_ || left_ <= 0) return;
    left_ -= dt;
    if (left_ <= 0) close();
}

// Can be called with nothing shown. The listener stays registered, as this also runs from inside
// its callbacks.
void NoticeBoard::close() {
    if (shown_) shown_->removeFromParent();
    shown_.reset();
    modal_ = false;
    pressed_ = -1;
    left_ = 0;
}

void NoticeBoard::reset() {
    close();
    if (listener_) InputDispatcher::instance().remove(listener_.get());
    listener_.reset();
}

// Registers one listener for all the cards to come. Its callbacks capture this, so the board must
// outlive it.
void NoticeBoard::listen() {
    if (listener_) return;
    listener_ = TouchListener::create();
    listener_->swallows = true;
    listener_->onBegan = [this](const Touch& t) { return onBegan(t); };
    listener_->onEnded = [this](const Touch& t) { onEnded(t); };
    // Before the overlay's own blocker and every listener of the game.
    InputDispatcher::instance().add(listener_.get(), Overlay::kTouchPriority - 2);
}

bool NoticeBoard::onBegan(const Touch& touch) {
    if (!shown_) return false;
    if (!modal_) {
        // A notice goes at the next touch, which is the game's.
        close();
        return false;
    }
    // The press is only remembered here; onEnded() decides what it does.
    pressed_ = -1;
    Node* card = shown_.get();
    if (card->name() == kRating && hits(card->childByName("button"), touch.location)) pressed_ = 0;
    if (card->name() == kAddress && hits(card->childByName("button"), touch.location)) pressed_ = 0;
    for (int i = 1; card->name() == kRating && i <= kStars; ++i)
        if (hits(card->childByName("star" + std::to_string(i)), touch.location)) pressed_ = i;
    return true;  // a dialog takes every touch while it is up
}

void NoticeBoard::onEnded(const Touch& touch) {
    Node* card = shown_.get();
    if (!card) return;
    if (pressed_ > 0 && left_ <= 0) {
        // A star counts only when the finger lifts on the star it pressed; after sliding off, the
        // dialog stays open without a rating.
        if (hits(card->childByName("star" + std::to_string(pressed_)), touch.location)) rate(pressed_);
        return;
    }
    if (left_ > 0) return;  // thanking: it goes by itself
    // The button, or a tap beside the card, closes the dialog; a tap on the card keeps it.
    Node* face = card->childByName("card");
    // A press on the button closes wherever the finger lifts. For a press that hit no part, the
    // place of lifting decides; without a card picture, that closes anywhere.
    if (pressed_ == 0 || !hits(face, touch.location)) close();
}
