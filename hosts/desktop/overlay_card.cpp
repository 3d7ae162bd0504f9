#include "hosts/desktop/overlay_card.h"

#include <cstdio>
#include <string>

#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "engine/render/overlay.h"

using namespace engine;

void OverlayCard::open(Kind kind) {
    close(false);
    kind_ = kind;
    elapsed_ = 0;
    Node* root = Overlay::instance().root();
    Size win = Director::instance().windowSize();
    card_ = Sprite::create("hei.png");
    if (!card_) card_ = Node::create();
    card_->setAnchor({0.5f, 0.5f});
    card_->setPosition(win.width * 0.5f, win.height * 0.5f);
    Size pic = card_->contentSize();
    if (pic.width > 0) card_->setScale(win.width / pic.width, win.height / pic.height);
    root->addChild(card_.get());
    const char* title = kind == Kind::Splash ? "Spotlight" : kind == Kind::Video ? "Rewarded video" : "Advert";
    title_ = Text::create(title, 48);
    title_->setPosition(win.width * 0.5f, win.height * 0.6f);
    root->addChild(title_.get());
    countdown_ = Text::create("", 32);
    countdown_->setPosition(win.width * 0.5f, win.height * 0.45f);
    root->addChild(countdown_.get());
    if (!closeListener_) {
        closeListener_ = TouchListener::create();
        closeListener_->swallows = true;
        closeListener_->onBegan = [this](const Touch& t) {
            return closeButton_ && closeButton_->worldBox().contains(t.location);
        };
        closeListener_->onEnded = [this](const Touch&) { close(true); };
        InputDispatcher::instance().add(closeListener_.get(), Overlay::kTouchPriority - 1);
    }
    std::printf("desktop host: %s shown\n", title);
    std::fflush(stdout);
}

void OverlayCard::frame(float dt) {
    if (kind_ == Kind::None) return;
    elapsed_ += dt;
    if (kind_ == Kind::Splash) {
        if (elapsed_ >= kSplashSeconds) close(true);
        return;
    }
    float left = kCloseAfter - elapsed_;
    if (left > 0) {
        countdown_->setText("closes in " + std::to_string(int(left) + 1));
    } else if (!closeButton_) {
        countdown_->setText("");
        Size win = Director::instance().windowSize();
        closeButton_ = Text::create("[ Close ]", 40);
        closeButton_->setPosition(win.width * 0.5f, win.height * 0.3f);
        Overlay::instance().root()->addChild(closeButton_.get());
    }
}

void OverlayCard::close(bool notify) {
    Kind was = kind_;
    kind_ = Kind::None;
    for (Ref<Node>* n : {&card_, &title_, &closeButton_}) {
        if (*n) (*n)->removeFromParent();
        n->reset();
    }
    if (countdown_) countdown_->removeFromParent();
    countdown_.reset();
    if (notify && was != Kind::None && closed_) closed_(was);
}

void OverlayCard::reset() {
    close(false);
    if (closeListener_) InputDispatcher::instance().remove(closeListener_.get());
    closeListener_.reset();
}
