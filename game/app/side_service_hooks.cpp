#include "game/app/side_service_hooks.h"

#include "game/platform/ke_fu_btn_view.h"
#include "game/platform/more_games_btn_view.h"
#include "game/platform/more_games_view.h"
#include "game/platform/print_screen_view.h"
#include "game/platform/rate_us_view.h"
#include "game/promotion/app_manager.h"
#include "game/promotion/tui_chu_view.h"
#include "game/rewards/trophy_manager.h"
#include "game/rewards/trophy_view.h"
#include "game/steps/outfit/save_face_view.h"
#include "game/steps/practice/practice_view.h"
#include "game/steps/training/train_view.h"
#include "game/state/lock_manager.h"
#include "game/views/base_view.h"

// ---- side services ------------------------------------------------------------------------------

engine::Node* sideCreateExitPanel() { return TuiChuView::create(); }

void sideRequestPromotionCatalogues() {
    AppManager* apps = AppManager::getInstance();
    apps->addTuiChuAppHttp();
    apps->addXinAppHttp();
    apps->addHuoBaoAppHttp();
    apps->addChaPinAppHttp();
}

bool sideIsNewOpenTrophy() { return TrophyManager::getInstance()->getIsNewOpenTrophy(); }

engine::Node* sideCreateMoreGamesView() { return MoreGamesView::create(); }
engine::Node* sideCreateRateUsView() { return RateUsView::create(); }
engine::Node* sideCreateKeFuBtnView() { return KeFuBtnView::create(); }
engine::Node* sideCreateMoreGamesBtnView() { return MoreGamesBtnView::create(); }
BaseView* sideCreatePrintScreenView() { return PrintScreenView::create(); }

bool sideRewardVideoReady() { return LockManager::getInstance()->getRewardVideoSuccess(); }
void sideSetRewardVideoReady(bool ready) { LockManager::getInstance()->setRewardVideoSuccess(ready); }
void sideRewardVideoClose() { LockManager::getInstance()->onRewardVideoClose(); }

// ---- step screens: to be completed with their steps --------------------------------------------

BaseView* stepCreateView(int scene) {
    switch (scene) {
    case 6: return TrainView::create();
    case 7: return PracticeView::create();
    case 11: return TrophyView::create();
    default: return nullptr;
    }
}
void stepSaveMadeUpFace(engine::Node* currentScreen) {
    if (auto* makeup = dynamic_cast<SaveFaceView*>(currentScreen)) makeup->onSaveFace();
}
// The bar's next in the practice scene: the practice screen chooses piano or map; any other
// screen found there takes nothing (false).
bool stepPracticeNext(engine::Node* currentScreen) {
    auto* practice = dynamic_cast<PracticeView*>(currentScreen);
    if (!practice) return false;
    practice->onDecodeScene();
    return true;
}
