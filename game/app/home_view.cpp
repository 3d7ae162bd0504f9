/*
 * Builds the title screen from two studio layouts, animates the title and leads on to the map.
 * onRun lays everything out, and onEnter starts a check on each frame that waits for the loading
 * curtain to go before asking for the daily panel. Touches are matched by child name: onTouchBegan
 * remembers the child that was hit and onTouchEnded acts on it.
 */
#include "game/app/home_view.h"

#include <string_view>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "game/app/effect_layer.h"
#include "game/app/loading_view.h"
#include "game/app/reader_manager.h"
#include "game/app/screen_manager.h"
#include "game/views/words.h"
#include "game/app/side_service_hooks.h"
#include "game/app/ui_layer.h"
#include "game/platform/sdk_manager.h"
#include "game/platform/yin_si_zheng_ce_shu_ping_view.h"
#include "game/state/sound_manager.h"
#include "game/views/effect_manager.h"

using namespace engine;

namespace {
// The children that code looks up by name. onRun leaves them where the layout put them and treats
// the others as scenery.
constexpr std::string_view kNamedChildren[] = {"common", "title", "start"};

bool isNamedChild(const Node* n) {
    for (std::string_view name : kNamedChildren)
        if (n->name() == name) return true;
    return false;
}
}  // namespace

void HomeView::onRun() {
    if (Node* bg = ReaderManager::getNodeFromStudio("kaichang_bj.csb", ALIGN_CENTER, SCALE_BIG, 680, 1024)) {
        setUIBgNode(bg);
        addChild(bg);
    }
    Node* ui = ReaderManager::getNodeFromStudio("kaichang.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024);
    if (ui) {
        setUINode(ui);
        addChild(ui);
        for (std::string_view name : kNamedChildren)
            if (!ui->childByName(name)) logf("kaichang.csb: no child \"%.*s\"", int(name.size()), name.data());
        // The scenery rests on the bottom edge of the screen whatever the window's shape.
        for (Node* child : ui->children()) {
            if (isNamedChild(child)) continue;
            child->setAnchor({0.5f, 0});
            // Turns the screen's bottom edge into ui's own space. If ui's origin stands at height
            // 200 with scale 0.5, the local y is -400. The anchor is moved to the bottom first, so
            // it is the child's lower edge that lands there.
            child->setY(ui->toLocal({0, 0}).y);
        }
    }
    addCornerPanels();

    Size win = Director::instance().windowSize();
    if (Sprite* notice = Sprite::create("zhuyi.png")) {
        notice->setScale(0.35f * ScreenManager::getScreenSmallScale(680, 1024));
        notice->setAnchor({0.5f, 0});
        notice->setPosition(win.width * 0.5f, 0);
        addChild(notice);
        // The notice's words sit on its pill, drawn at three times their size like the pill. They
        // have nearly its whole height: Arabic's marks reach above and below a Latin line, and a
        // box of a Latin line's height shrank its words to a size smaller than the others'.
        Size pill = notice->contentSize();
        addWords(notice, "notice", {pill.width / 2, pill.height / 2},
                 {.fontSize = 46, .box = {pill.width - 80, pill.height - 4}, .color = {106, 61, 109}});
    }
    addAnimate();
}

void HomeView::onEnter() {
    BaseView::onEnter();
    // Each frame until the curtain of the switch here has gone: then the daily check, once.
    schedule("daily", 0, [this](float) { onOpenDailyWhenShown(); });
}

void HomeView::onOpenDailyWhenShown() {
    for (Node* effect : EffectLayer::getInstance()->children())
        if (dynamic_cast<LoadingView*>(effect)) return;
    // Unscheduled before the panel is asked for, so the check ends even when no panel is due.
    unschedule("daily");
    if (BaseView* daily = sideCreateDailyViewIfDue()) UiLayer::getInstance()->addSUINode(daily, ADD_UI_SCALE);
}

// Any of these panels may be null and is then skipped. The first three are raised by 30 from where
// they placed themselves, while the support button is lowered by the banner's height.
void HomeView::addCornerPanels() {
    Node* raised[] = {sideCreateMoreGamesView(), sideCreateRateUsView(), YinSiZhengCeShuPingView::create()};
    for (Node* panel : raised) {
        if (!panel) continue;
        addChild(panel);
        panel->setY(panel->y() + 30);
    }
    if (Node* support = sideCreateKeFuBtnView()) {
        addChild(support);
        support->setY(support->y() - SDKManager::getBannerHeight());
    }
}

void HomeView::addAnimate() {
    Node* ui = getUINode();
    Node* title = ui ? ui->childByName("title") : nullptr;
    if (!title) return;
    // The resting place is saved before the title is lifted by 300, so the drop ends where the
    // layout had it.
    Vec2 rest = title->position();
    title->setY(rest.y + 300);
    // After the drop, the title is squashed wide, stretched tall and settles at scale 0.49, 0.8 s
    // in all. The wiggle runs beside it but first waits 5 s, so the two don't overlap at the
    // start.
    title->run(act::sequence({act::backOut(act::moveTo(0.5f, rest)), act::scaleTo(0.1f, 0.59f, 0.39f),
                              act::scaleTo(0.1f, 0.39f, 0.59f), act::scaleTo(0.1f, 0.49f)}));
    title->run(act::forever(act::sequence(
        {act::delay(5), act::rotateTo(0.1f, -20), act::rotateTo(0.2f, 20), act::rotateTo(0.1f, 0)})));
}

bool HomeView::onTouchBegan(const Touch& touch) {
    Node* hit = hitChild(getUINode(), {"start", "common"}, touch.location);
    if (!hit) return false;
    setClickNode(hit);
    return true;
}

void HomeView::onTouchEnded(const Touch&) {
    Node* click = getClickNode();
    if (!click) return;
    if (click->name() == "start") {
        setIsClose(true);
        onStart();
    } else if (click->name() == "common") {
        SDKManager::onCommon();
    }
}

void HomeView::onStart() {
    Node* start = getUINode() ? getUINode()->childByName("start") : nullptr;
    SoundManager::getInstance()->onPlayEffect("click_btn.mp3");
    // Without a start button there is nothing to animate, so the map opens at once and the player
    // isn't held here.
    if (!start) {
        ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
        return;
    }
    EffectLayer::getInstance()->addParticle("home_start.plist", start);
    EffectManager::getInstance()->playToFlatToInit(start, 1, 1);
    // Started after the squash, because playToFlatToInit stops the actions already running on its
    // node and would take this one with them. The 1.25 s leave time for the effects to be seen.
    start->run(act::sequence(
        {act::delay(1.25f), act::call([] { ScreenManager::getInstance()->changeScene(SCENE_MAP, true); })}));
}
