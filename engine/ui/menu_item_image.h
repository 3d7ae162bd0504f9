#pragma once
// A button of a Menu: a normal, a pressed and a disabled picture, and a call-back with the item as
// sender. The content size is the normal picture's; anchor (0.5, 0.5).

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/media/sprite.h"

namespace engine {

class MenuItemImage : public Sprite {
public:
    using Callback = std::function<void(MenuItemImage* sender)>;
    // Pictures that cannot be read fall back to the normal one; none when that one cannot.
    static MenuItemImage* create(const std::string& normal, const std::string& pressed,
                                 const std::string& disabled, Callback callback);
    MenuItemImage() = default;  // create() is the way in

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    bool pressed() const { return held_; }

    // The menu's part: press shows the pressed picture, lift the normal one; activate calls
    // back (a call-back may remove the item or its menu).
    void press();
    void lift();
    void activate();
    // The point, in window units, lies in the item's content rectangle, in its own space.
    bool hits(Vec2 windowPoint) const;

    std::string pictureName() const override { return normalPicture_; }

private:
    void show(const std::string& picture);

    std::string normalPicture_, pressedPicture_, disabledPicture_;
    Callback callback_;
    bool enabled_ = true, held_ = false;
};

}  // namespace engine
