/*
 * Draws the player's progress on the medal ladder and lets a medal be picked to see its reward.
 * onRun loads the panel, then changeNum fills in the progress, changeIcon sets the covers and
 * onClickAchievement makes medal 1 the first selection. The selection has no field of its own: the
 * glow node and the visible reward show it, and node tags carry the levels.
 */
#include "game/rewards/achievement_view.h"

#include <string>

#include "engine/media/particle_system.h"
#include "engine/media/text.h"
#include "engine/ui/loading_bar.h"
#include "game/app/reader_manager.h"
#include "game/app/ui_layer.h"
#include "game/rewards/achievement_manager.h"
#include "game/rewards/reward_pictures.h"
#include "game/state/sound_manager.h"
#include "game/views/effect_manager.h"

using namespace engine;

namespace {
constexpr const char* kMedal = "chengjiu";
constexpr const char* kCover = "chengjiu_hui";
constexpr const char* kGlow = "select_par";

// Looks at direct children only. A null parent gives null, so the result of childByName can be
// passed in unchecked.
Node* firstTagged(Node* parent, const char* name, int32_t tag) {
    if (!parent) return nullptr;
    for (Node* child : parent->children())
        if (child->name() == name && child->tag() == tag) return child;
    return nullptr;
}
}  // namespace

void AchievementView::onRun() {
    addGrayLayer();
    Node* panel = ReaderManager::getNodeFromStudio("chengjiu/chengjiu.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024);
    if (!panel) return;
    setUINode(panel);
    addChild(panel);
    changeNum();
    changeIcon();
    onClickAchievement(1);
}

void AchievementView::changeNum() {
    Node* panel = getUINode();
    if (!panel) return;
    const AchievementManager* achievements = AchievementManager::getInstance();
    // With 100 points the finished rungs took 40 + 50 = 90, so done is 10 and need is 60: the text
    // reads 10/60 and the bar stands near 16.7 percent.
    const int32_t done = achievements->getAchievementNum() - achievements->getAchievementMaxNum();
    const int32_t need = achievements->getNextAchievementNum();
    const int32_t level = achievements->getNextAchievementID();
    // The cast comes before the division, as whole-number division would give 0 while done is
    // below need.
    if (auto* bar = dynamic_cast<LoadingBar*>(panel->childByName("progress")))
        bar->setPercent(need > 0 ? float(double(done) / need * 100.0) : 0.0f);
    if (auto* num = dynamic_cast<Text*>(panel->childByName("num")))
        num->setText(std::to_string(done) + "/" + std::to_string(need));
    // This place shows the last medal earned, one below the current level; at level 1 there is
    // none, so it is hidden.
    if (Node* start = panel->childByName("start")) {
        start->setVisible(level > 1);
        if (level > 1) rewards::showPicture(start, rewards::medalPicture(level - 1));
    }
    // Past the last medal the pack has no picture for the closing rung: the place stays empty.
    rewards::showPicture(panel->childByName("end"), rewards::medalPicture(level));
}

void AchievementView::changeIcon() {
    Node* panel = getUINode();
    Node* covers = panel ? panel->childByName(kCover) : nullptr;
    if (!covers) return;
    const int32_t level = AchievementManager::getInstance()->getNextAchievementID();
    // The current level counts as not yet reached: at level 3 the covers tagged 3 and above show,
    // while 1 and 2 are off.
    for (Node* cover : covers->children())
        if (cover->name() == kCover) cover->setVisible(cover->tag() >= level);
}

void AchievementView::onClickAchievement(int32_t level) {
    Node* panel = getUINode();
    if (!panel) return;
    // The old glow is found by its name and goes first, so the panel holds one at a time. A level
    // without a medal therefore leaves no glow at all.
    if (Node* glow = panel->childByName(kGlow)) glow->removeFromParent();
    if (Node* medal = firstTagged(panel->childByName(kMedal), kMedal, level)) {
        if (ParticleSystem* glow = ParticleSystem::create("faguang.plist")) {
            glow->setName(kGlow);
            glow->setScale(0.5f);
            // The medals' node may be moved inside the panel: the glow goes where the medal shows.
            glow->setPosition(panel->toLocal(medal->parent()->toWorld(medal->position())));
            panel->addChild(glow);
        }
        EffectManager::getInstance()->playToFlatToInit(medal, 0.7f, 0.7f);
    }
    // The cover is a separate node from the medal and gets the same effect with the same values.
    if (Node* cover = firstTagged(panel->childByName(kCover), kCover, level))
        EffectManager::getInstance()->playToFlatToInit(cover, 0.7f, 0.7f);
    if (Node* rewards = panel->childByName("reward"))
        for (Node* reward : rewards->children()) reward->setVisible(reward->tag() == level);
}

bool AchievementView::onTouchBegan(const Touch& touch) {
    Node* panel = getUINode();
    // The close button is tested before the medals, so it wins where the two overlap.
    if (Node* close = hitChild(panel, {"close"}, touch.location)) {
        setClickNode(close);
        return true;
    }
    Node* medals = panel ? panel->childByName(kMedal) : nullptr;
    if (medals)
        for (Node* medal : medals->children())
            if (medal->name() == kMedal && getIsClickNode(medal, touch.location)) {
                // The first medal hit in child order is taken.
                setClickNode(medal);
                break;
            }
    return true;  // modal: the screen below never gets a touch while the panel is open
}

void AchievementView::onTouchEnded(const Touch&) {
    Node* clicked = getClickNode();
    if (!clicked) return;
    // onTouchBegan sets the click node only on a hit, so without this a later touch on an empty
    // spot could repeat the last tap.
    setClickNode(nullptr);
    if (clicked->name() == kMedal) {
        SoundManager::getInstance()->onPlayEffect("doudou.mp3");
        // A medal's tag is its level.
        onClickAchievement(clicked->tag());
    } else if (clicked->name() == "close") {
        SoundManager::getInstance()->onPlayEffect("click_btn.mp3");
        if (UiLayer* ui = UiLayer::getInstance()) ui->removeSUINode(this, ADD_UI_SCALE, nullptr);
    }
}
