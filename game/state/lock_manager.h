#pragma once
// Items that open after a rewarded video: items 3, 4 and 5 of every makeup and dress-up list.
// Locks are not saved; an opened item stays open until the app is closed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/state/lock_type.h"

class ListIconView;

class LockManager {
public:
    // The lock badge's node name, by which a lock is found and taken off its item.
    static constexpr std::string_view kLockViewName = "lock_view";

    static LockManager* getInstance();
    virtual ~LockManager() = default;

    virtual engine::Node* getRewardVideoStepView() const { return rewardVideoStepView_.get(); }
    virtual void setRewardVideoStepView(engine::Node* view) { rewardVideoStepView_ = view; }
    virtual int32_t getRewardVideoStepNum() const { return rewardVideoStepNum_; }
    virtual void setRewardVideoStepNum(int32_t n) { rewardVideoStepNum_ = n; }
    virtual engine::Node* getOpenLock() const { return openLock_.get(); }
    virtual void setOpenLock(engine::Node* item) { openLock_ = item; }
    virtual bool getRewardVideoSuccess() const { return rewardVideoSuccess_; }
    virtual void setRewardVideoSuccess(bool ready) { rewardVideoSuccess_ = ready; }

    bool getIsLock(std::string_view name, int32_t number) const;
    // Tool nodes carry their kind as their name and their number as their tag.
    bool getNodeIsLock(const engine::Node* node) const;
    // List icons report their kind and number themselves.
    bool getIconIsLock(std::string_view iconName, int32_t iconNumber) const { return getIsLock(iconName, iconNumber); }
    bool getIconIsLock(const ListIconView* icon) const;

    void addIconLock(engine::Node* icon, std::string_view iconName, int32_t iconNumber);
    void addNodeLock(engine::Node* node);
    // The badge of a locked list icon, at half its width and 0.4 of its height.
    void addIconLock(ListIconView* icon);

    void onClickIconLock(engine::Node* icon, std::string_view iconName, int32_t iconNumber);
    void onClickNodeLock(engine::Node* node);
    // A tap on a locked list icon: remember it and offer the video that opens it.
    void onClickIconLock(ListIconView* icon);
    void onRewardVideoOpen(std::string_view name, int32_t number);
    void onRewardVideoClose();

    void removeIconLock(engine::Node* icon, std::string_view iconName, int32_t iconNumber);
    void removeNodeLock(engine::Node* node);
    // Opens the icon's item for the rest of the run, in this list and every later one.
    void removeIconLock(ListIconView* icon);

    const std::vector<LOCK_TYPE>& getLocks() const { return locks_; }
    // A fresh launch in the same process: all 48 locks again, nothing remembered.
    void reset();

private:
    LockManager();
    void addLockView(engine::Node* item, float xFraction, float yFraction);
    void removeLock(engine::Node* item, std::string_view name, int32_t number);
    void rememberOpenLock(engine::Node* item, std::string_view name, int32_t number);

    std::vector<LOCK_TYPE> locks_;
    engine::WeakRef<engine::Node> openLock_;  // the item whose video is playing
    LOCK_TYPE openLockRecord_;
    engine::WeakRef<engine::Node> rewardVideoStepView_;
    int32_t rewardVideoStepNum_ = 0;
    bool rewardVideoSuccess_ = false;
};
