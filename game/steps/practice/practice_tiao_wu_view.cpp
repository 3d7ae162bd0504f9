#include "game/steps/practice/practice_tiao_wu_view.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "game/app/reader_manager.h"
#include "game/state/sound_manager.h"

using namespace engine;

namespace {

// One row per dance move, in the order they are danced: the wave that earns it, its circles,
// its layout (whose timeline has the same name), and when the next wave comes.
struct DanceMove {
    TIAOWU_STEP step;
    int circles;
    void (PracticeTiaoWuView::*play)();
    const char* layout;
    bool loops;
    float nextAfter;
    TIAOWU_STEP next;
};
constexpr DanceMove kMoves[] = {
    {TIAOWU_STEP_TAISHOU, 1, &PracticeTiaoWuView::addTaiShouAction, "3_tiaowu_animate1.csb", false, 1.0f, TIAOWU_STEP_TAITUI},
    {TIAOWU_STEP_TAITUI, 2, &PracticeTiaoWuView::addTaiTuiAction, "3_tiaowu_animate2.csb", false, 1.0f, TIAOWU_STEP_HUISHOU},
    {TIAOWU_STEP_HUISHOU, 3, &PracticeTiaoWuView::addHuiShouAction, "3_tiaowu_animate3.csb", false, 1.0f, TIAOWU_STEP_ZHUANQUAN},
    {TIAOWU_STEP_ZHUANQUAN, 4, &PracticeTiaoWuView::addZhuangQuan, "3_tiaowu_animate4.csb", false, 1.0f, TIAOWU_STEP_FANGTUI},
    {TIAOWU_STEP_FANGTUI, 5, &PracticeTiaoWuView::addFangTuiAction, "3_tiaowu_animate5.csb", false, 0.6f, TIAOWU_STEP_JUSHOU},
    {TIAOWU_STEP_JUSHOU, 5, &PracticeTiaoWuView::addJuShouAction, "3_tiaowu_animate6.csb", false, 0.5f, TIAOWU_STEP_HUISHUANGSHOU},
    {TIAOWU_STEP_HUISHUANGSHOU, 5, &PracticeTiaoWuView::addHuiShuangShouAction, "3_tiaowu_animate7.csb", true, 2.0f, TIAOWU_STEP_END},
};

const DanceMove* moveOf(TIAOWU_STEP step) {
    for (const DanceMove& m : kMoves)
        if (m.step == step) return &m;
    return nullptr;
}

constexpr float kFirstWaveDelay = 1.5f;
constexpr float kRetryDelay = 1.0f;
// Where a wave's circles stand on the stage (design units, y up). A ring is 230 across and grows
// in with an overshoot to about 1.1, so it reaches 127 from its centre: the places are that far
// from the frame's edges and from each other, clear of the button bar's strip (x < 115 on the
// left, its whole unfolded top row above y 810), and a wave takes as many different places as it
// has circles. Two columns of three.
struct CirclePlace {
    float x, y;
};
constexpr CirclePlace kPlaces[] = {
    {242, 127}, {553, 127}, {242, 380}, {553, 380}, {242, 633}, {553, 633},
};
constexpr int kPlaceCount = int(sizeof kPlaces / sizeof kPlaces[0]);
constexpr int kCircleZ = 100;
constexpr char kStage[] = "3_tiaowu.csb";

// The ring judges a tap perfect while it is still this large.
constexpr float kPerfectRing = 0.6f;
constexpr float kRingEnd = 0.34f;

}  // namespace

// ---- the game ---------------------------------------------------------------------------------

void PracticeTiaoWuView::onRun() {
    if (loadLayouts({"3_tiaowu_bj.csb", kStage, ALIGN_BOTTOM_MIDDLE, SCALE_SMALL})) uiChild("taitui");  // logs it missing
    after(kFirstWaveDelay, [this] {
        if (step_ == TIAOWU_STEP_TAISHOU) return;
        step_ = TIAOWU_STEP_TAISHOU;
        addGuangQuan();
    });
}

std::vector<PracticeTiaoWuQuanView*> PracticeTiaoWuView::getQuans() const {
    std::vector<PracticeTiaoWuQuanView*> live;
    for (const auto& q : quans_)
        if (PracticeTiaoWuQuanView* quan = q.get()) live.push_back(quan);
    return live;
}

void PracticeTiaoWuView::addGuangQuan() {
    Node* ui = getUINode();
    if (!ui) return;
    const DanceMove* move = moveOf(step_);
    int n = std::min(move ? move->circles : 1, kPlaceCount);
    // Each circle draws one of the places still free, so no two rings of a wave ever overlap.
    int free[kPlaceCount];
    for (int i = 0; i < kPlaceCount; ++i) free[i] = i;
    int left = kPlaceCount;
    for (int i = 0; i < n; ++i) {
        PracticeTiaoWuQuanView* quan = PracticeTiaoWuQuanView::create();
        if (!quan) continue;
        ui->addChild(quan, kCircleZ);
        int k = rand() % left;
        const CirclePlace& place = kPlaces[free[k]];
        free[k] = free[--left];
        quan->setPosition(place.x, place.y);
        quans_.emplace_back(quan);
    }
}

// Words go on the stage under the circles, so a word never hides a circle still to be tapped.
PraticlePiaoZiView::JudgementLayer PracticeTiaoWuView::judgementLayer() { return {getUINode(), kCircleZ - 1}; }

void PracticeTiaoWuView::addAction() {
    if (const DanceMove* move = moveOf(step_)) (this->*(move->play))();
}

void PracticeTiaoWuView::addTaiShouAction() { onPlayMove(TIAOWU_STEP_TAISHOU); }
void PracticeTiaoWuView::addTaiTuiAction() { onPlayMove(TIAOWU_STEP_TAITUI); }
void PracticeTiaoWuView::addHuiShouAction() { onPlayMove(TIAOWU_STEP_HUISHOU); }
void PracticeTiaoWuView::addZhuangQuan() { onPlayMove(TIAOWU_STEP_ZHUANQUAN); }
void PracticeTiaoWuView::addFangTuiAction() { onPlayMove(TIAOWU_STEP_FANGTUI); }
void PracticeTiaoWuView::addJuShouAction() { onPlayMove(TIAOWU_STEP_JUSHOU); }
void PracticeTiaoWuView::addHuiShuangShouAction() { onPlayMove(TIAOWU_STEP_HUISHUANGSHOU); }

void PracticeTiaoWuView::onPlayMove(TIAOWU_STEP step) {
    const DanceMove* move = moveOf(step);
    Node* ui = getUINode();
    if (!move || !ui) return;
    // The girl standing on the stage gives way to the first move; each later move replaces the
    // one before it.
    if (step == kMoves[0].step) {
        if (Node* standing = ui->childByName("taitui")) standing->setVisible(false);
    } else {
        ui->removeChildByName("animate");
    }
    if (Node* dance = ReaderManager::getActionNodeFromStudio(move->layout, ALIGN_NONE, SCALE_NONE, move->loops)) {
        dance->setName("animate");
        ui->addChild(dance);
    }
    TIAOWU_STEP next = move->next;
    if (next == TIAOWU_STEP_END) {
        after(move->nextAfter, [this, next] { onChangeStep(next); });
        return;
    }
    after(move->nextAfter, [this, next] {
        if (step_ == next) return;
        step_ = next;
        addGuangQuan();
    });
}

void PracticeTiaoWuView::onChangeStep(TIAOWU_STEP step) {
    if (step == step_) return;
    step_ = step;
    if (step == TIAOWU_STEP_END) {
        completeStep();
        return;
    }
    addGuangQuan();
}

void PracticeTiaoWuView::onClickQuan(Node* quan) {
    bool found = false;
    for (auto it = quans_.begin(); it != quans_.end(); ++it) {
        if (it->get() == quan) {
            quans_.erase(it);
            found = true;
            break;
        }
    }
    if (found && getQuans().empty()) addAction();
}

void PracticeTiaoWuView::onGameOver() {
    Size win = Director::instance().windowSize();
    addMiss(Vec2(win.width * 0.5f, win.height * 0.5f));
    std::vector<PracticeTiaoWuQuanView*> wave = getQuans();
    quans_.clear();
    for (PracticeTiaoWuQuanView* quan : wave) quan->removeFromParent();
    after(kRetryDelay, [this] { addGuangQuan(); });
}

// ---- one circle ---------------------------------------------------------------------------------

void PracticeTiaoWuQuanView::onRun() {
    std::string k = std::to_string(rand() % 3 + 1);
    Sprite* dian = Sprite::create("3/wudao/ui/quanquan" + k + ".png");
    Sprite* quan = Sprite::create("3/wudao/ui/quanhuan" + k + ".png");
    if (dian) addChild(dian, 0, "dian");
    if (quan) addChild(quan, 0, "quan");
    float grow = float(rand() % 5) / 10.0f + 0.2f;
    float shrink = float(rand() % 30) / 10.0f + 1.0f;
    setScale(0);
    run(act::sequence({act::backOut(act::scaleTo(grow, 1)), act::call([this, shrink] {
                           Node* ring = childByName("quan");
                           if (!ring) return;
                           ring->run(act::sequence({act::scaleTo(shrink, kRingEnd), act::call([this] {
                                                        if (PracticeTiaoWuView* g = game()) g->onGameOver();
                                                    })}));
                       })}));
}

PracticeTiaoWuView* PracticeTiaoWuQuanView::game() const {
    Node* ui = parent();
    return ui ? dynamic_cast<PracticeTiaoWuView*>(ui->parent()) : nullptr;
}

bool PracticeTiaoWuQuanView::onTouchBegan(const Touch& touch) {
    Node* dian = childByName("dian");
    if (!getIsClickNode(dian, touch.location)) return false;
    setClickNode(dian);
    return true;
}

void PracticeTiaoWuQuanView::onTouchEnded(const Touch&) {
    Node* dian = getClickNode();
    Node* ring = childByName("quan");
    if (!dian || !ring) return;
    SoundManager::getInstance()->onPlayEffect("3/wudao.mp3");
    PracticeTiaoWuView* g = game();
    Vec2 world = parent() ? parent()->toWorld(position()) : position();
    if (g) {
        if (ring->scale() >= kPerfectRing)
            g->addPerfect(world);
        else
            g->addGood(world);
    }
    ring->stopAllActions();
    ring->removeFromParent();
    dian->run(act::together({act::scaleTo(0.1f, 2), act::fadeTo(0.1f, 0)}));
    run(act::sequence({act::delay(0.1f), act::removeSelf()}));
    if (g) g->onClickQuan(this);
}
