/*
 * Builds the settings bar, folds and unfolds it, and passes its taps on to the screen, sound and
 * side-service code. onRun makes the buttons once; after that onSetOn and onSetOff send them
 * outward or home through swing. changeScene takes the visibility of the bar, next and map from
 * the current screen's table row, then folds. The buttons are held by weak references that may be
 * empty, so a missing picture costs one button and not the whole bar.
 */
#include "game/app/button_layer.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/app/effect_layer.h"
#include "game/app/layer_instance.h"
#include "game/app/main_layer.h"
#include "game/app/scene_table.h"
#include "game/app/screen_manager.h"
#include "game/app/side_service_hooks.h"
#include "game/app/ui_layer.h"
#include "game/platform/sdk_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/base_view.h"
#include "game/views/effect_manager.h"

using namespace engine;

namespace {
LayerInstance<ButtonLayer> instance;
constexpr char kClick[] = "click_btn.mp3";
constexpr float kSwing = 0.3f;
void click() { SoundManager::getInstance()->onPlayEffect(kClick); }
}  // namespace

ButtonLayer* ButtonLayer::getInstance() { return instance.get(); }

bool ButtonLayer::init() {
    if (!Layer::init()) return false;
    margin_ = 10;
    onRun();
    return true;
}

float ButtonLayer::smallScale() const { return ScreenManager::getScreenSmallScale(680, 1024); }

void ButtonLayer::onRun() {
    float s = smallScale();
    // Names are for scripts and dumps; the game finds its buttons through its own references.
    auto make = [&](const char* name, const char* picture, void (ButtonLayer::*handler)(engine::MenuItemImage*)) {
        // The handler is captured by value, because make's arguments are gone by the time the
        // button is tapped.
        engine::MenuItemImage* b = engine::MenuItemImage::create(picture, picture, picture, [this, handler](engine::MenuItemImage* sender) { (this->*handler)(sender); });
        if (b) {
            b->setScale(s);
            b->setName(name);
        }
        else
            logf("button bar: no picture \"%s\"", picture);
        return b;
    };
    engine::MenuItemImage* setOn = make("set_on", "mainbtn_set_on.png", &ButtonLayer::onSetOn);
    engine::MenuItemImage* setOff = make("set_off", "mainbtn_set_off.png", &ButtonLayer::onSetOff);
    engine::MenuItemImage* home = make("home", "mainbtn_home.png", &ButtonLayer::onHome);
    // Each sound button shows the present state, so its tap asks for the opposite: musicOn calls
    // onMusicOff and musicOff calls onMusicOn.
    engine::MenuItemImage* musicOn = make("music_on", "mainbtn_music_on.png", &ButtonLayer::onMusicOff);
    engine::MenuItemImage* musicOff = make("music_off", "mainbtn_music_off.png", &ButtonLayer::onMusicOn);
    engine::MenuItemImage* next = make("next", "mainbtn_next.png", &ButtonLayer::onNext);
    engine::MenuItemImage* save = make("save", "mainbtn_save.png", &ButtonLayer::onSave);
    engine::MenuItemImage* common = make("common", "mainbtn_common.png", &ButtonLayer::onCommon);
    engine::MenuItemImage* map = make("map", "mainbtn_map.png", &ButtonLayer::onMap);
    engine::MenuItemImage* achievement = make(kAchievementName, "mainbtn_achievement.png", &ButtonLayer::onAchievement);
    engine::MenuItemImage* collection = make(kCollectionName, "mainbtn_collection.png", &ButtonLayer::onCollection);
    setOn_ = setOn, setOff_ = setOff, home_ = home, musicOn_ = musicOn, musicOff_ = musicOff;
    next_ = next, save_ = save, common_ = common, map_ = map;
    achievement_ = achievement, collection_ = collection;

    // Later children draw on top, so the two settings buttons cover the folded buttons.
    engine::Menu* mainMenu = engine::Menu::create();
    for (engine::MenuItemImage* b : {home, musicOn, musicOff, save, common, map, achievement, collection, setOn, setOff})
        if (b) mainMenu->addItem(b);
    addChild(mainMenu);
    mainMenu->setPosition(0, 0);
    // Next has its own menu at the layer's origin and is placed in window coordinates; the items
    // of mainMenu are placed as offsets from the settings button.
    engine::Menu* nextMenu = engine::Menu::create();
    if (next) nextMenu->addItem(next);
    addChild(nextMenu);
    nextMenu->setPosition(0, 0);
    mainMenu_ = mainMenu, nextMenu_ = nextMenu;

    Size win = Director::instance().windowSize();
    float m = float(margin_);
    // The settings button's size stands for every button's. A width of 90 with margin 10 at scale
    // 0.5 gives a step of 50; without the picture only the scaled margin, 5, is left.
    Size c = setOn ? setOn->contentSize() : Size();
    dx_ = (c.width + m) * s;
    dy_ = (c.height + m) * s;
    float top = win.height - ScreenManager::getScreenFullScaleY(1024) * 160;

    if (next) {
        // Half the width plus the margin in from the right edge: in a window 680 wide, a button
        // 100 wide at scale 1 is centred at 620.
        next->setPosition(win.width - (next->contentSize().width * 0.5f + m) * next->scaleX(), top);
        // scaleTo takes absolute scales, hence the factor s: at 0.5 the button swells and shrinks
        // between 0.4 and 0.6.
        next->run(act::forever(act::sequence({act::scaleTo(1.5f, kNextPulseSmallest * s), act::scaleTo(1.5f, kNextPulseLargest * s)})));
    }
    // Must be set before the first onSetOff below, which places the more-games button from this
    // position.
    mainMenu->setPosition((c.width * 0.5f + m) * s, top);

    if (Node* more = sideCreateMoreGamesBtnView()) {
        addChild(more);
        moreGames_ = more;
    }
    onSetOff(nullptr);
    if (SoundManager::getInstance()->getSoundFlag())
        onMusicOn(nullptr);
    else
        onMusicOff(nullptr);
}

void ButtonLayer::onEnter() {
    Layer::onEnter();
    if (listener_) InputDispatcher::instance().remove(listener_.get());
    listener_ = TouchListener::create();
    listener_->swallows = true;
    // An unfolded bar folds on a tap anywhere outside its buttons, and that tap reaches nothing.
    listener_->onBegan = [this](const Touch&) {
        // setOff appears 0.3 s into an unfold and hides 0.3 s into a fold, so its visibility
        // stands for an open bar. Otherwise the touch is declined.
        engine::MenuItemImage* off = setOff_.get();
        return off && off->visible();
    };
    listener_->onEnded = [this](const Touch&) { onSetOff(nullptr); };
    listener_->onCancelled = listener_->onEnded;
    InputDispatcher::instance().add(listener_.get(), this);
}

void ButtonLayer::onExit() {
    if (listener_) InputDispatcher::instance().remove(listener_.get());
    listener_.reset();
    Layer::onExit();
}

// Moves and tilts a button for 0.3 s, straightens it in 0.1 s, then hides it if asked. Stopping
// its actions first keeps an unfinished fold from hiding a button that has just been unfolded. It
// never shows a button, so callers do that beforehand.
void ButtonLayer::swing(Node* button, Vec2 target, float angle, bool unfold, bool hideAtEnd) {
    if (!button) return;
    button->stopAllActions();
    Action* move = unfold ? act::backOut(act::moveTo(kSwing, target)) : act::backIn(act::moveTo(kSwing, target));
    std::vector<Action*> steps{act::together({move, act::rotateTo(kSwing, angle)}), act::rotateTo(0.1f, 0)};
    if (hideAtEnd) steps.push_back(act::hide());
    button->run(act::sequence(steps));
}

void ButtonLayer::onSetOn(engine::MenuItemImage* sender) {
    click();
    engine::MenuItemImage* setOn = setOn_.get();
    engine::MenuItemImage* setOff = setOff_.get();
    // Stopping first keeps a fold still running from flipping the settings buttons back later.
    if (setOn) {
        setOn->stopAllActions();
        setOn->run(act::sequence({act::rotateTo(0.15f, 60), act::rotateTo(0.15f, 0), act::hide()}));
    }
    if (setOff) {
        setOff->stopAllActions();
        setOff->run(act::sequence({act::delay(kSwing), act::show()}));
    }
    bool soundOn = SoundManager::getInstance()->getSoundFlag();
    if (Node* b = home_.get()) b->setVisible(true);
    swing(home_.get(), {dx_, 0}, 60, true, false);
    // The reward panels follow home along the top row.
    if (Node* b = achievement_.get()) b->setVisible(true);
    swing(achievement_.get(), {2 * dx_, 0}, 60, true, false);
    if (Node* b = collection_.get()) b->setVisible(true);
    swing(collection_.get(), {3 * dx_, 0}, 60, true, false);
    // Both sound buttons swing to the same slot; the flag picks which one is seen.
    if (Node* b = musicOn_.get()) b->setVisible(soundOn);
    swing(musicOn_.get(), {0, -dy_}, -60, true, false);
    if (Node* b = musicOff_.get()) b->setVisible(!soundOn);
    swing(musicOff_.get(), {0, -dy_}, -60, true, false);
    if (Node* b = save_.get()) b->setVisible(true);
    swing(save_.get(), {0, -2 * dy_}, -60, true, false);
    if (Node* b = common_.get()) b->setVisible(true);
    swing(common_.get(), {0, -3 * dy_}, -60, true, false);
    // No setVisible here: changeScene decides whether the screen has a map button. Folded, it
    // rests one step down instead of hiding.
    swing(map_.get(), {0, -4 * dy_}, -60, true, false);
    if (Node* menu = mainMenu_.get()) {
        bool mapShown = map_.get() && map_.get()->visible();
        Vec2 p = menu->position();
        // More-games is a child of the layer, not of the menu, so its target starts from the
        // menu's position. With a step of 90 and the menu at y 800, it goes to 240 with the map
        // showing and 330 without.
        swing(moreGames_.get(), {p.x, p.y - ((mapShown ? 6 : 5) * dy_ + 20)}, -60, true, false);
    }
}

// Serves both the button's tap, which passes a sender and clicks, and calls from code, which pass
// null and stay silent.
void ButtonLayer::onSetOff(engine::MenuItemImage* sender) {
    if (sender) click();
    if (engine::MenuItemImage* setOn = setOn_.get()) {
        setOn->stopAllActions();
        setOn->run(act::sequence({act::delay(kSwing), act::show()}));
    }
    if (engine::MenuItemImage* setOff = setOff_.get()) {
        setOff->stopAllActions();
        setOff->run(act::sequence({act::rotateTo(0.15f, 60), act::rotateTo(0.15f, 0), act::hide()}));
    }
    swing(home_.get(), {0, 0}, 60, false, true);
    swing(achievement_.get(), {0, 0}, 60, false, true);
    swing(collection_.get(), {0, 0}, 60, false, true);
    swing(musicOn_.get(), {0, 0}, -60, false, true);
    swing(musicOff_.get(), {0, 0}, -60, false, true);
    swing(save_.get(), {0, 0}, -60, false, true);
    swing(common_.get(), {0, 0}, -60, false, true);
    swing(map_.get(), {0, -dy_}, -60, false, false);
    if (Node* menu = mainMenu_.get()) {
        bool mapShown = map_.get() && map_.get()->visible();
        Vec2 p = menu->position();
        // The sum from onSetOn with fewer rows: a step of 90 and a menu at y 800 give 510 with the
        // map, 600 without.
        swing(moreGames_.get(), {p.x, p.y - ((mapShown ? 3 : 2) * dy_ + 20)}, -60, false, false);
    }
}

// ScreenManager must already hold the new screen's number, because the row is looked up by it.
void ButtonLayer::changeScene() {
    // A number without a screen gets no bar either.
    const SceneRow* row = sceneRow(ScreenManager::getInstance()->getCurrentScene());
    setVisible(row && row->bar);
    // Straight from the row, without the celebration: nothing has been done on the screen yet.
    if (engine::MenuItemImage* next = next_.get()) next->setVisible(row && row->nextAtStart);
    // Set before the fold, because onSetOff places more-games by whether the map button is
    // visible.
    if (engine::MenuItemImage* map = map_.get()) map->setVisible(row && row->mapButton);
    onSetOff(nullptr);
}

// Only the change from hidden to visible sets off the particles and the sound. Repeating true
// returns early, and false just hides the button.
void ButtonLayer::setNextVisible(bool visible) {
    engine::MenuItemImage* next = next_.get();
    if (!next) return;
    if (next->visible() && visible) return;
    next->setVisible(visible);
    if (!visible) return;
    EffectLayer::getInstance()->addParticle("xiaoxing.plist", next);
    SoundManager::getInstance()->onPlayEffect("lingling.mp3");
}

void ButtonLayer::press(engine::MenuItemImage* button) {
    if (button) EffectManager::getInstance()->playToFlatToInit(button, smallScale(), smallScale());
}

void ButtonLayer::onHome(engine::MenuItemImage*) {
    // The null sender keeps the fold silent, so the tap makes one click.
    onSetOff(nullptr);
    ScreenManager::getInstance()->changeScene(SCENE_HOME, true);
    click();
}

void ButtonLayer::onMap(engine::MenuItemImage*) {
    onSetOff(nullptr);
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    click();
}

void ButtonLayer::onNext(engine::MenuItemImage*) {
    click();
    // The screen may take the press (practice swaps the dance for the piano); otherwise, the map.
    if (BaseView* screen = MainLayer::getInstance()->getUINode(); screen && screen->onNext()) return;
    // Reached when there is no screen or its onNext returns false.
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
}

void ButtonLayer::onMusicOff(engine::MenuItemImage* sender) {
    if (sender) click();
    SoundManager::getInstance()->onStopSound();
    // Read after the manager was told to stop, so the buttons follow the flag it now reports.
    bool on = SoundManager::getInstance()->getSoundFlag();
    if (engine::MenuItemImage* b = musicOn_.get()) b->setVisible(on);
    // Derived from the other button and not from the flag: if musicOn is missing, this one shows
    // in either state.
    if (engine::MenuItemImage* b = musicOff_.get()) b->setVisible(!(musicOn_.get() && musicOn_.get()->visible()));
    press(musicOff_.get());
}

void ButtonLayer::onMusicOn(engine::MenuItemImage* sender) {
    if (sender) click();
    SoundManager::getInstance()->onPlaySound();
    bool on = SoundManager::getInstance()->getSoundFlag();
    if (engine::MenuItemImage* b = musicOn_.get()) b->setVisible(on);
    if (engine::MenuItemImage* b = musicOff_.get()) b->setVisible(!on);
    press(musicOn_.get());
}

void ButtonLayer::onSave(engine::MenuItemImage*) {
    if (BaseView* panel = sideCreatePrintScreenView()) UiLayer::getInstance()->addHideBannerUI(panel);
    click();
    press(save_.get());
}

void ButtonLayer::onCommon(engine::MenuItemImage*) {
    SDKManager::showCommon();
    click();
    press(common_.get());
}

// The reward buttons fold the bar behind the panel they open, so it is tidy when the panel closes.
// They are not squashed like the others: the squash stops the fold that takes them home, and the
// pressed button would stay behind alone in the folded bar.
void ButtonLayer::onAchievement(engine::MenuItemImage*) {
    onSetOff(nullptr);
    if (BaseView* panel = sideCreateAchievementView()) UiLayer::getInstance()->addSUINode(panel, ADD_UI_SCALE);
    click();
}

void ButtonLayer::onCollection(engine::MenuItemImage*) {
    onSetOff(nullptr);
    // The collection grows in by itself.
    if (BaseView* panel = sideCreateCollectionView()) UiLayer::getInstance()->addChild(panel);
    click();
}
