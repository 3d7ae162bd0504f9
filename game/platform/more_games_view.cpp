/*
 * Builds the animated more-games button and opens the app wall on a tap. onRun loads the layout,
 * then addAction hangs an icon and a sparkle on the button and starts their endless actions. The
 * number of the current icon is shared by the buttons and outlives each of them.
 */
#include "game/platform/more_games_view.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "game/app/reader_manager.h"
#include "game/promotion/app_view.h"

using namespace engine;

namespace {
// Stays within 1 to kIconCount, as the pictures are numbered from 1.
int iconNumber = 1;
std::string iconPicture(int n) { return "more_game_res/" + std::to_string(n) + ".png"; }
}  // namespace

int MoreGamesView::getIconNumber() { return iconNumber; }
void MoreGamesView::resetIconNumber() { iconNumber = 1; }

void MoreGamesView::onRun() {
    Node* ui = ReaderManager::getActionNodeFromStudio680_1024("moregames/moregames.csb", ALIGN_RIGHT_BOTTOM, SCALE_SMALL, true);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    if (auto* button = dynamic_cast<Sprite*>(ui->childByName("moregames")))
        button->setPicture("moregames/moregame_zhongwen.png");
    addAction();
}

void MoreGamesView::addAction() {
    auto* button = dynamic_cast<Sprite*>(getUINode() ? getUINode()->childByName("moregames") : nullptr);
    if (!button) return;
    button->setPicture("more_game_res/more_zh.png");
    const Size size = button->contentSize();
    if (Sprite* icon = Sprite::create(iconPicture(1))) {
        icon->setName("icon");
        icon->setPosition(size.width * 0.5f, size.height * 0.5f);
        icon->setScale(1.2f);
        // The negative order draws the icon behind the button.
        button->addChild(icon, -1, 0);
        // The action belongs to the button, not to the icon, so it holds the icon weakly and skips
        // the picture once the icon has gone.
        WeakRef<Sprite> weakIcon(icon);
        button->run(act::forever(act::sequence({act::delay(kIconSeconds), act::call([weakIcon] {
                                                    // Steps from 1 to 7 and round again: 6 % 7 + 1 is 7,
                                                    // and 7 % 7 + 1 is 1.
                                                    iconNumber = iconNumber % kIconCount + 1;
                                                    if (Sprite* i = weakIcon.get()) i->setPicture(iconPicture(iconNumber));
                                                })})));
    }
    if (ParticleSystem* sparkle = ParticleSystem::create("moregames/anniu_gen.plist")) {
        sparkle->setPosition(0, 0);
        button->addChild(sparkle);
        // One lap of the button's four corners takes four seconds and ends where it began, so the
        // repeat shows no jump.
        sparkle->run(act::forever(act::sequence({act::moveTo(1, {size.width, 0}), act::moveTo(1, {size.width, size.height}),
                                                 act::moveTo(1, {0, size.height}), act::moveTo(1, {0, 0})})));
    }
}

bool MoreGamesView::onTouchBegan(const Touch& touch) {
    setClickNode(hitChild(getUINode(), {"moregames"}, touch.location));
    return getClickNode() != nullptr;
}

void MoreGamesView::onTouchEnded(const Touch& touch) {
    if (!getClickNode()) return;
    setClickNode(nullptr);
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    if (AppView* wall = AppView::create()) scene->addChild(wall);
}
