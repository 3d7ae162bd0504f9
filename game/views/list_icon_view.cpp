#include "game/views/list_icon_view.h"

#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "game/rewards/achievement_manager.h"
#include "game/state/lock_manager.h"
#include "game/views/list_view.h"

using namespace engine;

namespace {
// The pictures an icon may be made of; a chosen icon greys them all.
constexpr const char* kTintedChildren[] = {"icon_bg", "icon", "icon1", "icon2"};
constexpr Color3 kUnselectedColor{255, 255, 255};
}  // namespace

void ListIconView::setListView(ListView* list) { listView_ = list; }

ListView* ListIconView::getListView() const { return static_cast<ListView*>(listView_.get()); }

void ListIconView::addFile(const std::string& file, float scale) {
    setFileName(file);
    Sprite* picture = Sprite::create(file);
    if (!picture) {
        logf("list icon %s %d: no picture %s", iconName_.c_str(), iconNum_, file.c_str());
        return;
    }
    // An icon built around a frame of its own keeps the frame's size; a bare icon takes the
    // picture's, with room around it for the squash of a tap.
    const bool bare = !childByName("icon") && !childByName("icon_bg");
    addChild(picture);
    if (bare) {
        setAnchor({0.5f, 0.5f});
        picture->setName("icon");
        const Size size = picture->contentSize();
        setContentSize({size.width * kPictureMargin * scale, size.height * kPictureMargin * scale});
    }
    picture->setScale(scale);
    const Size box = contentSize();
    picture->setPosition(box.width * 0.5f, box.height * 0.5f);
    LockManager::getInstance()->addIconLock(this);
    AchievementManager::getInstance()->addIconLock(this);
}

void ListIconView::onClickEffect(bool selected) {
    if (!isClickEffect_) return;
    for (const char* name : kTintedChildren)
        if (Node* child = childByName(name)) child->setColor(selected ? kSelectedColor : kUnselectedColor);
}

bool ListIconView::getIsAchievementLock() const { return AchievementManager::getInstance()->getIconIsLock(this); }

bool ListIconView::getIsLock() const {
    return LockManager::getInstance()->getIconIsLock(this) || getIsAchievementLock();
}
