#include "game/app/game_launch.h"

#include "engine/core/director.h"
#include "game/app/bg_layer.h"
#include "game/app/button_layer.h"
#include "game/app/effect_layer.h"
#include "game/app/game_main.h"
#include "game/app/main_layer.h"
#include "game/app/map_manager.h"
#include "game/app/mini_game_layer.h"
#include "game/app/screen_manager.h"
#include "game/app/ui_layer.h"
#include "game/promotion/app_manager.h"
#include "game/rewards/achievement_manager.h"
#include "game/rewards/collection_manager.h"
#include "game/rewards/daily_manager.h"
#include "game/rewards/trophy_manager.h"
#include "game/state/data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/lock_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/head_manager.h"

namespace {

// A launch starts from a fresh process's state: the host may start the game again in the same
// process (and the tests and the script runner do), after the engine has dropped the old scene.
void resetGameState() {
    BgLayer::resetInstance();
    MainLayer::resetInstance();
    ButtonLayer::resetInstance();
    UiLayer::resetInstance();
    EffectLayer::resetInstance();
    MiniGameLayer::resetInstance();
    ScreenManager::getInstance()->reset();
    DataManager::getInstance()->reset();
    SoundManager::getInstance()->reset();
    LanguageManager::getInstance()->reset();
    MapManager::getInstance()->reset();
    AchievementManager::getInstance()->reset();
    CollectionManager::getInstance()->reset();
    DailyManager::getInstance()->reset();
    HeadManager::getInstance()->reset();
    LockManager::getInstance()->reset();
    TrophyManager::getInstance()->reset();
    AppManager::getInstance()->reset();
}

}  // namespace

void launchGame() {
    resetGameState();
    engine::Director::instance().setFrameInterval(1.0f / 60.0f);
    GameMain().onRun();
}
