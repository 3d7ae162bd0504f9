/*
 * Turns taps into a chain of timed drops. Releasing a picked sticker makes it fall and schedules
 * onDecodeEnd for the end of the fall; that drops each brace with no sticker left and, when no
 * brace is held, schedules the finish. The finish goes through the parent MaskView to update the
 * face and the tool panel, then close() asks that parent to remove the close-up. Opacity kPresent
 * marks what is still in place.
 */
#include "game/steps/face_care/mask_ya_chi_view.h"

#include "engine/actions/action.h"
#include "game/app/reader_manager.h"
#include "game/state/sound_manager.h"
#include "game/steps/face_care/mask_tool_view.h"
#include "game/steps/face_care/mask_view.h"
#include "game/views/effect_manager.h"

using namespace engine;

namespace {

constexpr char kStickerName[] = "tiepian";
constexpr char kCloseName[] = "close";
constexpr char kOffSound[] = "doudou.mp3";
constexpr float kPulseSeconds = 0.5f;
constexpr float kFall = 100;
constexpr float kFallSeconds = 0.5f;
constexpr float kDoneDelay = 0.5f;

// Each brace and the row of stickers that holds it.
struct BraceRow {
    const char* brace;
    const char* stickers;
};
constexpr BraceRow kRows[] = {{"yatao1", "tiepian1"}, {"yatao2", "tiepian2"}};

void dropAway(Node* node) {
    // Changed before the fade starts, so the piece counts as gone from the moment it begins to
    // fall.
    node->setOpacity(MaskView::kLeaving);
    node->run(act::together({act::moveBy(kFallSeconds, {0, -kFall}), act::fadeTo(kFallSeconds, MaskView::kGone)}));
}

bool anyPresent(const Node* group) {
    // A missing row holds nothing, so its brace drops at the next check.
    if (!group) return false;
    for (const Node* n : group->children())
        if (n->opacity() == MaskView::kPresent) return true;
    return false;
}

}  // namespace

void MaskYaChiView::onRun() {
    addGrayLayer();
    Node* ui = ReaderManager::getNodeFromStudio("1_yachi.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024);
    if (!ui) return;
    // The close-up pops open from its middle, where the magnifier was, not from a corner.
    engine::Size size = ui->contentSize();
    Vec2 anchor = ui->anchor();
    // Moving the anchor alone would shift the picture, so the position makes up for it: with an
    // anchor of 0, a width of 680 and a scale of 1, x grows by 340.
    ui->setPosition(ui->position() + Vec2{(0.5f - anchor.x) * size.width * ui->scaleX(),
                                          (0.5f - anchor.y) * size.height * ui->scaleY()});
    ui->setAnchor({0.5f, 0.5f});
    setUINode(ui);
    addChild(ui);
    if (Node* hint = ui->childByName("tishiquan"))
        hint->run(act::forever(act::sequence({act::scaleTo(kPulseSeconds, 0.9f), act::scaleTo(kPulseSeconds, 1.1f)})));
}

Node* MaskYaChiView::uiPart(const char* name) const {
    Node* ui = getUINode();
    return ui ? ui->childByName(name) : nullptr;
}

bool MaskYaChiView::onTouchBegan(const Touch& touch) {
    for (const BraceRow& row : kRows) {
        Node* stickers = uiPart(row.stickers);
        if (!stickers) continue;
        for (Node* sticker : stickers->children()) {
            // A sticker already falling is not there to be tapped again.
            if (sticker->opacity() != MaskView::kPresent || !getIsClickNode(sticker, touch.location)) continue;
            if (Node* hint = uiPart("tishiquan")) hint->setVisible(false);
            setClickNode(sticker);
            return true;
        }
    }
    if (Node* close = uiPart(kCloseName); getIsClickNode(close, touch.location)) setClickNode(close);
    // The close-up covers her face: nothing below it is touched while it is open.
    return true;
}

void MaskYaChiView::onTouchEnded(const Touch&) {
    Node* clicked = getClickNode();
    if (!clicked) return;
    setClickNode(nullptr);
    // Where the finger is released does not matter; the node picked at the press decides, by its
    // name.
    if (clicked->name() == kStickerName) {
        SoundManager::getInstance()->onPlayEffect(kOffSound);
        dropAway(clicked);
        // Runs on the view and not on the sticker, and each sticker schedules its own check.
        run(act::sequence({act::delay(kFallSeconds), act::call([this] { onDecodeEnd(); })}));
    } else if (clicked->name() == kCloseName) {
        close();
    }
}

void MaskYaChiView::close() {
    if (auto* face = dynamic_cast<MaskView*>(parent())) face->removeSUINode(this, ADD_UI_SCALE, nullptr);
}

void MaskYaChiView::onDecodeEnd() {
    bool held = false;
    for (const BraceRow& row : kRows) {
        Node* brace = uiPart(row.brace);
        // A brace that is missing or already falling does not hold up the end.
        if (!brace || brace->opacity() != MaskView::kPresent) continue;
        // If the first row is empty and the second has one sticker, yatao1 drops, held becomes
        // true and the method returns below. The check after that last sticker skips yatao1, drops
        // yatao2 and goes on to the finish.
        if (anyPresent(uiPart(row.stickers))) {
            held = true;
            continue;
        }
        dropAway(brace);
    }
    // The last two stickers can fall within half a second of each other: the end comes once.
    if (held || getIsClose() || finishing_) return;
    finishing_ = true;
    // As long as kFallSeconds, so the last brace has its time to fall before the close-up goes.
    run(act::sequence({act::delay(kDoneDelay), act::call([this] {
                           auto* face = dynamic_cast<MaskView*>(parent());
                           if (!face) return;
                           Node* brace = face->part("yatao");
                           if (brace) brace->setVisible(false);
                           if (MaskToolView* tools = face->getToolView())
                               if (Node* tick = tools->getUINode() ? tools->getUINode()->findDescendant("duigou") : nullptr) {
                                   tick->setScale(1);
                                   EffectManager::getInstance()->playBySmallToBig(tick);
                               }
                           if (brace) EffectManager::getInstance()->addDressUpPar(brace);
                           close();
                       })}));
}
