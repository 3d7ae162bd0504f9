/*
 * Builds the icons of one kind, gives them to the scrolling list, marks the stored choice and
 * shows the list. Each icon carries its kind, its number and this list, which is what a tap on it
 * later works from.
 */
#include "game/steps/outfit/dress_up_list_view.h"

#include <string>
#include <vector>

#include "game/app/reader_manager.h"
#include "game/steps/outfit/dress_up_list_icon_view.h"

using namespace engine;

void DressUpListView::onRun() {
    Node* ui = ReaderManager::getNodeFromStudio("5_list.csb", ALIGN_RIGHT_MIDDLE, SCALE_SMALL, 680, 1024);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
}

void DressUpListView::onAddList(DRESSUP_LIST kind) {
    std::vector<ListIconView*> icons;
    if (DressUpListIconView* clear = DressUpListIconView::create()) {
        clear->setIconNum(kDressUpClearNumber);
        clear->setIconStyle(kind);
        clear->setListView(this);
        clear->addFile(std::string(kDressUpClearPicture), 1);
        icons.push_back(clear);
    }
    if (const DressUpKind* row = dressUpKind(kind)) {
        for (int32_t n = 1; n <= kDressUpItems; ++n) {
            DressUpListIconView* icon = DressUpListIconView::create();
            // An icon that can't be made leaves no wrong numbers behind, since the others take
            // theirs from n and not from their place in the list.
            if (!icon) continue;
            // The locks read the name and number while the picture goes on.
            icon->setIconName(std::string(row->iconName));
            icon->setIconNum(n);
            // Found by its number as well, so a script can choose the item it means.
            icon->setTag(n);
            icon->setIconStyle(kind);
            icon->setListView(this);
            icon->addFile(std::string(row->iconPrefix) + std::to_string(n) + ".png", 1);
            icons.push_back(icon);
        }
    }
    setIsDroped(true);
    // The clear icon alone makes a size of 1, so a kind without a row, or one whose items all
    // failed, hides the list instead of showing nothing but the clear icon.
    if (icons.size() > 1) {
        addIconView(icons, LIST_VERTICAL);
        if (const DressUpKind* row = dressUpKind(kind))
            markChoice((DataManager::getInstance()->*row->get)(), row->clearValue);
        onListVisible(true);
        onRunEndSlideStart();
    } else {
        onListVisible(false);
    }
}
