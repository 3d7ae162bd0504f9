#include "game/views/list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "game/rewards/achievement_manager.h"
#include "game/rewards/collection_manager.h"
#include "game/state/lock_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/effect_manager.h"
#include "game/views/touch_priority.h"

using namespace engine;

namespace {
constexpr char kArea[] = "quyu";
constexpr char kBackground[] = "bg";
constexpr char kIconFrame[] = "icon_bg";
}  // namespace

void ListView::registerListener(TouchListener* listener) { InputDispatcher::instance().add(listener, TOUCH_PRIORITY_LIST, this); }

void ListView::onEnter() {
    keepHome();
    DropView::onEnter();
}

void ListView::onExit() {
    selected_.reset();
    dragging_ = false;
    icons_.clear();
    DropView::onExit();
}

void ListView::keepHome() {
    // The panel's home is where the layout put it. Taken once: a list that comes back into the
    // scene while slid away must not take its hiding place for its home.
    if (hasHome_) return;
    if (Node* ui = getUINode()) {
        home_ = ui->position();
        hasHome_ = true;
    }
}

float ListView::uiScaleX() const {
    Node* ui = getUINode();
    return ui ? ui->scaleX() : 1.0f;
}

ListIconView* ListView::iconAt(int index) const {
    if (index < 0 || index >= static_cast<int>(icons_.size())) return nullptr;
    return icons_[index].get();
}

void ListView::addIconView(const std::vector<ListIconView*>& icons, LIST_DIRECTION direction) {
    if (direction != LIST_VERTICAL) {
        logf("item list: direction %d is not a direction the tables scroll in; list left as it was",
             static_cast<int>(direction));
        return;
    }
    Node* ui = getUINode();
    Node* area = ui ? ui->childByName(kArea) : nullptr;
    if (!area) {
        logf("item list: no \"%s\" in its layout; no table", kArea);
        return;
    }
    if (Ref<TableView> old = table_.lock()) old->removeFromParent();
    table_.reset();
    selected_.reset();
    dragging_ = false;
    icons_.clear();
    for (ListIconView* icon : icons)
        if (icon) icons_.emplace_back(icon);
    direction_ = direction;

    TableView* table = TableView::create(this, area->contentSize());
    table->setTableDelegate(this);
    // The list passes the touches itself, so that one touch can scroll, tap or pull an item out.
    table->setTouchEnabled(false);
    table->setAnchor({0, 0});
    // The area is unscaled by the UI node's scale and the table scaled by it, so cells and icons
    // work in the area's own units while the table shows at the size of the layout. Scaled about
    // the area's anchor, the table's corner sits where the unscaled area's corner was.
    const float s = uiScaleX();
    const Vec2 pivot{area->anchor().x * area->contentSize().width, area->anchor().y * area->contentSize().height};
    table->setPosition(pivot.x * (1 - s), pivot.y * (1 - s));
    if (s != 0) area->setScale(1 / s);
    table->setScale(s);
    area->addChild(table);
    table_ = table;
}

Size ListView::getIconSize(int index) const {
    ListIconView* icon = iconAt(index);
    Node* ui = getUINode();
    Node* area = ui ? ui->childByName(kArea) : nullptr;
    if (!icon || !area) return {0, 0};
    return {area->contentSize().width, std::max(icon->contentSize().height, kMinCellHeight)};
}

int ListView::numberOfCellsInTableView(TableView&) { return static_cast<int>(icons_.size()); }

Size ListView::tableCellSizeForIndex(TableView&, int index) { return getIconSize(index); }

TableViewCell* ListView::tableCellAtIndex(TableView& table, int index) {
    if (TableViewCell* shown = table.cellAtIndex(index)) return shown;
    ListIconView* icon = iconAt(index);
    if (!icon) return nullptr;
    TableViewCell* cell = table.dequeueCell();
    if (cell) {
        // A recycled cell may still hold the icon it showed; that icon lives on in the list.
        cell->removeAllChildren(false);
    } else {
        cell = TableViewCell::create();
    }
    const Size size = getIconSize(index);
    cell->setContentSize(size);
    // Icons are built once: the same icon moves between cells as the table recycles them.
    if (icon->parent()) {
        Ref<ListIconView> keep(icon);
        icon->removeFromParent(false);
    }
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    cell->addChild(icon);
    return cell;
}

bool ListView::onTouchBegan(const Touch& touch) {
    Ref<TableView> table = table_.lock();
    if (!table || !table->touchBegan(touch)) return false;
    touchStart_ = touch.location;
    selected_.reset();
    if (TableViewCell* cell = table->touchedCell()) selected_ = iconAt(cell->index());
    return true;
}

void ListView::onTouchMoved(const Touch& touch) {
    if (dragging_) {
        onDropListMoved(touch);
        return;
    }
    Ref<TableView> table = table_.lock();
    if (!table) return;
    ListIconView* icon = selected_.get();
    if (isDroped_ && icon && icon->getIconNum() >= 0 &&
        std::fabs(touch.location.x - touchStart_.x) > kPullDistance * uiScaleX() && !icon->getIsLock()) {
        // The column stops where it is and the item leaves it.
        table->clearTouchedCell();
        table->touchEnded(touch);
        dragging_ = true;
        onDropListBegan(touch);
        return;
    }
    table->touchMoved(touch);
}

void ListView::onTouchEnded(const Touch& touch) {
    if (dragging_) {
        dragging_ = false;
        onDropListEnded(touch);
        return;
    }
    selected_.reset();
    // The point the tapped icon is handed.
    touchStart_ = touch.location;
    if (Ref<TableView> table = table_.lock()) table->touchEnded(touch);
}

void ListView::markSelected(const ListIconView* chosen) {
    for (const Ref<ListIconView>& icon : icons_) icon->onClickEffect(icon.get() == chosen);
    if (chosen) lastChosen_[chosen->getIconStyle()] = chosen->getIconNum();
}

std::vector<int32_t> ListView::markedNumbers() const {
    std::vector<int32_t> marked;
    for (const Ref<ListIconView>& icon : icons_) {
        const Node* picture = icon->childByName(kIconFrame) ? icon->childByName(kIconFrame) : icon->childByName("icon");
        if (picture && picture->color() == ListIconView::kSelectedColor) marked.push_back(icon->getIconNum());
    }
    return marked;
}

void ListView::markChoice(int32_t stored, int32_t clearedTo) {
    if (icons_.empty()) return;
    int32_t number = stored < 1 ? 0 : stored;
    // A clear icon and item 1 may store the same number; the one the child tapped keeps the mark
    // as long as nothing else (a dress taking the place of a top) has changed the number since.
    auto last = lastChosen_.find(icons_.front()->getIconStyle());
    if (last != lastChosen_.end() && (last->second == 0 ? clearedTo : last->second) == stored) number = last->second;
    for (const Ref<ListIconView>& icon : icons_) icon->onClickEffect(icon->getIconNum() == number);
}

void ListView::tableCellTouched(TableView&, TableViewCell& cell) {
    Ref<ListIconView> icon(iconAt(cell.index()));
    if (!icon) return;
    // The video's lock comes first: it is the one a child can open at once.
    if (LockManager::getInstance()->getIconIsLock(icon.get())) {
        LockManager::getInstance()->onClickIconLock(icon.get());
        return;
    }
    // The medal that opens the item is shown on the achievement panel; until then it stays shut.
    if (icon->getIsAchievementLock()) {
        AchievementManager::getInstance()->onClickIconLock(icon.get());
        return;
    }
    // Choosing may hand the list new icons; the tapped one is kept alive above until it is done.
    icon->onClick(touchStart_);
    icon->onClick();
    SoundManager::getInstance()->onPlayEffect(kTapSound);
    EffectManager::getInstance()->playToFlatToInit(icon.get(), 1, 1);
    CollectionManager::getInstance()->onOpenCollect();
    markSelected(icon.get());
}

void ListView::onDropListBegan(const Touch& touch) {
    ListIconView* icon = selected_.get();
    if (!icon) return;
    setDropNode(icon);
    // An icon on a frame is carried as its bare picture, not frame and all.
    const std::string image = icon->childByName(kIconFrame) ? icon->getFileName() : std::string();
    onDropBegin(touch, image, false, 0, false);
}

void ListView::onDropListMoved(const Touch& touch) { onDropMove(touch); }

void ListView::onDropListEnded(const Touch& touch) {
    // Wherever it lands, a pulled-out item is chosen as if tapped, without the tap's pop and squash.
    Ref<ListIconView> icon = selected_.lock();
    if (icon) {
        markSelected(icon.get());
        if (Sprite* copy = getDropingView()) copy->setVisible(false);
        icon->onClick(touchStart_);
        icon->onClick();
    }
    onDropEnd(touch);
}

Vec2 ListView::hiddenPosition() const {
    Node* ui = getUINode();
    Node* bg = ui ? ui->childByName(kBackground) : nullptr;
    const float away = bg ? bg->contentSize().width * uiScaleX() : 0;
    return {home_.x + away, home_.y};
}

void ListView::onListVisible(bool show) {
    Node* ui = getUINode();
    if (!ui) return;
    keepHome();
    using namespace act;
    ui->stopAllActions();
    if (show) {
        setVisible(true);
        if (!placed_) {
            ui->setPosition(hiddenPosition());
            placed_ = true;
        }
        ui->run(moveTo(kSlideSeconds, home_));
        return;
    }
    WeakRef<ListView> self(this);
    ui->run(sequence({delay(kHideDelay), moveTo(kSlideSeconds, hiddenPosition()), call([self] {
                          if (ListView* list = self.get()) list->setVisible(false);
                      })}));
}

void ListView::onRunEndSlideStart() {
    Ref<TableView> table = table_.lock();
    if (!table) return;
    table->reloadData();
    table->setOffset(table->maxOffset());
    table->setOffsetInDuration(table->minOffset(), kScrollToTopSeconds);
}
