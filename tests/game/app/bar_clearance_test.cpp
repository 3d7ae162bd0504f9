// The button bar keeps clear of every play area: no touch target of a step screen or of the map
// lies under a bar button, folded or unfolded, on a phone, a tall phone or a tablet. A stroke
// started on a target that the bar covers opens the bar's button instead (the more-games wall in
// the middle of an exercise). A progress bar counts too: a button that stays on screen over its
// star end hides how far the child has come.
//
// A screen joins with one row of kPlayAreas: its scene, the node paths of its touch targets
// (every match counts, hidden ones too) and, for targets that come and go, how long to watch.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "game/app/button_layer.h"
#include "game/app/main_layer.h"
#include "game/app/screen_manager.h"
#include "game/steps/face_care/mask_view.h"
#include "game/steps/face_care/mask_ya_chi_view.h"
#include "game/steps/outfit/dress_up_tool_view.h"
#include "game/steps/outfit/dress_up_view.h"
#include "game/steps/practice/practice_view.h"
#include "tests/support/shell_fixture.h"

namespace {

struct PlayArea {
    const char* what;
    int scene;
    std::vector<const char*> targets;  // node paths below the running scene
    // Targets that come and go (the dance's circles) are watched every frame for this long.
    double watchSeconds = 0;
    void (*prepare)() = nullptr;  // brings the targets on screen, after the scene is entered
    double settleSeconds = 0;     // how long the targets take to come to rest after that
    // Looked at, not touched (a progress bar): only the buttons that stay on screen count, not
    // the unfolded row, which the child opens and closes over the screen.
    bool lookedAt = false;
};

void startPiano() {
    if (auto* practice = dynamic_cast<PracticeView*>(MainLayer::getInstance()->getUINode())) practice->addGangQin();
}

// A kind chosen: its list slides in and the kind buttons slide left to make room.
void openDressUpList() {
    auto* dressUp = dynamic_cast<DressUpView*>(MainLayer::getInstance()->getUINode());
    if (!dressUp || !dressUp->getToolView()) return;
    DressUpToolView* tools = dressUp->getToolView();
    tools->setClickNode(tools->getUINode()->childByName("tool")->childByName("tool1")->childByName("toufa"));
    tools->onToolClick({});
}

MaskView* faceCare() { return dynamic_cast<MaskView*>(MainLayer::getInstance()->getUINode()); }
void takeGlassesOff() {
    if (MaskView* face = faceCare()) face->addYanJingAction();
}
void openTeeth() {
    if (MaskView* face = faceCare()) face->addSUINode(MaskYaChiView::create(), ADD_UI_SCALE);
}

const PlayArea kPlayAreas[] = {
    {"map's stations and their numbers", SCENE_MAP, {"**/@MapView/*/level", "**/@MapView/*/step"}},
    {"training's progress bar", SCENE_TRAINING, {"**/@TrainView/*/jindu/*"}, 0, nullptr, 0, true},
    {"piano's progress bar", SCENE_PRACTICE, {"**/@PracticeGangQinView/*/jindu/*"}, 0, startPiano, 0, true},
    {"training's dotted paths", SCENE_TRAINING,
     {"**/@TrainView/*/tishi1/*", "**/@TrainView/*/tishi3/*", "**/@TrainView/*/tishi4/*",
      "**/@TrainView/*/tishi5/*", "**/@TrainView/*/tishi6/*"}},
    {"dance circles, rings included", SCENE_PRACTICE, {"**/@PracticeTiaoWuQuanView/quan"}, 30},
    {"piano keys", SCENE_PRACTICE, {"**/@PracticeGangQinView/*/gangqin/*/gege"}, 0, startPiano},
    {"dress-up kind buttons", SCENE_DRESSUP, {"**/@DressUpToolView/*/tool/tool1/*"}},
    {"dress-up list and the kind buttons beside it", SCENE_DRESSUP,
     {"**/@DressUpToolView/*/tool/tool1/*", "**/@DressUpListView/*/quyu"}, 0, openDressUpList},
    {"makeup tools on the tray's first page", SCENE_MAKEUP, {"**/@MakeUpToolView/*/tool/tool1/*", "**/@MakeUpToolView/*/bg"}},
    {"makeup list where it slides in", SCENE_MAKEUP, {"**/@MakeUpListView/*/quyu"}},
    {"the girl on the stage", SCENE_SHOW, {"**/@ShowView/*/girl"}},
    {"face care's glasses and fruit slices", SCENE_FACE_CARE,
     {"**/@MaskView/*/yanjing/yanjing", "**/@MaskView/*/shuiguopian1", "**/@MaskView/*/shuiguopian2"}},
    // The glasses go in half a second, then the panel slides in and its pages scroll past once.
    {"face-care tools on every page", SCENE_FACE_CARE, {"**/@MaskToolView/*/tool/*/*"}, 0, takeGlassesOff, 2},
    {"the teeth close-up's stickers and close button", SCENE_FACE_CARE,
     {"**/@MaskYaChiView/*/tiepian1/*", "**/@MaskYaChiView/*/tiepian2/*", "**/@MaskYaChiView/*/close"}, 0, openTeeth},
};

struct ScreenShape {
    const char* name;
    engine::Size window;
};
const ScreenShape kShapes[] = {
    {"phone 720x1280", {720, 1280}},
    {"tall phone 1080x2340", {1080, 2340}},
    {"tablet 1536x2048", {1536, 2048}},
};

struct BarButton {
    std::string name;
    engine::Rect box;
    bool staysOnScreen;  // folded, or the next button
};

std::string describe(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f x %.0f)", r.minX(), r.minY(), r.size.width, r.size.height);
    return text;
}

engine::Rect largestPulse(const engine::Node* next) {
    const engine::Rect now = next->worldBox();
    const float grow = ButtonLayer::kNextPulseLargest * ScreenManager::getScreenSmallScale(680, 1024) / next->scaleX();
    const float w = now.size.width * grow, h = now.size.height * grow;
    return {now.midX() - w / 2, now.midY() - h / 2, w, h};
}

class BarClearance : public ShellTest {
protected:
    void launchAt(engine::Size window) {
        game->setWindowSize(window);
        game->storeBool("yinsi_agree", true);
        game->launch();
        game->wait(0.1);
    }

    // The buttons the bar shows on the current screen, folded and unfolded, once they have swung
    // into place. The next button counts while hidden, at the largest size of its pulse: it shows
    // when a step is done, and the piano keeps playing under it. The map and the show have none.
    std::vector<BarButton> barButtons() {
        ButtonLayer* bar = ButtonLayer::getInstance();
        std::vector<BarButton> buttons;
        auto take = [&](const char* state, bool folded) {
            for (engine::Node* item : bar->setOnButton()->parent()->children())
                if (item->visible())
                    buttons.push_back({std::string(state) + " " + item->pictureName(), item->worldBox(), folded});
            if (engine::Node* more = game->find("**/@MoreGamesBtnView/**/moregames"))
                buttons.push_back({std::string(state) + " more games", more->worldBox(), folded});
            const int scene = ScreenManager::getInstance()->getCurrentScene();
            if (scene != SCENE_MAP && scene != SCENE_SHOW) buttons.push_back({"next", largestPulse(bar->nextButton()), true});
        };
        take("folded", true);
        bar->onSetOn(bar->setOnButton());
        game->wait(0.5);
        take("unfolded", false);
        bar->onSetOff(nullptr);
        game->wait(0.5);
        return buttons;
    }

    // Every target of the area that meets a bar button, as readable lines.
    std::vector<std::string> overlaps(const PlayArea& area, const std::vector<BarButton>& bar) {
        std::vector<std::string> found;
        auto check = [&] {
            for (const char* path : area.targets)
                for (engine::Node* target : game->findAll(path)) {
                    engine::Rect box = target->worldBox();
                    for (const BarButton& button : bar)
                        if ((button.staysOnScreen || !area.lookedAt) && box.intersects(button.box) && found.size() < 8)
                            found.push_back(std::string(path) + " " + target->name() + " " + describe(box) + " under " + button.name + " " +
                                            describe(button.box));
                }
        };
        check();
        for (int frame = 0; frame < int(area.watchSeconds * 60) && found.empty(); ++frame) {
            game->frames(1);
            check();
        }
        return found;
    }
};

TEST_F(BarClearance, NoTouchTargetOfAStepScreenLiesUnderTheBarOnAnyScreenShape) {
    for (const ScreenShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        restart();
        launchAt(shape.window);
        for (const PlayArea& area : kPlayAreas) {
            SCOPED_TRACE(area.what);
            ScreenManager::getInstance()->changeScene(area.scene, false);
            game->wait(0.2);
            if (area.prepare) area.prepare();
            game->wait(1.6);  // the screens show their first targets 1.5 s after they are built
            game->wait(area.settleSeconds);
            std::vector<BarButton> bar = barButtons();
            size_t targets = 0;
            for (const char* path : area.targets) targets += game->findAll(path).size();
            if (area.watchSeconds == 0) {
                EXPECT_GT(targets, 0u) << "the row's paths name no node";
            }
            std::vector<std::string> found = overlaps(area, bar);
            std::string lines;
            for (const std::string& line : found) lines += "\n  " + line;
            EXPECT_TRUE(found.empty()) << "targets under the bar:" << lines;
        }
    }
}

// Slid left for a list, the rail of kind buttons stands beside the list's card, not on its border.
TEST_F(BarClearance, TheSlidKindColumnStandsClearOfTheListOnEveryScreenShape) {
    for (const ScreenShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        restart();
        launchAt(shape.window);
        ScreenManager::getInstance()->changeScene(SCENE_DRESSUP, false);
        game->wait(0.2);
        openDressUpList();
        game->wait(1.6);
        engine::Node* rail = game->find("**/@DressUpToolView/*/tool_bg");
        engine::Node* card = game->find("**/@DressUpListView/*/bg");
        ASSERT_NE(rail, nullptr);
        ASSERT_NE(card, nullptr);
        EXPECT_LE(rail->worldBox().maxX(), card->worldBox().minX())
            << "rail " << describe(rail->worldBox()) << ", list " << describe(card->worldBox());
    }
}

}  // namespace
