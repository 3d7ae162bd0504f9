// A pop-up that is closing acts on no touch, yet nothing it covered may be touched until it is
// gone: a child who taps "close" twice, or taps while the panel shrinks, must not press a tool or
// a button behind it. One row per pop-up of the game that closes with an animation.

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "game/app/main_layer.h"
#include "game/app/screen_manager.h"
#include "game/app/ui_layer.h"
#include "game/app/button_layer.h"
#include "game/platform/ke_fu_view.h"
#include "game/platform/print_screen_view.h"
#include "game/promotion/app_view.h"
#include "game/promotion/cai_ni_xi_huan_view.h"
#include "game/promotion/tui_chu_view.h"
#include "game/rewards/achievement_view.h"
#include "game/rewards/collection_view.h"
#include "game/rewards/daily_view.h"
#include "game/steps/face_care/mask_view.h"
#include "game/steps/face_care/mask_ya_chi_view.h"
#include "tests/support/shell_fixture.h"

namespace {

// Stands for the screen under a pop-up: it claims every touch that reaches it and counts them.
class Probe : public BaseView {
public:
    bool onTouchBegan(const engine::Touch&) override {
        ++reached;
        return true;
    }
    int reached = 0;
};

engine::Node* uiLayer() { return UiLayer::getInstance(); }
engine::Node* scene() { return engine::Director::instance().runningScene(); }
MaskView* faceCare() { return dynamic_cast<MaskView*>(MainLayer::getInstance()->getUINode()); }
engine::Node* faceCareScreen() { return faceCare(); }

template <class T>
T* firstOf(engine::Node* parent) {
    if (parent)
        for (engine::Node* child : parent->children())
            if (auto* view = dynamic_cast<T*>(child)) return view;
    return nullptr;
}

struct PopUp {
    const char* what;
    bool onFaceCare;              // opened over the face-care screen, else over the home screen
    engine::Node* (*parent)();    // where the pop-up lives, above what it covers
    BaseView* (*open)(automation::Harness&);
    const char* close;            // its close button
};

void PrintTo(const PopUp& row, std::ostream* out) { *out << row.what; }

// Opened as the game opens it: through the pop-up layer's opening animation, or simply added.
template <class T>
BaseView* scaledOntoUiLayer(automation::Harness&) {
    T* panel = T::create();
    UiLayer::getInstance()->addSUINode(panel, ADD_UI_SCALE);
    return panel;
}
template <class T, engine::Node* (*Parent)()>
BaseView* addedTo(automation::Harness&) {
    T* panel = T::create();
    Parent()->addChild(panel);
    return panel;
}
BaseView* byTheCameraButton(automation::Harness&) {
    PrintScreenView* preview = PrintScreenView::create();
    UiLayer::getInstance()->addHideBannerUI(preview);
    return preview;
}
BaseView* byTheBackKey(automation::Harness& game) {
    game.back();
    return firstOf<TuiChuView>(scene());
}
BaseView* overHerTeeth(automation::Harness&) {
    MaskYaChiView* teeth = MaskYaChiView::create();
    faceCare()->addSUINode(teeth, ADD_UI_SCALE);
    return teeth;
}

const PopUp kPopUps[] = {
    {"achievement panel", false, uiLayer, scaledOntoUiLayer<AchievementView>, "**/@AchievementView/root/close"},
    {"card collection", false, uiLayer, addedTo<CollectionView, uiLayer>, "**/@CollectionView/root/close"},
    {"daily reward", false, uiLayer, scaledOntoUiLayer<DailyView>, "**/@DailyView/root/daily/close"},
    {"support panel", false, uiLayer, scaledOntoUiLayer<KeFuView>, "**/@KeFuView/**/close"},
    {"you-may-like panel", false, uiLayer, addedTo<CaiNiXiHuanView, uiLayer>, "**/@CaiNiXiHuanView/root/bg/btn_close"},
    {"more-games wall", false, scene, addedTo<AppView, scene>, "**/@AppView/**/close"},
    {"screenshot preview", false, uiLayer, byTheCameraButton, "**/@PrintScreenView/root/close"},
    {"exit panel of the back key", false, scene, byTheBackKey, "**/@TuiChuView/root/close"},
    {"teeth close-up", true, faceCareScreen, overHerTeeth, "**/@MaskYaChiView/*/close"},
};

class ClosingPopUps : public ShellTest, public ::testing::WithParamInterface<PopUp> {
protected:
    void enterFaceCare() {
        homeToMap();
        ASSERT_TRUE(game->tap("**/@MapView/root/level#1"));
        for (int i = 0; i < 600 && !faceCare(); ++i) game->frames(1);
        ASSERT_NE(faceCare(), nullptr);
        game->wait(1.8);  // the curtain of the switch has gone
    }
};

TEST_P(ClosingPopUps, ATapWhileItClosesReachesNothingBelowAndOnceItIsGoneTapsReachTheScreenAgain) {
    const PopUp& row = GetParam();
    launchToHome();
    if (row.onFaceCare) enterFaceCare();
    engine::Node* parent = row.parent();
    ASSERT_NE(parent, nullptr);
    Probe* below = BaseView::make<Probe>();
    below->setContentSize(engine::Director::instance().windowSize());
    parent->addChild(below);  // before the pop-up, so the pop-up is above it

    BaseView* popUp = row.open(*game);
    ASSERT_NE(popUp, nullptr);
    engine::WeakRef<engine::Node> alive(popUp);
    game->wait(0.8);  // opened and at rest
    const engine::Vec2 middle{360, 640};
    game->tap(middle);
    EXPECT_EQ(below->reached, 0) << "an open pop-up is modal";

    ASSERT_TRUE(game->tap(row.close));
    ASSERT_TRUE(alive.alive() && popUp->getIsClose()) << "it closes with an animation";
    const size_t soundsBefore = effects().size();
    // The close button pressed again at once, then taps in the middle until it is gone.
    game->tap(row.close);
    int tapsWhileClosing = 1;
    for (int frame = 0; frame < 120 && alive.alive(); frame += 6) {
        game->tap(middle);
        game->frames(5);
        ++tapsWhileClosing;
    }
    ASSERT_FALSE(alive.alive()) << "it is gone within two seconds";
    EXPECT_GE(tapsWhileClosing, 3);
    EXPECT_EQ(below->reached, 0) << "a tap during the closing animation fell through";
    EXPECT_EQ(effects().size(), soundsBefore) << "the closing pop-up answered a tap";

    game->tap(middle);
    EXPECT_EQ(below->reached, 1) << "once it is gone the screen takes touches again";
}

// The preview's close button sits over the bar's next button: a double tap on close used to leave
// the screen.
using ScreenshotPreview = ShellTest;

TEST_F(ScreenshotPreview, ADoubleTapOnItsCloseStaysOnTheScreenWhoseNextButtonIsUnderIt) {
    launchToHome();
    homeToMap();
    ASSERT_TRUE(game->tap("**/@MapView/root/level#4"));
    for (int i = 0; i < 600 && !game->find("@MainLayer/@MakeUpView"); ++i) game->frames(1);
    game->wait(1.8);
    ASSERT_TRUE(game->tap("**/@ButtonLayer/**/set_on"));
    game->wait(0.5);
    ASSERT_TRUE(game->tap("**/@ButtonLayer/**/save"));
    game->wait(0.6);
    engine::Node* close = game->find("**/@PrintScreenView/root/close");
    engine::Node* next = ButtonLayer::getInstance()->nextButton();
    ASSERT_TRUE(close && next && next->visible());
    const engine::Rect a = close->worldBox(), b = next->worldBox();
    ASSERT_TRUE(a.intersects(b)) << "the buttons no longer overlap: this test has nothing to guard";
    const engine::Vec2 both{(std::max(a.minX(), b.minX()) + std::min(a.maxX(), b.maxX())) / 2,
                            (std::max(a.minY(), b.minY()) + std::min(a.maxY(), b.maxY())) / 2};
    game->tap(both);
    game->frames(4);
    game->tap(both);
    game->wait(2);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAKEUP);
    EXPECT_EQ(game->find("**/@PrintScreenView"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryPopUp, ClosingPopUps, ::testing::ValuesIn(kPopUps), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

}  // namespace
