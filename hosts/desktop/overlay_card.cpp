/*
 * Puts an advert or the splash over the whole window, times it and reports its end. open() builds
 * the nodes and restarts the clock; frame() adds up the time, closes a splash when its time is
 * over, and for an advert rewrites the countdown until the close button replaces it. Each ending
 * goes through close(), which takes the nodes down and, when asked, passes the kind that ended to
 * the callback. The touch listener is made by the first open() and kept until reset().
 */
#include "hosts/desktop/overlay_card.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "engine/render/overlay.h"
#include "game/views/words.h"
#include "hosts/desktop/card_look.h"
#include "hosts/desktop/host_words.h"

using namespace engine;

namespace {

using card_look::kDeepPink;
using card_look::kPlum;
constexpr Color3 kWhite{0xff, 0xff, 0xff};
// Where the card's parts sit, in design units from its middle (y up). The close button takes the
// countdown's place when it comes, low on the card where a thumb finds it.
constexpr float kTitleY = -60, kLineY = -125, kCountdownY = -250;
constexpr float kTitleOnSplashY = 40;
constexpr float kTaglineHeight = 0.26f;  // the ribbon's middle, up from the title picture's foot
constexpr float kSplashTitleScale = 0.55f;  // the title picture is drawn for a wide screen

const char* logName(OverlayCard::Kind kind) {
    switch (kind) {
    case OverlayCard::Kind::Interstitial: return "advert";
    case OverlayCard::Kind::Video: return "rewarded video";
    case OverlayCard::Kind::Splash: return "splash";
    case OverlayCard::Kind::None: break;
    }
    return "card";
}

}  // namespace

void OverlayCard::open(Kind kind) {
    // Comes before the check for None, so opening None just takes down what is shown.
    close(false);
    if (kind == Kind::None) return;
    kind_ = kind;
    elapsed_ = 0;
    // The countdown never says -1, so the first frame of an advert always sets its text.
    shownCount_ = -1;
    Node* root = Overlay::instance().root();
    Size win = Director::instance().windowSize();

    // The sky covers the whole window: nothing of the paused game shows through.
    backdrop_ = Sprite::create("desktop/backdrop.png");
    if (!backdrop_) backdrop_ = Sprite::create("hei.png");
    // An empty node as the last resort keeps backdrop_ usable below; the size test then guards the
    // scaling against dividing by zero.
    if (!backdrop_) backdrop_ = Node::create();
    backdrop_->setAnchor({0.5f, 0.5f});
    backdrop_->setPosition(win.width * 0.5f, win.height * 0.5f);
    // Width and height are scaled apart to fill the window, stretching the picture if need be:
    // 1000 by 500 in a window of 1500 by 1000 gets 1.5 and 2.
    if (Size pic = backdrop_->contentSize(); pic.width > 0 && pic.height > 0)
        backdrop_->setScale(win.width / pic.width, win.height / pic.height);
    root->addChild(backdrop_.get());

    card_ = Node::create();
    card_->setPosition(win.width * 0.5f, win.height * 0.5f);
    card_->setScale(card_look::designScale());
    root->addChild(card_.get());
    if (kind == Kind::Splash) {
        if (Sprite* title = Sprite::create("kaichang/title.png")) {
            title->setPosition(0, kTitleOnSplashY);
            title->setScale(kSplashTitleScale);
            card_->addChild(title);
            // The tagline on the title's ribbon, as the home screen writes it.
            const Size size = title->contentSize();
            // As a child of the title the words shrink with it: size 52 at scale 0.55 comes to
            // about 29 on the card.
            addWords(title, "title_tagline", {size.width / 2, size.height * kTaglineHeight},
                     WordsLook{.fontSize = 52, .box = {size.width * 0.56f, size.height * 0.16f}, .color = kWhite, .candy = true});
        }
    } else {
        const bool video = kind == Kind::Video;
        if (Sprite* face = Sprite::create(video ? "desktop/video.png" : "desktop/advert.png")) card_->addChild(face);
        card_look::addText(card_.get(), hostWords(video ? "desktop_video" : "desktop_advert"), 44, kDeepPink, {0, kTitleY}, {480, 64});
        card_look::addText(card_.get(), hostWords("desktop_advert_line"), 26, kPlum, {0, kLineY}, {470, 70});
        // Left empty here; frame() writes the first count.
        countdown_ = Text::create("", 30);
        if (countdown_) {
            countdown_->setColor(kPlum);
            countdown_->setPosition(0, kCountdownY);
            card_->addChild(countdown_.get());
        }
    }
    // One listener serves card after card. Until closeButton_ exists it claims no touch, so an
    // advert cannot be closed early and a splash not at all by touch.
    if (!closeListener_) {
        closeListener_ = TouchListener::create();
        closeListener_->swallows = true;
        closeListener_->onBegan = [this](const Touch& t) {
            return closeButton_ && closeButton_->worldBox().contains(t.location);
        };
        // Only the press has to be on the button; lifting the finger anywhere closes the card.
        closeListener_->onEnded = [this](const Touch&) { close(true); };
        InputDispatcher::instance().add(closeListener_.get(), Overlay::kTouchPriority - 1);
    }
    std::printf("desktop host: %s shown\n", logName(kind));
    std::fflush(stdout);
}

void OverlayCard::frame(float dt) {
    if (kind_ == Kind::None) return;
    elapsed_ += dt;
    if (kind_ == Kind::Splash) {
        if (elapsed_ >= kSplashSeconds) close(true);
        return;
    }
    const float left = kCloseAfter - elapsed_;
    if (left > 0) {
        // Counts the second that has begun: 4.3 left reads 5 and 0.2 left reads 1. As left is
        // above 0 here, it never reads 0.
        const int count = int(left) + 1;
        if (count != shownCount_ && countdown_) countdown_->setText(hostWords("desktop_closes_in", {{"n", std::to_string(count)}}));
        shownCount_ = count;
    } else if (!closeButton_) {
        showCloseButton();
    }
}

void OverlayCard::showCloseButton() {
    if (countdown_) countdown_->setVisible(false);
    Ref<Sprite> button = Sprite::create("desktop/button.png");
    if (button) {
        button->setPosition(0, kCountdownY);
        Size size = button->contentSize();
        Text* word = Text::create(hostWords("desktop_close"), 32);
        if (word) {
            word->setColor(kPlum);
            // The box is smaller than the picture, 40 in width and 20 in height, to keep the word
            // off its edges.
            word->setBox({size.width - 40, size.height - 20});
            word->setPosition(size.width / 2, size.height / 2 + 4);
            button->addChild(word);
        }
        closeButton_ = button;
    } else {
        // Without its picture the word alone is the button.
        Ref<Text> word = Text::create(hostWords("desktop_close"), 40);
        if (word) word->setPosition(0, kCountdownY);
        closeButton_ = word;
    }
    if (closeButton_) card_->addChild(closeButton_.get());
}

// Clears the card before the callback runs, so the callback finds nothing showing and can open the
// next card without this call taking it down. The kind is kept in was because kind_ is already
// None by then; a second close reports nothing.
void OverlayCard::close(bool notify) {
    Kind was = kind_;
    kind_ = Kind::None;
    for (Ref<Node>* n : {&backdrop_, &card_, &closeButton_}) {
        if (*n) (*n)->removeFromParent();
        n->reset();
    }
    // The text itself went with card_, its parent; this drops the last reference held here.
    countdown_.reset();
    if (notify && was != Kind::None && closed_) closed_(was);
}

// Ends the card without telling the callback, and takes the listener out of the dispatcher before
// letting go of it. A later open() makes a new one.
void OverlayCard::reset() {
    close(false);
    if (closeListener_) InputDispatcher::instance().remove(closeListener_.get());
    closeListener_.reset();
}
