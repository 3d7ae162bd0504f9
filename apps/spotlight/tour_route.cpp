#include "apps/spotlight/tour_route.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "apps/spotlight/automation/harness.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "game/app/main_layer.h"
#include "game/app/screen_manager.h"
#include "game/app/ui_layer.h"
#include "game/rewards/achievement_manager.h"
#include "game/rewards/trophy_manager.h"
#include "game/state/lock_manager.h"
#include "game/steps/face_care/mask_view.h"
#include "game/steps/face_care/mask_ya_chi_view.h"
#include "game/steps/practice/practice_gang_qin_view.h"
#include "game/steps/practice/practice_tiao_wu_view.h"
#include "game/steps/practice/practice_view.h"

namespace {

using automation::Harness;

// Every wait is what a child would see: the logo passes in half a second, a screen switch behind
// the curtain takes about three, a panel pops open in half a second.
constexpr double kPanelOpens = 0.8;
constexpr double kCurtain = 3.5;

// Game time as waits give it, with a moment of real time every few frames: the promotion panels'
// catalogues and pictures come from a server on another thread, and fill in as they arrive.
void pass(Harness& game, double seconds) {
    for (int frames = int(seconds * 60 + 0.5); frames > 0; frames -= 3) {
        game.frames(std::min(frames, 3));
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

bool atLogo(Harness& game) {
    pass(game, 0.2);
    return true;
}

bool atHome(Harness& game) {
    pass(game, 4.5);
    return game.find("**/@HomeView") != nullptr;
}

bool tapAndWait(Harness& game, const char* path, double seconds) {
    if (!game.tap(path)) return false;
    pass(game, seconds);
    return true;
}

bool atMap(Harness& game) { return atHome(game) && tapAndWait(game, "**/@HomeView/root/start", 1.25 + kCurtain); }

// A station of the map: the step screen behind it, settled.
template <int kLevel>
bool atStep(Harness& game) {
    static const std::string station = "**/@MapView/root/level#" + std::to_string(kLevel);
    return atMap(game) && tapAndWait(game, station.c_str(), kCurtain);
}

// Her glasses swiped off, as the step begins: the tools come in and scroll past once.
bool atFaceCareTools(Harness& game) {
    if (!atStep<1>(game)) return false;
    engine::Node* glasses = game.find("**/@MaskView/*/yanjing/*");
    if (!glasses) return false;
    engine::Vec2 from = Harness::centreOf(*glasses);
    game.drag(from, from + engine::Vec2(engine::Director::instance().windowSize().width * 0.22f, 0), 0.3);
    pass(game, 4);
    return game.find("**/@MaskToolView") != nullptr;
}

// The close-up of her teeth, as the magnifier at her mouth opens it.
bool atTeeth(Harness& game) {
    if (!atFaceCareTools(game)) return false;
    auto* face = dynamic_cast<MaskView*>(MainLayer::getInstance()->getUINode());
    MaskYaChiView* teeth = face ? MaskYaChiView::create() : nullptr;
    if (!teeth) return false;
    face->addSUINode(teeth, ADD_UI_SCALE);
    pass(game, kPanelOpens);
    return true;
}

bool atMakeupList(Harness& game) {
    return atStep<4>(game) && tapAndWait(game, "**/@MakeUpToolView/*/tool/tool1/yanjing", 1.2);
}

bool atDressUpList(Harness& game) {
    return atStep<5>(game) && tapAndWait(game, "**/@DressUpToolView/*/tool/tool1/toufa", 1.2);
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
    pass(game, 0.5);
    return true;
}

bool atDanceJudging(Harness& game) { return atStep<3>(game) && judging<PracticeTiaoWuView>(game); }

bool atPiano(Harness& game) {
    if (!atStep<3>(game)) return false;
    PracticeView* practice = practiceScreen();
    if (!practice || !practice->onNext()) return false;  // as the next button does once the dance is done
    pass(game, 1);
    return judging<PracticeGangQinView>(game);
}

bool atSupportPanel(Harness& game) { return atHome(game) && tapAndWait(game, "**/kefu", kPanelOpens); }

bool atGamesWall(Harness& game) { return atHome(game) && tapAndWait(game, "**/@MoreGamesView/**/moregames", 1.5); }

bool atExitPanel(Harness& game) {
    if (!atHome(game)) return false;
    game.back();
    pass(game, kPanelOpens);
    return game.find("**/tuichu_view") != nullptr;
}

// The camera is in the bar's fold-out, under the gear.
// The bar's fold-out on a step screen, then one of its buttons.
bool atBarPanel(Harness& game, const char* button, double opens) {
    return atStep<2>(game) && tapAndWait(game, "**/set_on", 0.6) && tapAndWait(game, button, opens);
}

bool atAchievements(Harness& game) { return atBarPanel(game, "**/achievement", 1.2); }
bool atCollection(Harness& game) { return atBarPanel(game, "**/collection", 1.5); }

// Enough points for the next medal, earned on the map; it is announced a moment later.
bool atNewMedal(Harness& game) {
    if (!atMap(game)) return false;
    AchievementManager* achievements = AchievementManager::getInstance();
    const int before = achievements->getNextAchievementID();
    achievements->addAchievementNum(1000, 0, 0, 340, 512);
    if (achievements->getNextAchievementID() == before) return false;
    pass(game, AchievementManager::kAnnounceDelay + 1.2);
    return true;
}

bool atDaily(Harness& game) { return atHome(game) && (pass(game, 1), game.find("**/@DailyView") != nullptr); }

bool atScreenshotPanel(Harness& game) {
    return atStep<2>(game) && tapAndWait(game, "**/set_on", 0.6) && tapAndWait(game, "**/save", 1.5);
}

bool atTrophyRoom(Harness& game) {
    if (!atHome(game)) return false;
    ScreenManager::getInstance()->changeScene(SCENE_TROPHY, true);
    pass(game, kCurtain);
    return true;
}

// Won on the map, announced before the map is left.
bool atNewTrophy(Harness& game) {
    if (!atMap(game)) return false;
    TrophyManager::getInstance()->onOpenTrophy(1);
    TrophyManager::getInstance()->setNewOpenTrophy(1);
    if (!TrophyManager::getInstance()->getIsNewOpenTrophy()) return false;
    pass(game, 1.5);
    return true;
}

// A locked item tapped while the host has no video ready.
bool atNoVideo(Harness& game) {
    if (!atStep<4>(game)) return false;
    LockManager::getInstance()->onRewardVideoOpen("tour", 1);
    pass(game, kPanelOpens);
    return true;
}

using enum TourStop::Start;

constexpr TourStop kRoute[] = {
    {"consent", "Privacy consent, the first screen of a new player", FirstLaunch,
     [](Harness& game) {
         pass(game, 0.8);
         return game.find("**/di/agree") != nullptr;
     }},
    {"logo", "Logo", Agreed, atLogo},
    {"home", "Home screen", Agreed, atHome},
    {"support", "Home: customer support panel", Agreed, atSupportPanel},
    {"games_wall", "Home: more games", Agreed, atGamesWall},
    {"exit", "Exit panel (back key)", Agreed, atExitPanel},
    {"map", "Map of the six steps", Agreed, atMap},
    {"face_care", "Step 1: face care", Agreed, atStep<1>},
    {"face_care_tools", "Step 1: face care, the glasses off and the tools in", Agreed, atFaceCareTools},
    {"teeth", "Step 1: face care, the close-up of her teeth", Agreed, atTeeth},
    {"training", "Step 2: training", Agreed, atStep<2>},
    {"screenshot", "Photo of the screen (the bar's camera)", Agreed, atScreenshotPanel},
    {"dance", "Step 3: dance practice, with its judging words", Agreed, atDanceJudging},
    {"piano", "Step 3: piano practice, with its judging words", Agreed, atPiano},
    {"makeup", "Step 4: makeup", Agreed, atStep<4>},
    {"makeup_list", "Step 4: makeup, a list of colours open", Agreed, atMakeupList},
    {"no_video", "A locked item without a video ready", Agreed, atNoVideo},
    {"dressup", "Step 5: dress-up", Agreed, atStep<5>},
    {"dressup_list", "Step 5: dress-up, a list of hair open", Agreed, atDressUpList},
    {"show", "Step 6: the show", Agreed, atStep<6>},
    {"new_trophy", "A newly won trophy", Agreed, atNewTrophy},
    {"trophy_room", "Trophy room", Agreed, atTrophyRoom},
    {"daily", "The daily reward, on the first visit of a day", DailyDue, atDaily},
    {"achievements", "Medals (the bar's medal button)", Agreed, atAchievements},
    {"new_medal", "A newly won medal", Agreed, atNewMedal},
    {"collection", "The card collection (the bar's cards button)", Agreed, atCollection},
};

}  // namespace

std::span<const TourStop> tourRoute() { return kRoute; }
