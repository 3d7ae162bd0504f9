/*
 * Takes the photo and shows it in a pop-up with buttons to keep, send or close it. onRun plays the
 * flash, loads the panel, has PrintScreenManager draw the picture and puts a snapshot of it in the
 * panel. A touch picks its button when it begins and acts when it ends: "email" and "photo" go to
 * the manager, "close" to UiLayer. The shared effect layer is hidden while the preview is up, and
 * onExit shows it again.
 */
#include "game/platform/print_screen_view.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "game/app/effect_layer.h"
#include "game/app/reader_manager.h"
#include "game/app/screen_manager.h"
#include "game/app/ui_layer.h"
#include "game/platform/print_screen_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/reading_order.h"
#include "game/views/touch_priority.h"

using namespace engine;

namespace {

constexpr const char* kCameraSound = "printscreen/xiangji.mp3";
constexpr const char* kBackdrop = "backdrop";

// The camera flash over everything.
void addPrintScreen() {
    SoundManager::getInstance()->onPlayEffect(kCameraSound);
    EffectLayer* effects = EffectLayer::getInstance();
    Sprite* flash = Sprite::create("printscreen/effect.png");
    if (!effects || !flash) return;
    const Size window = Director::instance().windowSize();
    const Size size = flash->contentSize();
    flash->setPosition(window.width * 0.5f, window.height * 0.5f);
    // Each axis is scaled on its own to fill the window: a 100 by 100 picture in a 680 by 1024
    // window gets 6.8 and 10.24. The test keeps an empty picture from dividing by zero.
    if (size.width > 0 && size.height > 0) flash->setScale(window.width / size.width, window.height / size.height);
    flash->setOpacity(100);
    effects->addChild(flash);
    // Four fades of 0.05 seconds make two blinks in 0.2 seconds, and then the sprite removes
    // itself so that nothing stays behind in the shared layer.
    flash->run(act::sequence({act::fadeTo(0.05f, 255), act::fadeTo(0.05f, 100), act::fadeTo(0.05f, 255),
                              act::fadeTo(0.05f, 100), act::removeSelf()}));
}

}  // namespace

void PrintScreenView::registerListener(TouchListener* listener) {
    InputDispatcher::instance().add(listener, TOUCH_PRIORITY_SCREENSHOT, this);
}

void PrintScreenView::onRun() {
    addPrintScreen();
    // The delay matches the flash's 0.2 seconds: the flash is a child of the layer hidden here,
    // and hiding it sooner would cut the flash short.
    run(act::sequence({act::delay(0.2f), act::call([] {
                           if (EffectLayer* effects = EffectLayer::getInstance()) effects->setVisible(false);
                       })}));
    SoundManager::getInstance()->onPlayEffect(kCameraSound);
    const Size window = Director::instance().windowSize();
    if (Sprite* backdrop = Sprite::create("printscreen/printscreen_alpha_bg.png")) {
        backdrop->setScale(ScreenManager::getScreenBigScale680_1024());
        backdrop->setPosition(window.width * 0.5f, window.height * 0.5f);
        addChild(backdrop, 0, kBackdrop);
    }
    Node* panel = ReaderManager::getNodeFromStudio680_1024("printscreen/printscreen.csb", ALIGN_CENTER, SCALE_FULL_XY);
    if (!panel) return;
    setUINode(panel);
    addChild(panel);
    placeInReadingOrder(panel->childByName("photo"), panel->childByName("email"));
    for (const char* button : {"photo", "email"}) mirrorInReadingOrder(panel->childByName(button));
    Node* holder = panel->childByName("png");
    Node* frame = panel->childByName("core");
    // This view is not in the scene yet, so it is not in its own picture.
    RenderTexture* picture = PrintScreenManager::getInstance()->printScreen();
    if (holder && picture && picture->sprite() && !picture->parent()) {
        // The manager keeps its render texture and draws the next photo into it, so the preview
        // shows a snapshot instead.
        Sprite* shown = Sprite::create(picture->snapshotTexture());
        if (shown) {
            const Size h = holder->contentSize();
            shown->setAnchor({0.5f, 0.5f});
            shown->setPosition(h.width * 0.5f, h.height * 0.5f);
            // The picture is as large as the window, so this brings it to the frame's size: a
            // frame 340 wide at scale 1 in a window 680 wide gives 0.5.
            if (frame && window.width > 0 && window.height > 0)
                shown->setScale(frame->contentSize().width * frame->scaleX() / window.width,
                                frame->contentSize().height * frame->scaleY() / window.height);
            holder->addChild(shown, 0, "picture");
        }
    }
    // The buttons stay round whatever the window's shape.
    const float sx = panel->scaleX(), sy = panel->scaleY();
    // The panel is stretched by sx and sy, and the longer axis is scaled back on each button: with
    // sx 1 and sy 1.25 the button's y scale is 0.8, and 1.25 * 0.8 is 1 again.
    for (const char* name : {"close", "email", "photo"}) {
        Node* button = panel->childByName(name);
        if (!button || sx <= 0 || sy <= 0) continue;
        if (sx <= sy)
            button->setScaleY(sx / sy);
        else
            button->setScaleX(sy / sx);
    }
}

void PrintScreenView::onExit() {
    // The layer is shared with the rest of the game and would stay hidden after the preview if it
    // were not shown again here.
    if (EffectLayer* effects = EffectLayer::getInstance()) effects->setVisible(true);
    UIView::onExit();
}

bool PrintScreenView::onTouchBegan(const Touch& touch) {
    setClickNode(hitChild(getUINode(), {"close", "email", "photo"}, touch.location));
    // Claims touches that hit no button as well, so they end here without effect.
    return true;
}

void PrintScreenView::onTouchEnded(const Touch& touch) {
    Node* clicked = getClickNode();
    if (!clicked) return;
    setClickNode(nullptr);
    if (clicked->name() == "email") {
        PrintScreenManager::getInstance()->sendEmailPrintScreen();
    } else if (clicked->name() == "photo") {
        PrintScreenManager::getInstance()->savePrintScreen();
    } else if (clicked->name() == "close") {
        // It shrinks away as every pop-up does, covering the screen until it has gone: its close
        // button sits over the bar's next button, and the second tap of a double tap on close
        // would otherwise leave the screen. The banner comes back once it has gone.
        if (Node* backdrop = childByName(kBackdrop)) backdrop->run(act::fadeTo(0.5f, 0));
        if (UiLayer* ui = UiLayer::getInstance())
            ui->removeSUINode(this, ADD_UI_SCALE, [] {
                if (UiLayer* layer = UiLayer::getInstance()) layer->removeHideBannerUI(nullptr);
            });
    }
}
