#pragma once
// A tool panel of several pages side by side, one design width apart ("tool1", "tool2", ...
// inside "tool"). A swipe on a tool or on the background ("bg") turns the page; a row of dots
// shows the page on display.

#include <cstdint>

#include "engine/core/node.h"
#include "engine/input/touch.h"
#include "game/views/tool_view.h"

class MoveToolView : public ToolView {
public:
    static constexpr float kPageWidth = 680;         // one design width
    static constexpr float kPageSnapSeconds = 0.2f;
    static constexpr float kPagePassSeconds = 0.4f;  // per page, when the pages scroll past once
    static constexpr char kDotCurrent[] = "common/page_c.png";
    static constexpr char kDotOther[] = "common/page_n.png";

    // The page on display changed: the panel prepares the tools of the new page.
    virtual void onDecodePage() {}
    virtual int32_t getMaxPage() const { return maxPage_; }
    virtual void setMaxPage(int32_t pages) { maxPage_ = pages; }
    virtual int32_t getCurrentPage() const { return currentPage_; }
    virtual void setCurrentPage(int32_t page) { currentPage_ = page; }
    virtual int32_t getLastPage() const { return lastPage_; }
    virtual void setLastPage(int32_t page) { lastPage_ = page; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // Shows the current page (sliding there when animated; the first showing scrolls past every
    // page once) and redraws the page dots.
    void onInitPage(bool animated);
    engine::Node* getPageDots() const { return pageDots_.get(); }

protected:
    MoveToolView() = default;
    void onEnter() override;

private:
    engine::Node* pageNode(int32_t page) const;
    void drawPageDots();

    engine::WeakRef<engine::Node> pageDots_;
    int32_t maxPage_ = 0;
    int32_t currentPage_ = 1;
    int32_t lastPage_ = 1;
};
