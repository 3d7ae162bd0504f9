/*
 * Swaps one node's texture between normal, pressed and disabled pictures, and runs a callback on
 * activate(). The flag held_ ties press() to lift(): a lift without a press before it changes
 * nothing.
 */
#include "engine/ui/menu_item_image.h"

#include "engine/io/files.h"
#include "engine/media/texture.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     const std::string& disabled, Callback callback) {
    Texture* texture = Texture::fromFile(normal);
    if (!texture) return nullptr;
    auto* item = makeNode<MenuItemImage>();
    item->normalPicture_ = normal;
    // An empty pressed or disabled path falls back to the normal picture, so show() has a path for
    // each state.
    item->pressedPicture_ = pressed.empty() ? normal : pressed;
    item->disabledPicture_ = disabled.empty() ? normal : disabled;
    item->callback_ = std::move(callback);
    item->setTexture(texture);
    return item;
}

void MenuItemImage::show(const std::string& picture) {
    // The content size stays the normal picture's, so a larger pressed picture does not move
    // the button's anchor.
    Size size = contentSize();
    if (Texture* texture = Texture::fromFile(picture)) {
        setTexture(texture);
        setContentSize(size);
    }
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling during a press drops the hold, so the later lift() returns early and the disabled
    // picture stays.
    held_ = false;
    show(enabled ? normalPicture_ : disabledPicture_);
}

void MenuItemImage::press() {
    if (!enabled_) return;
    held_ = true;
    show(pressedPicture_);
}

void MenuItemImage::lift() {
    if (!held_) return;
    held_ = false;
    show(enabled_ ? normalPicture_ : disabledPicture_);
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    Ref<MenuItemImage> keep(this);  // the call-back may remove this item
    // Calling a local copy keeps the function alive whatever happens to callback_ during the call.
    Callback callback = callback_;
    callback(this);
}

bool MenuItemImage::hits(Vec2 windowPoint) const {
    Vec2 local = toLocal(windowPoint);
    Size size = contentSize();
    // Edges count as inside: on a 100 by 40 item, (100, 40) hits and (101, 40) misses.
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

}  // namespace engine
