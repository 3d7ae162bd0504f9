/*
 * Thin forwarding between the shell and the side services: a function here either builds a view
 * through its class's create() or passes calls to a manager's single instance, so no state is kept
 * in these functions.
 */
#include "game/app/side_service_hooks.h"

#include "game/platform/ke_fu_btn_view.h"
#include "game/platform/more_games_btn_view.h"
#include "game/platform/more_games_view.h"
#include "game/platform/print_screen_view.h"
#include "game/platform/rate_us_view.h"
#include "game/promotion/app_manager.h"
#include "game/promotion/tui_chu_view.h"
#include "game/rewards/achievement_manager.h"
#include "game/rewards/achievement_view.h"
#include "game/rewards/collection_view.h"
#include "game/rewards/daily_manager.h"
#include "game/rewards/daily_view.h"
#include "game/rewards/trophy_manager.h"
#include "game/state/lock_manager.h"
#include "game/views/base_view.h"

// ---- side services ------------------------------------------------------------------------------

engine::Node* sideCreateExitPanel() { return TuiChuView::create(); }

void sideRequestPromotionCatalogues() {
    // One instance takes all four requests, and the calls are made in the order the header
    // promises.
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
// Returning a BaseView* needs the complete view class for the conversion, which is why the view
// headers are included here while the header only declares BaseView forward.
BaseView* sideCreatePrintScreenView() { return PrintScreenView::create(); }

BaseView* sideCreateAchievementView() { return AchievementView::create(); }
BaseView* sideCreateCollectionView() { return CollectionView::create(); }
BaseView* sideCreateDailyViewIfDue() {
    // The check runs on every call and decides whether a view is built at all, so calling this is
    // more than a query, and the caller must handle nullptr.
    return DailyManager::getInstance()->onOpenDailyView() ? DailyView::create() : nullptr;
}

void sideAnnouncePendingMedal() { AchievementManager::getInstance()->onAnnouncePending(); }

bool sideRewardVideoReady() { return LockManager::getInstance()->getRewardVideoSuccess(); }
void sideSetRewardVideoReady(bool ready) { LockManager::getInstance()->setRewardVideoSuccess(ready); }
void sideRewardVideoClose() { LockManager::getInstance()->onRewardVideoClose(); }
