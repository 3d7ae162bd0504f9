#pragma once
// The sliding panel of items of the makeup and dress-up steps: a column of icons on a scrolling
// table that the panel drives by hand, so that one touch can scroll the column, tap an item or,
// in a list that allows it, pull an item out sideways and drop it on the girl.
//
// Layout: the UI node holds "quyu", the area the table fills (its content size is the table's
// visible size), and "bg", the panel's background, whose width is how far the panel slides away
// to the right.
//
// To show a kind of items: onListVisible(false); build the icons (create, setIconName,
// setIconNum, addFile, setListView); addIconView(icons, LIST_VERTICAL); onListVisible(true);
// onRunEndSlideStart().

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/input/touch.h"
#include "engine/ui/table_view.h"
#include "engine/ui/table_view_cell.h"
#include "engine/ui/table_view_data_source.h"
#include "engine/ui/table_view_delegate.h"
#include "game/views/drop_view.h"
#include "game/views/list_icon_view.h"

enum LIST_DIRECTION {
    LIST_VERTICAL = 1,  // the engine's tables scroll vertically only
};

class ListView : public DropView, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kSlideSeconds = 0.5f;
    // A panel that goes waits a moment, so the tap that sent it away is seen first.
    static constexpr float kHideDelay = 0.1f;
    static constexpr float kScrollToTopSeconds = 0.5f;
    // A sideways pull longer than this (times the UI node's scale) lifts the item out.
    static constexpr float kPullDistance = 60.0f;
    // Cells are at least this tall, so small pictures still make a comfortable target.
    static constexpr float kMinCellHeight = 100.0f;
    // The pop of a tapped free item.
    static constexpr char kTapSound[] = "doudou.mp3";

    virtual void onDropListBegan(const engine::Touch& touch);
    virtual void onDropListMoved(const engine::Touch& touch);
    virtual void onDropListEnded(const engine::Touch& touch);

    virtual void scrollViewDidScroll(engine::ScrollView& view) {}
    virtual void scrollViewDidZoom(engine::ScrollView& view) {}
    virtual engine::Size tableCellSizeForIndex(engine::TableView& table, int index);
    virtual engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index);
    virtual int numberOfCellsInTableView(engine::TableView& table);
    virtual void tableCellTouched(engine::TableView& table, engine::TableViewCell& cell);
    virtual bool getIsDroped() const { return isDroped_; }
    virtual void setIsDroped(bool droped) { isDroped_ = droped; }

    // Replaces the items (the list takes its own reference on each) and builds a new table.
    void addIconView(const std::vector<ListIconView*>& icons, LIST_DIRECTION direction);
    // Slides the panel in from the right (true) or out to the right (false).
    void onListVisible(bool show);
    // Shows the end of the column, then scrolls back to the first item.
    void onRunEndSlideStart();
    // Greys the icon that stands for what is chosen now, as a tap does, so a kind's list built
    // anew keeps its mark: the icon last tapped for the kind shown, while the number it stored
    // still holds, else the item of number `stored` (the clear icon when that is 0). `clearedTo`
    // is what the kind's clear icon stores.
    void markChoice(int32_t stored, int32_t clearedTo);
    engine::Size getIconSize(int index) const;

    // ---- inspection ----
    const std::vector<engine::Ref<ListIconView>>& icons() const { return icons_; }
    engine::TableView* table() const { return table_.get(); }
    ListIconView* selectedIcon() const { return selected_.get(); }
    // The numbers of the icons shown grey, as chosen.
    std::vector<int32_t> markedNumbers() const;
    bool dragging() const { return dragging_; }
    engine::Vec2 home() const { return home_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void onEnter() override;

protected:
    ListView() = default;
    void onExit() override;
    void registerListener(engine::TouchListener* listener) override;
    bool wantsTick() const override { return false; }

private:
    // The engine's table asks under its own names.
    int cellCount(engine::TableView& table) override { return numberOfCellsInTableView(table); }
    engine::Size cellSize(engine::TableView& table, int index) override { return tableCellSizeForIndex(table, index); }
    engine::TableViewCell* cellAt(engine::TableView& table, int index) override { return tableCellAtIndex(table, index); }
    void cellTouched(engine::TableView& table, engine::TableViewCell& cell) override { tableCellTouched(table, cell); }
    void didScroll(engine::ScrollView& view) override { scrollViewDidScroll(view); }

    ListIconView* iconAt(int index) const;
    void keepHome();
    engine::Vec2 hiddenPosition() const;
    float uiScaleX() const;
    void markSelected(const ListIconView* chosen);

    std::vector<engine::Ref<ListIconView>> icons_;
    engine::Vec2 home_;
    bool hasHome_ = false;
    engine::Vec2 touchStart_;
    engine::WeakRef<ListIconView> selected_;
    bool placed_ = false;
    bool dragging_ = false;
    engine::WeakRef<engine::TableView> table_;  // a child of "quyu"
    int direction_ = 0;
    bool isDroped_ = false;
    // The number of the icon last chosen for each kind (icon style) while this list lives.
    std::map<int32_t, int32_t> lastChosen_;
};
