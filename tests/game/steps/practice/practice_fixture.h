#pragma once
// The practice screen reached as a child reaches it: home, map, the third station; then the
// dance circles and piano keys tapped at the frames of the fixed clock.

#include <string>
#include <vector>

#include "engine/media/sprite.h"
#include "engine/ui/loading_bar.h"
#include "game/app/button_layer.h"
#include "game/app/main_layer.h"
#include "game/app/screen_manager.h"
#include "game/steps/practice/practice_gang_qin_view.h"
#include "game/steps/practice/practice_tiao_wu_view.h"
#include "game/steps/practice/practice_view.h"
#include "tests/support/shell_fixture.h"

class PracticeTest : public ShellTest {
protected:
    // From home through the map to the practice screen, with the curtain gone.
    void enterPractice() {
        launchToHome();
        homeToMap();
        ASSERT_TRUE(game->tap("**/@MapView/root/level#3"));
        game->wait(0.3 + 2.7);
        ASSERT_NE(practice(), nullptr);
    }

    PracticeView* practice() const { return dynamic_cast<PracticeView*>(MainLayer::getInstance()->getUINode()); }
    PracticeTiaoWuView* dance() const { return only<PracticeTiaoWuView>(); }
    PracticeGangQinView* piano() const { return only<PracticeGangQinView>(); }

    template <class T> T* only() const {
        PracticeView* p = practice();
        if (!p || p->children().size() != 1) return nullptr;
        return dynamic_cast<T*>(p->children().front());
    }

    engine::Node* nextButton() const { return ButtonLayer::getInstance()->nextButton(); }
    void pressNext() {
        ASSERT_TRUE(nextButton()->visible());
        game->tap(automation::Harness::centreOf(*nextButton()));
    }

    // The judgement words on a game, by picture: anywhere below it, as a game draws them under
    // its pieces.
    static std::vector<engine::Node*> words(const engine::Node* view, const std::string& picture) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : view->children()) {
            if (child->pictureName() == picture) found.push_back(child);
            for (engine::Node* deeper : words(child, picture)) found.push_back(deeper);
        }
        return found;
    }
    // The words shown by the touch just ended: they have not begun to pop yet.
    static std::vector<engine::Node*> newWords(const engine::Node* view) {
        std::vector<engine::Node*> found;
        for (const char* picture : {kPerfect, kGood, kMiss})
            for (engine::Node* word : words(view, picture))
                if (word->scale() == 0) found.push_back(word);
        return found;
    }
    // Where a word shows and how large, in window units.
    static engine::Vec2 worldOf(const engine::Node* word) { return word->parent()->toWorld(word->position()); }
    static float worldScale(const engine::Node* word) {
        const engine::Node* p = word->parent();
        return word->scale() * (p->toWorld(engine::Vec2(1, 0)) - p->toWorld(engine::Vec2(0, 0))).length();
    }
    static constexpr const char* kPerfect = "3/gangqin/ui/perfect.png";
    static constexpr const char* kGood = "3/gangqin/ui/good.png";
    static constexpr const char* kMiss = "3/gangqin/ui/miss.png";

    // ---- dance ----
    // Waits frame by frame for the next wave; its circles, or none after the bound.
    std::vector<PracticeTiaoWuQuanView*> awaitWave(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!dance()->getQuans().empty()) return dance()->getQuans();
            game->frames(1);
        }
        return {};
    }
    void tapCircle(PracticeTiaoWuQuanView* quan) {
        engine::Node* dian = quan->childByName("dian");
        ASSERT_NE(dian, nullptr);
        game->tap(automation::Harness::centreOf(*dian));
    }
    // Taps every circle of the current wave as soon as it has grown; the wave's size.
    int clearWave() {
        int size = int(dance()->getQuans().size());
        for (int i = 0; i < 240 && !dance()->getQuans().empty(); ++i) {
            PracticeTiaoWuQuanView* ready = nullptr;
            for (PracticeTiaoWuQuanView* q : dance()->getQuans())
                if (q->scale() >= 0.95f) {
                    ready = q;
                    break;
                }
            if (ready)
                tapCircle(ready);
            else
                game->frames(1);
        }
        return size;
    }
    // Dances every wave to the end; the sizes of the waves.
    std::vector<int> danceToTheEnd() {
        std::vector<int> sizes;
        while (dance() && dance()->getStep() != TIAOWU_STEP_END && sizes.size() < 20) {
            if (awaitWave().empty()) {
                game->wait(3);  // the last move's two seconds
                break;
            }
            sizes.push_back(clearWave());
        }
        return sizes;
    }

    // ---- piano ----
    engine::Node* lane(int n) const {
        engine::Node* keys = piano()->getUINode()->childByName("gangqin");
        return keys ? keys->childByName("diban" + std::to_string(n)) : nullptr;
    }
    engine::Node* key(int n) const { return lane(n)->childByName("gege"); }
    static std::vector<engine::Node*> notes(const engine::Node* l) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : l->children())
            if (child->name() == "yinfu" && child->opacity() == 255) found.push_back(child);
        return found;
    }
    // The lane of the first falling note, waiting for one; 0 when none comes.
    int awaitNote(int maxFrames = 200) {
        for (int i = 0; i < maxFrames; ++i) {
            for (int n = 1; n <= 3; ++n)
                if (!notes(lane(n)).empty()) return n;
            game->frames(1);
        }
        return 0;
    }
    // Holds a note where it is, so a tap can be judged at an exact height.
    static void hold(engine::Node* note, float y) {
        note->stopAllActions();
        note->setY(y);
    }
    void tapKey(int n) { game->tap(automation::Harness::centreOf(*key(n))); }
    float barPercent() const {
        auto* bar = dynamic_cast<engine::LoadingBar*>(piano()->getUINode()->childByName("jindu")->childByName("pro"));
        return bar ? bar->percent() : -1;
    }
    std::string keyFlash(int n) const {
        engine::Node* k = key(n);
        return k->children().empty() ? "" : k->children().front()->pictureName();
    }
    int played(const std::string& prefix) const {
        int count = 0;
        for (const std::string& e : effects()) count += e.rfind(prefix, 0) == 0;
        return count;
    }
};
