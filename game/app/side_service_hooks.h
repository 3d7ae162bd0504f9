#pragma once
// Where the shell hands over to the side services (exit panel, promotion, trophies, corner panels,
// screenshot, more games, locks). Each hook is the one place its owner fills in.

#include "engine/core/node.h"

class BaseView;

// The exit panel for the back key; the caller names it "tuichu_view" and adds it to the scene.
engine::Node* sideCreateExitPanel();
// The first home screen of a run asks for the four promotion catalogues, in this order.
void sideRequestPromotionCatalogues();
// Asked before leaving a screen; true when a newly won trophy is being announced instead.
bool sideIsNewOpenTrophy();
// The home screen's corner panels (the privacy-policy button is the shell's own).
engine::Node* sideCreateMoreGamesView();
engine::Node* sideCreateRateUsView();
engine::Node* sideCreateKeFuBtnView();
// The button bar's more-games button and screenshot panel.
engine::Node* sideCreateMoreGamesBtnView();
BaseView* sideCreatePrintScreenView();
// The bar's achievement and card panels, and the daily panel when today's reward is due (the
// check opens and saves the day it grants; none when it was taken today).
BaseView* sideCreateAchievementView();
BaseView* sideCreateCollectionView();
BaseView* sideCreateDailyViewIfDue();
// A new screen stands: a medal announcement that the switch swept away comes now.
void sideAnnouncePendingMedal();
// The rewarded-video lock: the ready flag and the end of a video.
bool sideRewardVideoReady();
void sideSetRewardVideoReady(bool ready);
void sideRewardVideoClose();
