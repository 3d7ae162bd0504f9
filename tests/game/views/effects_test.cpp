/*
 * Starts effects on a launched home screen and checks what they leave behind: final scales, sounds
 * played, and nodes on the effect layer. Each effect is fired through its manager or by adding its
 * view, and the game's clock is then moved on where the result takes time.
 */
#include "tests/support/shell_fixture.h"

#include <regex>

#include "game/app/effect_layer.h"
#include "game/views/effect_manager.h"
#include "game/views/step_end_view.h"

namespace {

using Effects = ShellTest;

// The node hangs on the main layer, so launchToHome must have run before this is called.
engine::Node* addNode(automation::Harness& game, float sx, float sy) {
    engine::Node* n = engine::Node::create();
    n->setScale(sx, sy);
    game.find("@MainLayer")->addChild(n);
    return n;
}

TEST_F(Effects, PopsAndSquashesEndExactlyOnTheirScales) {
    launchToHome();
    struct Case {
        float sx, sy;
    };
    for (Case c : {Case{0.6f, 0.6f}, Case{1, 1}, Case{0.8f, 1.3f}}) {
        engine::Node* pop = addNode(*game, c.sx, c.sy);
        EffectManager::getInstance()->playBySmallToBig(pop);
        // The pop drops the node to zero at once and must still end on the scale it had before the
        // call.
        EXPECT_FLOAT_EQ(pop->scaleX(), 0);
        engine::Node* squash = addNode(*game, 2, 2);
        EffectManager::getInstance()->playToFlatToInit(squash, c.sx, c.sy);
        game->wait(0.15);
        // The second call comes while the node is squashed, so the end scale has to come from the
        // arguments, not from the node's current shape.
        EffectManager::getInstance()->playToFlatToInit(squash, c.sx, c.sy);  // restarts mid-squash
        game->wait(0.5);
        EXPECT_FLOAT_EQ(pop->scaleX(), c.sx);
        EXPECT_FLOAT_EQ(pop->scaleY(), c.sy);
        EXPECT_FLOAT_EQ(squash->scaleX(), c.sx);
        EXPECT_FLOAT_EQ(squash->scaleY(), c.sy);
    }
}

TEST_F(Effects, TheSparklePlaysItsSoundAndOneOfTheThreeSparkleFiles) {
    launchToHome();
    engine::Node* item = addNode(*game, 1, 1);
    // The layer may already hold children, so only those from this index on are checked.
    size_t before = game->find("@EffectLayer")->children().size();
    for (int i = 0; i < 6; ++i) EffectManager::getInstance()->addDressUpPar(item);
    int sparkles = 0;
    for (const std::string& e : effects()) sparkles += e == "dress.mp3";
    EXPECT_EQ(sparkles, 6);
    const auto& layer = game->find("@EffectLayer")->children();
    // Which of the three files is used may differ from call to call, so the name is matched by
    // pattern.
    for (size_t i = before; i < layer.size(); ++i)
        EXPECT_TRUE(std::regex_match(layer[i]->pictureName(), std::regex(".*sanhua[123]\\.plist"))) << layer[i]->pictureName();
}

TEST_F(Effects, TheCameraFlashIsGoneAfterTwoTenthsOfASecond) {
    launchToHome();
    EffectManager::getInstance()->addPrintScreen();
    auto flashes = [&] {
        int n = 0;
        for (engine::Node* c : game->find("@EffectLayer")->children()) n += c->pictureName() == "printscreen/effect.png";
        return n;
    };
    int shown = flashes();
    game->wait(0.25);
    EXPECT_EQ(flashes(), 0);
    EXPECT_LE(shown, 1);
}

TEST_F(Effects, TheStepEndCelebrationPlaysItsHeartsSound) {
    launchToHome();
    game->find("@MainLayer")->addChild(StepEndView::create());
    // The sound must be the last one played when the view is added, with no wait.
    EXPECT_EQ(effects().back(), "stepend/aixinfeichu.mp3");
}

}  // namespace
