#pragma once
// A group of image buttons with one touch listener at the menu's drawing-order priority.
//
// A touch is claimed (and swallowed) only when it begins on an item that is enabled and visible
// with every ancestor, tested in the item's own space, so buttons that swing and rotate are hit
// where they are drawn; the topmost item wins. The item calls back when the finger lifts inside
// it; a finger that slides off and lifts elsewhere calls nothing.

#include <initializer_list>

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {

class MenuItemImage;
class TouchListener;
struct Touch;

class Menu : public Node {
public:
    static Menu* create(std::initializer_list<MenuItemImage*> items = {});  // none items are skipped
    Menu() = default;  // create() is the way in

    void addItem(MenuItemImage* item);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    void onEnter() override;
    void onExit() override;

    // The topmost item that a touch at this window point would press; none if none.
    MenuItemImage* itemAt(Vec2 windowPoint) const;

private:
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void cancelled();

    Ref<TouchListener> listener_;
    WeakRef<MenuItemImage> selected_;
    bool enabled_ = true;
};

}  // namespace engine
