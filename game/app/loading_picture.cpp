#include "game/app/loading_picture.h"

#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "game/app/reader_manager.h"
#include "game/app/screen_manager.h"

using namespace engine;

Sprite* createLoadingPicture() {
    Sprite* picture = Sprite::create("loader/loading.png");
    if (!picture) return nullptr;
    const Size win = Director::instance().windowSize();
    picture->setAnchor({0.5f, 0.5f});
    picture->setScale(ScreenManager::getScreenBigScale(680, 1024));
    picture->setPosition(win.width * 0.5f, win.height * 0.5f);
    // The layout's root is the picture's own 680 x 1024: laid at its origin, unscaled, every word
    // stands where the picture was drawn for it.
    if (Node* words = ReaderManager::getNodeFromStudio680_1024("loader/loading_words.csb", ALIGN_NONE, SCALE_NONE))
        picture->addChild(words);
    return picture;
}
