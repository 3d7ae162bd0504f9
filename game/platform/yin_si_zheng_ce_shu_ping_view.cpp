/*
 * Shows a pulsing button that opens the privacy policy through the host. onRun leaves visible only
 * the group's children tagged 1. onTouchBegan remembers the child under the finger, and
 * onTouchEnded acts only if the finger is lifted on that same child.
 */
#include "game/platform/yin_si_zheng_ce_shu_ping_view.h"

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "game/app/reader_manager.h"
#include "game/platform/sdk_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/reading_order.h"

using namespace engine;

// Null when the layout was not loaded or lacks the group, so each caller checks the result before
// using it.
Node* YinSiZhengCeShuPingView::buttons() const {
    return getUINode() ? getUINode()->findDescendant("yinsizhengce") : nullptr;
}

void YinSiZhengCeShuPingView::onRun() {
    Node* ui = ReaderManager::getNodeFromStudio680_1024("yinsizhengce/yinsizhengce_shuping.csb", ALIGN_BOTTOM_MIDDLE,
                                                        SCALE_SMALL);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    Node* group = buttons();
    if (!group) {
        logLine("yinsizhengce_shuping.csb: no child \"yinsizhengce\"");
        return;
    }
    for (Node* child : group->children()) {
        mirrorInReadingOrder(child);
        if (child->tag() != 1) {
            child->setVisible(false);
            continue;
        }
        // The layout's own scale is the base of the pulse: a child at 0.8 swings between 0.88 and
        // 0.8, one full swing taking 0.6 s.
        float s = child->scaleX();
        child->run(act::forever(act::sequence({act::backOut(act::scaleTo(0.3f, 1.1f * s)), act::backOut(act::scaleTo(0.3f, s))})));
    }
}

bool YinSiZhengCeShuPingView::onTouchBegan(const Touch& touch) {
    Node* group = buttons();
    if (!group) return false;
    for (Node* child : group->children()) {
        if (!getIsClickNode(child, touch.location)) continue;
        setClickNode(child);
        return true;
    }
    return false;
}

void YinSiZhengCeShuPingView::onTouchEnded(const Touch& touch) {
    Node* click = getClickNode();
    if (!click || !getIsClickNode(click, touch.location)) return;
    SoundManager::getInstance()->onPlayEffect("doudou.mp3");
    SDKManager::onYinSiZhengCe();
}
