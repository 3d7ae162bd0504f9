#include "game/steps/makeup/make_up_list_view.h"

#include <vector>

#include "game/app/reader_manager.h"
#include "game/steps/makeup/make_up_list_icon_view.h"

void MakeUpListView::onRun() {
    if (engine::Node* ui = ReaderManager::getNodeFromStudio("4_list.csb", ALIGN_RIGHT_MIDDLE, SCALE_SMALL, 680, 1024)) {
        setUINode(ui);
        addChild(ui);
    }
}

void MakeUpListView::onAddList(int kind) {
    if (kind == kind_) return;
    kind_ = kind;
    const MakeUpKind* row = makeUpKind(kind);
    if (!row) {
        // No icons are made for a list that is only sent away.
        onListVisible(false);
        return;
    }
    std::vector<ListIconView*> icons;
    if (MakeUpListIconView* clear = MakeUpListIconView::create()) {
        clear->setIconNum(kMakeUpClearNumber);
        clear->setIconStyle(kind);
        clear->setListView(this);
        clear->addFile(std::string(kMakeUpClearPicture), 1);
        icons.push_back(clear);
    }
    for (int32_t n = 1; n <= kMakeUpItems; ++n) {
        MakeUpListIconView* icon = MakeUpListIconView::create();
        if (!icon) continue;
        // The lock marks read the name and number inside addFile.
        icon->setIconName(std::string(row->iconName));
        icon->setIconNum(n);
        // Found by its number as well, so a script can choose the colour it means.
        icon->setTag(n);
        icon->setIconStyle(kind);
        icon->setListView(this);
        icon->addFile(makeUpPicture(row->iconPrefix, n), 1);
        icons.push_back(icon);
    }
    addIconView(icons, LIST_VERTICAL);
    markChoice(makeUpChoice(*row), kMakeUpClearedChoice);
    onListVisible(true);
    onRunEndSlideStart();
}
