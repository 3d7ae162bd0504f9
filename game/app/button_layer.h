#pragma once
// The bar above every screen: a settings button that unfolds home, sound, save, rate and map and
// the achievement and card panels, a more-games button, and the pulsing next button that moves
// the player on from a step.

#include "engine/core/node.h"
#include "engine/input/touch.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_image.h"

class ButtonLayer : public engine::Layer {
public:
    // The names scripts tap the two reward buttons by; rewards fly to them.
    static constexpr const char* kAchievementName = "achievement";
    static constexpr const char* kCollectionName = "collection";

    static ButtonLayer* getInstance();
    bool init();

    void onRun();
    void changeScene();
    void setNextVisible(bool visible);
    void onSetOn(engine::MenuItemImage* sender);
    void onSetOff(engine::MenuItemImage* sender);
    void onHome(engine::MenuItemImage* sender);
    void onMap(engine::MenuItemImage* sender);
    void onNext(engine::MenuItemImage* sender);
    void onMusicOn(engine::MenuItemImage* sender);
    void onMusicOff(engine::MenuItemImage* sender);
    void onSave(engine::MenuItemImage* sender);
    void onCommon(engine::MenuItemImage* sender);
    void onAchievement(engine::MenuItemImage* sender);
    void onCollection(engine::MenuItemImage* sender);

    void onEnter() override;
    void onExit() override;

    // The next button breathes between these sizes, times its scale.
    static constexpr float kNextPulseSmallest = 0.8f, kNextPulseLargest = 1.2f;

    // For tests and dumps: the buttons by their role.
    engine::MenuItemImage* setOnButton() const { return setOn_.get(); }
    engine::MenuItemImage* setOffButton() const { return setOff_.get(); }
    engine::MenuItemImage* nextButton() const { return next_.get(); }
    engine::MenuItemImage* mapButton() const { return map_.get(); }
    engine::MenuItemImage* achievementButton() const { return achievement_.get(); }
    engine::MenuItemImage* collectionButton() const { return collection_.get(); }
    engine::Node* moreGamesView() const { return moreGames_.get(); }
    float stepX() const { return dx_; }
    float stepY() const { return dy_; }

private:
    template <class T> friend class LayerInstance;
    ButtonLayer() = default;
    float smallScale() const;
    void swing(engine::Node* button, engine::Vec2 target, float angle, bool unfold, bool hideAtEnd);
    void press(engine::MenuItemImage* button);

    engine::WeakRef<engine::MenuItemImage> setOn_, setOff_, home_, musicOn_, musicOff_, next_, save_, common_, map_;
    engine::WeakRef<engine::MenuItemImage> achievement_, collection_;
    engine::WeakRef<engine::Menu> mainMenu_, nextMenu_;
    engine::WeakRef<engine::Node> moreGames_;
    int32_t margin_ = 10;
    float dx_ = 0, dy_ = 0;
    engine::Ref<engine::TouchListener> listener_;
};
