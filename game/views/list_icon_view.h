#pragma once
// One item of a sliding item list: the item's picture, which item it stands for (its kind and its
// number in that kind), a grey tint while it is the chosen one, and the lock marks of the item
// locks. The step's own icons say what choosing the item does.

#include <cstdint>
#include <string>

#include "engine/core/geometry.h"
#include "game/views/base_view.h"

class ListView;

class ListIconView : public BaseView {
public:
    static ListIconView* create() { return BaseView::make<ListIconView>(); }

    // The tint of the pictures of the chosen icon; the others are white.
    static constexpr engine::Color3 kSelectedColor{128, 128, 128};
    // Room around the picture, as a share of the picture's size.
    static constexpr float kPictureMargin = 1.28f;

    // The item was chosen; the point is where the touch began.
    virtual void onClick(engine::Vec2 point) {}
    // The item was chosen; the step applies it.
    virtual void onClick() {}

    virtual int32_t getIconNum() const { return iconNum_; }
    virtual void setIconNum(int32_t n) { iconNum_ = n; }
    virtual int32_t getIconStyle() const { return iconStyle_; }
    virtual void setIconStyle(int32_t style) { iconStyle_ = style; }
    virtual ListView* getListView() const;
    virtual void setListView(ListView* list);
    virtual bool getIsClickEffect() const { return isClickEffect_; }
    virtual void setIsClickEffect(bool on) { isClickEffect_ = on; }
    virtual const std::string& getFileName() const { return fileName_; }
    virtual void setFileName(const std::string& file) { fileName_ = file; }
    virtual const std::string& getIconName() const { return iconName_; }
    virtual void setIconName(const std::string& name) { iconName_ = name; }

    // Shows the item picture at the given scale and puts on the marks of the locks that hold it.
    void addFile(const std::string& file, float scale);
    // Grey while chosen, white otherwise, unless the icon keeps its colours.
    void onClickEffect(bool selected);
    // Whether an item lock still holds this item (video or achievement): it can be neither
    // applied nor dragged out, and a tap offers what opens it.
    bool getIsLock() const;
    // Held back by a medal not yet reached.
    bool getIsAchievementLock() const;

protected:
    friend class BaseView;
    ListIconView() = default;
    // Icons play no throttled sounds, so a long list runs no ticks.
    bool wantsTick() const override { return false; }

private:
    int32_t iconNum_ = 0;
    int32_t iconStyle_ = 0;
    engine::WeakRef<engine::Node> listView_;  // the list owns the icon, not the other way round
    bool isClickEffect_ = true;
    std::string fileName_;
    std::string iconName_;
};
