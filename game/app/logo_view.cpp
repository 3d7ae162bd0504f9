/*
 * Shows the curtain's picture, when one can be created, and half a second later switches to the
 * home screen under the curtain.
 */
#include "game/app/logo_view.h"

#include "engine/actions/action.h"
#include "engine/media/sprite.h"
#include "game/app/loading_picture.h"
#include "game/app/screen_manager.h"

using namespace engine;

void LogoView::onRun() {
    if (Sprite* picture = createLoadingPicture()) addChild(picture);
    run(act::sequence({act::delay(0.5f), act::call([] { ScreenManager::getInstance()->changeScene(SCENE_HOME, true); })}));
}
