/*
 * Builds the daily panel from its layout and DailyManager's list, then pays out today's points
 * once. onRun draws the plain state through onInitFlag, lights today's day and animates its flag.
 * The points are granted either by the last step of that animation or by the tap on close, and
 * granted_ keeps the second of the two from paying again.
 */
#include "game/rewards/daily_view.h"

#include "engine/actions/action.h"
#include "game/app/effect_layer.h"
#include "game/app/reader_manager.h"
#include "game/app/ui_layer.h"
#include "game/rewards/achievement_manager.h"
#include "game/rewards/daily_manager.h"
#include "game/state/sound_manager.h"

using namespace engine;

namespace {
constexpr const char* kDay = "daily";
constexpr const char* kFlag = "flag";

// The container and each day inside it share the name "daily", so days are told apart by their
// tag.
Node* daysNode(Node* panel) { return panel ? panel->childByName(kDay) : nullptr; }
}  // namespace

void DailyView::onRun() {
    addGrayLayer();
    Node* panel = ReaderManager::getNodeFromStudio("daily/daily.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024);
    if (!panel) return;
    setUINode(panel);
    addChild(panel);
    onInitFlag();

    // Today is the last day of the cycle that is open.
    const std::vector<DAILY_TYPE>& days = DailyManager::getInstance()->days();
    // Days open in rising order, so searching from the back finds the latest: with 1 to 3 open,
    // today_ becomes 3.
    for (auto it = days.rbegin(); it != days.rend(); ++it)
        if (it->dayOpened) {
            today_ = it->dayNum;
            break;
        }
    if (today_ == 0) return;
    Node* root = daysNode(panel);
    if (!root) return;
    for (Node* child : root->children()) {
        if (child->name() == kDay && child->tag() == today_) {
            if (Node* day = child->childByName("day")) day->setVisible(false);
            if (Node* lit = child->childByName("today")) lit->setVisible(true);
        }
    }
    for (Node* flag : root->children()) {
        if (flag->name() != kFlag || flag->tag() != today_) continue;
        // The layout's own scale is kept before zeroing, so the flag grows back to that size and
        // not to 1.
        const float s = flag->scaleX();
        flag->setScale(0);
        flag->setOpacity(0);
        todayFlag_ = flag;
        // granted_ starts out true and turns false only here, so grantPoints does nothing until
        // today's flag has been found.
        granted_ = false;
        flag->run(act::sequence({act::delay(kFlagDelay),
                                 act::together({act::scaleTo(kFlagSeconds, s), act::fadeIn(kFlagSeconds)}),
                                 act::delay(kPointsDelay), act::call([this] { grantPoints(); })}));
        break;
    }
}

void DailyView::onInitFlag() {
    Node* root = daysNode(getUINode());
    if (!root) return;
    DailyManager* daily = DailyManager::getInstance();
    for (Node* child : root->children()) {
        if (child->name() == kDay) {
            if (Node* day = child->childByName("day")) day->setVisible(true);
            if (Node* lit = child->childByName("today")) lit->setVisible(false);
        } else if (child->name() == kFlag) {
            bool opened = false;
            for (const DAILY_TYPE& d : daily->days())
                if (d.dayNum == child->tag()) opened = d.dayOpened;
            // A flag whose tag matches no day stays hidden, because opened keeps its initial
            // false.
            child->setVisible(opened);
        }
    }
}

void DailyView::grantPoints() {
    if (granted_) return;
    granted_ = true;
    Node* flag = todayFlag_.get();
    const Vec2 from = flag ? worldPositionOf(flag) : Vec2();
    // Day 3 gives 10 * 3 = 30 points, starting from the flag's world position, or from the default
    // Vec2 if the flag is gone.
    AchievementManager::getInstance()->addAchievementNum(kPointsPerDay * today_, int32_t(from.x), int32_t(from.y), 0, 0);
}

bool DailyView::onTouchBegan(const Touch& touch) {
    setClickNode(hitChild(daysNode(getUINode()), {"close"}, touch.location));
    return true;
}

void DailyView::onTouchEnded(const Touch&) {
    Node* clicked = getClickNode();
    if (!clicked) return;
    setClickNode(nullptr);
    if (clicked->name() != "close") return;
    SoundManager::getInstance()->onPlayEffect("click_btn.mp3");
    // Called before the panel is removed, while the flag can still supply the starting point.
    grantPoints();
    if (UiLayer* ui = UiLayer::getInstance()) ui->removeSUINode(this, ADD_UI_SCALE, nullptr);
}
