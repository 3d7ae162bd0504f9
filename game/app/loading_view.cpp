/*
 * Shows the loading curtain and dissolves it when the switch is done. onEnter builds the picture
 * and the animated layout on one named grid node, and onClear finds that node by name to fade its
 * tiles.
 */
#include "game/app/loading_view.h"

#include "engine/actions/action.h"
#include "engine/media/grid_node.h"
#include "engine/media/sprite.h"
#include "game/app/loading_picture.h"
#include "game/app/reader_manager.h"
#include "game/views/touch_priority.h"

using namespace engine;

namespace {
constexpr char kGrid[] = "grid";
constexpr int kTiles = 8;
}  // namespace

void LoadingView::registerListener(TouchListener* listener) {
    InputDispatcher::instance().add(listener, TOUCH_PRIORITY_CURTAIN, this);
}

void LoadingView::onEnter() {
    BaseView::onEnter();
    // Entering the scene again must not build a second grid over the first.
    if (built_) return;
    built_ = true;
    // Everything the curtain shows sits on one grid node, so that its tiles dissolve together.
    GridNode* grid = GridNode::create();
    grid->setName(kGrid);
    addChild(grid);
    if (Sprite* picture = createLoadingPicture()) {
        picture->setOpacity(0);
        picture->run(act::fadeTo(0.5f, 255));
        grid->addChild(picture);
    }
    if (Node* layout = ReaderManager::getActionNodeFromStudio680_1024("loader/loading.csb", ALIGN_BOTTOM_MIDDLE,
                                                                      SCALE_SMALL, true))
        grid->addChild(layout);
}

void LoadingView::onClear() {
    if (Node* grid = childByName(kGrid)) grid->run(act::tiledFadeOutTopRight(kDissolveSeconds, kTiles, kTiles));
    // Waits as long as the dissolve takes before removing the view. It runs on the view itself, so
    // the curtain goes even if the grid is missing.
    run(act::sequence({act::delay(kDissolveSeconds), act::removeSelf()}));
}
