/*
 * Maps each scene number to the row that describes its screen, including the function that builds
 * its view. ScreenManager looks rows up here when it leaves one screen and enters another. Most
 * screens are simply created, while the home screen has its own builder with extra work on each
 * arrival.
 */
#include "game/app/scene_table.h"

#include "game/app/effect_layer.h"
#include "game/app/home_view.h"
#include "game/app/logo_view.h"
#include "game/app/map_view.h"
#include "game/app/side_service_hooks.h"
#include "game/rewards/trophy_view.h"
#include "game/state/data_manager.h"
#include "game/steps/face_care/mask_view.h"
#include "game/steps/makeup/make_up_view.h"
#include "game/steps/outfit/dress_up_view.h"
#include "game/steps/outfit/show_view.h"
#include "game/steps/practice/practice_view.h"
#include "game/steps/training/train_view.h"

namespace {

// Gives every view class a plain function of the same signature, so one function pointer type in
// the table serves them all.
template <class T> BaseView* build() { return T::create(); }

// The first home screen of a run asks for the promotion catalogues; every home screen restarts
// the stars.
BaseView* buildHome() {
    // The flag reads false until the first home screen and is set before the request, so later
    // visits skip it.
    if (!DataManager::getInstance()->getFirstHome()) {
        DataManager::getInstance()->setFirstHome(true);
        sideRequestPromotionCatalogues();
    }
    // Needed on each visit, because changeScene empties the effect layer before the new screen is
    // built.
    EffectLayer::getInstance()->addScreenStar();
    return HomeView::create();
}

// These arrays live for the whole run, so the string_view in each row stays valid.
constexpr char kBg[] = "sound/bg.mp3";
constexpr char kBg1[] = "sound/bg1.mp3";

// clang-format off
constexpr SceneRow kScenes[] = {
    // scene            create               bar    map    next   music banner inter. gate   room
    {SCENE_LOGO,        build<LogoView>,     false, true,  false, kBg,  false, false, false, false},
    {SCENE_HOME,        buildHome,           false, true,  false, kBg,  false, false, false, false},
    {SCENE_MAP,         build<MapView>,      true,  false, false, kBg,  true,  false, true,  false},
    {SCENE_FACE_CARE,   build<MaskView>,     true,  true,  false, kBg,  true,  true,  true,  false},
    {SCENE_TRAINING,    build<TrainView>,    true,  true,  false, kBg,  true,  false, true,  false},
    {SCENE_PRACTICE,    build<PracticeView>, true,  true,  false, kBg1, true,  true,  true,  false},
    {SCENE_MAKEUP,      build<MakeUpView>,   true,  true,  true,  kBg,  true,  false, true,  false},
    {SCENE_DRESSUP,     build<DressUpView>,  true,  true,  true,  kBg,  true,  false, true,  false},
    {SCENE_SHOW,        build<ShowView>,     true,  true,  false, kBg,  true,  false, true,  false},
    {SCENE_TROPHY,      build<TrophyView>,   true,  true,  true,  kBg,  true,  false, true,  true},
};
// clang-format on

}  // namespace

// The pointer leads into the constant table and stays valid for the whole run. Callers must check
// for null, as changeScene does for the scene it leaves and the one it enters.
const SceneRow* sceneRow(int scene) {
    for (const SceneRow& row : kScenes)
        if (row.scene == scene) return &row;
    return nullptr;
}
