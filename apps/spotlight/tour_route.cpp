#include "apps/spotlight/tour_route.h"

#include "apps/spotlight/automation/harness.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "game/app/main_layer.h"
#include "game/app/screen_manager.h"
#include "game/app/ui_layer.h"
#include "game/rewards/trophy_manager.h"
#include "game/state/lock_manager.h"
#include "game/steps/practice/practice_gang_qin_view.h"
#include "game/steps/practice/practice_tiao_wu_view.h"
#include "game/steps/practice/practice_view.h"

namespace {

using automation::Harness;

// Every wait is what a child would see: the logo passes in half a second, a screen switch behind
// the curtain takes about three, a panel pops open in half a second.
constexpr double kPanelOpens = 0.8;
constexpr double kCurtain = 3.5;

bool atLogo(Harness& game) {
    game.wait(0.2);
    return true;
}

bool atHome(Harness& game) {
    game.wait(4.5);
    return game.find("**/@HomeView") != nullptr;
}

bool tapAndWait(Harness& game, const char* path, double seconds) {
    if (!game.tap(path)) return false;
    game.wait(seconds);
    return true;
}

bool atMap(Harness& game) { return atHome(game) && tapAndWait(game, "**/@HomeView/root/start", 1.25 + kCurtain); }

// A station of the map: the step screen behind it, settled.
template <int kLevel>
bool atStep(Harness& game) {
    static const std::string station = "**/@MapView/root/level#" + std::to_string(kLevel);
    return atMap(game) && tapAndWait(game, station.c_str(), kCurtain);
}

PracticeView* practiceScreen() { return dynamic_cast<PracticeView*>(MainLayer::getInstance()->getUINode()); }

// A beat of each kind, so the judging words show as they float up.
template <class Game>
bool judging(Harness& game) {
    PracticeView* practice = practiceScreen();
    Game* view = practice && !practice->children().empty() ? dynamic_cast<Game*>(practice->children().front()) : nullptr;
    if (!view) return false;
    engine::Size win = engine::Director::instance().windowSize();
    view->addPerfect({win.width * 0.3f, win.height * 0.55f});
    view->addGood({win.width * 0.5f, win.height * 0.64f});
    view->addMiss({win.width * 0.7f, win.height * 0.5f});
    game.wait(0.5);
    return true;
}

bool atDanceJudging(Harness& game) { return atStep<3>(game) && judging<PracticeTiaoWuView>(game); }

bool atPiano(Harness& game) {
    if (!atStep<3>(game)) return false;
    PracticeView* practice = practiceScreen();
    if (!practice || !practice->onNext()) return false;  // as the next button does once the dance is done
    game.wait(1);
    return judging<PracticeGangQinView>(game);
}

bool atSupportPanel(Harness& game) { return atHome(game) && tapAndWait(game, "**/kefu", kPanelOpens); }

bool atGamesWall(Harness& game) { return atHome(game) && tapAndWait(game, "**/@MoreGamesView/**/moregames", 1.5); }

bool atExitPanel(Harness& game) {
    if (!atHome(game)) return false;
    game.back();
    game.wait(kPanelOpens);
    return game.find("**/tuichu_view") != nullptr;
}

// The camera is in the bar's fold-out, under the gear.
bool atScreenshotPanel(Harness& game) {
    return atStep<2>(game) && tapAndWait(game, "**/set_on", 0.6) && tapAndWait(game, "**/save", 1.5);
}

bool atTrophyRoom(Harness& game) {
    if (!atHome(game)) return false;
    ScreenManager::getInstance()->changeScene(SCENE_TROPHY, true);
    game.wait(kCurtain);
    return true;
}

// Won on the map, announced before the map is left.
bool atNewTrophy(Harness& game) {
    if (!atMap(game)) return false;
    TrophyManager::getInstance()->onOpenTrophy(1);
    TrophyManager::getInstance()->setNewOpenTrophy(1);
    if (!TrophyManager::getInstance()->getIsNewOpenTrophy()) return false;
    game.wait(1.5);
    return true;
}

// A locked item tapped while the host has no video ready.
bool atNoVideo(Harness& game) {
    if (!atStep<4>(game)) return false;
    LockManager::getInstance()->onRewardVideoOpen("tour", 1);
    game.wait(kPanelOpens);
    return true;
}

constexpr TourStop kRoute[] = {
    {"consent", "Privacy consent, the first screen of a new player", true,
     [](Harness& game) {
         game.wait(0.8);
         return game.find("**/di/agree") != nullptr;
     }},
    {"logo", "Logo", false, atLogo},
    {"home", "Home screen", false, atHome},
    {"support", "Home: customer support panel", false, atSupportPanel},
    {"games_wall", "Home: more games", false, atGamesWall},
    {"exit", "Exit panel (back key)", false, atExitPanel},
    {"map", "Map of the six steps", false, atMap},
    {"face_care", "Step 1: face care", false, atStep<1>},
    {"training", "Step 2: training", false, atStep<2>},
    {"screenshot", "Photo of the screen (the bar's camera)", false, atScreenshotPanel},
    {"dance", "Step 3: dance practice, with its judging words", false, atDanceJudging},
    {"piano", "Step 3: piano practice, with its judging words", false, atPiano},
    {"makeup", "Step 4: makeup", false, atStep<4>},
    {"no_video", "A locked item without a video ready", false, atNoVideo},
    {"dressup", "Step 5: dress-up", false, atStep<5>},
    {"show", "Step 6: the show", false, atStep<6>},
    {"new_trophy", "A newly won trophy", false, atNewTrophy},
    {"trophy_room", "Trophy room", false, atTrophyRoom},
};

}  // namespace

std::span<const TourStop> tourRoute() { return kRoute; }
