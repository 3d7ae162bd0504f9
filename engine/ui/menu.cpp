/*
 * Turns one finger's touch into a press on a child item. The listener exists between onEnter() and
 * onExit() and forwards to four handlers: began() picks the item through itemAt(), moved() presses
 * or lifts it as the finger crosses its edge, and ended() or cancelled() lets it go. They share
 * selected_, a weak reference that is set only while a touch holds an item.
 */
#include "engine/ui/menu.h"

#include "engine/input/touch.h"
#include "engine/ui/menu_item_image.h"

namespace engine {

namespace {

bool shownWithAncestors(const Node* node) {
    for (; node; node = node->parent()) {
        if (!node->visible()) return false;
    }
    return true;
}

}  // namespace

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
    auto* menu = makeNode<Menu>();
    for (MenuItemImage* item : items) menu->addItem(item);
    return menu;
}

void Menu::addItem(MenuItemImage* item) {
    if (item) addChild(item);
}

void Menu::onEnter() {
    Node::onEnter();
    if (listener_) return;
    listener_ = TouchListener::create();
    listener_->swallows = true;
    // The listener lives no longer than the menu: the menu removes it when it leaves the scene.
    listener_->onBegan = [this](const Touch& t) { return began(t); };
    listener_->onMoved = [this](const Touch& t) { moved(t); };
    listener_->onEnded = [this](const Touch& t) { ended(t); };
    listener_->onCancelled = [this](const Touch&) { cancelled(); };
    InputDispatcher::instance().add(listener_.get(), this);
}

void Menu::onExit() {
    if (listener_) InputDispatcher::instance().remove(listener_.get());
    listener_.reset();
    // Leaving in the middle of a press lifts the item, so it does not keep its pressed picture.
    cancelled();
    Node::onExit();
}

MenuItemImage* Menu::itemAt(Vec2 windowPoint) const {
    if (!enabled_ || !shownWithAncestors(this)) return nullptr;
    const auto& items = children();
    // Children are walked from last to first, so of two overlapping items the later child wins;
    // children of other types are skipped.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->visible() && item->enabled() && item->hits(windowPoint)) return item;
    }
    return nullptr;
}

bool Menu::began(const Touch& touch) {
    if (selected_) return false;  // one finger at a time presses a menu
    MenuItemImage* item = itemAt(touch.location);
    if (!item) return false;
    selected_ = item;
    item->press();
    return true;
}

void Menu::moved(const Touch& touch) {
    MenuItemImage* item = selected_.get();
    if (!item) return;
    if (item->hits(touch.location) && shownWithAncestors(item)) item->press();
    else item->lift();
}

void Menu::ended(const Touch& touch) {
    // The strong reference keeps the item alive through lift() and activate(). The selection is
    // cleared first, so a callback that takes the menu out of the scene finds nothing left to
    // cancel.
    Ref<MenuItemImage> item = selected_.lock();
    selected_.reset();
    if (!item) return;
    bool inside = item->hits(touch.location) && shownWithAncestors(item.get()) && item->enabled();
    item->lift();
    if (inside) item->activate();
}

void Menu::cancelled() {
    if (MenuItemImage* item = selected_.get()) item->lift();
    selected_.reset();
}

}  // namespace engine
