#include "game/steps/practice/praticle_piao_zi_view.h"

#include "engine/actions/action.h"
#include "engine/media/sprite.h"
#include "game/app/screen_manager.h"
#include "game/views/words.h"

using namespace engine;

namespace {
constexpr char kPerfect[] = "3/gangqin/ui/perfect.png";
constexpr char kPerfectHalo[] = "3/gangqin/ui/perfectbeiguang.png";
constexpr char kGood[] = "3/gangqin/ui/good.png";
constexpr char kMiss[] = "3/gangqin/ui/miss.png";
// Each word's picture is its sparkles; the word is a text over it, tinted like the beat it judges.
struct Judgement {
    const char* picture;
    const char* textId;
    Color3 tint;
};
constexpr Judgement kPerfectWord{kPerfect, "judge_perfect", {255, 214, 74}};
constexpr Judgement kGoodWord{kGood, "judge_good", {120, 226, 170}};
constexpr Judgement kMissWord{kMiss, "judge_miss", {140, 200, 255}};
constexpr float kPopSeconds = 0.5f;
constexpr float kFloatSeconds = 1.0f;
constexpr float kFloatRise = 200;
}  // namespace

Node* PraticlePiaoZiView::addJudgement(const char* picture, const char* textId, Color3 tint, Vec2 position) {
    JudgementLayer layer = judgementLayer();
    if (!layer.parent) layer = {this, 0};
    Sprite* word = Sprite::create(picture);
    if (!word) return nullptr;
    Size size = word->contentSize();
    addWords(word, textId, {size.width / 2, size.height / 2},
             {.fontSize = 64, .box = {size.width - 30, size.height - 20}, .color = tint, .candy = true});
    // The halo is a child of the word, so it fades out with it.
    word->setCascadesOpacity(true);
    layer.parent->addChild(word, layer.z);
    // The word shows at the small scale and rises its 200 in window units, whatever the scale of
    // the node it is drawn on.
    float parentScale = (layer.parent->toWorld(Vec2(1, 0)) - layer.parent->toWorld(Vec2(0, 0))).length();
    if (!(parentScale > 0)) parentScale = 1;
    word->setPosition(layer.parent->toLocal(position));
    word->setScale(0);
    float small = ScreenManager::getScreenSmallScale680_1024() / parentScale;
    // Each word owns its whole life, so words in quick succession never wait for each other.
    word->run(act::sequence({
        act::backOut(act::scaleTo(kPopSeconds, small)),
        act::together({act::moveBy(kFloatSeconds, Vec2(0, kFloatRise / parentScale)), act::fadeTo(kFloatSeconds, 0)}),
        act::removeSelf(),
    }));
    return word;
}

void PraticlePiaoZiView::addPerfect(Vec2 position) {
    Node* word = addJudgement(kPerfectWord.picture, kPerfectWord.textId, kPerfectWord.tint, position);
    if (!word) return;
    Sprite* halo = Sprite::create(kPerfectHalo);
    if (!halo) return;
    Size size = word->contentSize();
    word->addChild(halo, -1);
    halo->setPosition(size.width * 0.5f, size.height * 0.5f);
    // Reset to 0 after each turn, so the angle never grows without bound.
    halo->run(act::forever(act::sequence({
        act::rotateTo(0.5f, 180),
        act::rotateTo(0.5f, 360),
        act::call([h = WeakRef<Node>(halo)] {
            if (Node* n = h.get()) n->setRotation(0);
        }),
    })));
}

void PraticlePiaoZiView::addGood(Vec2 position) { addJudgement(kGoodWord.picture, kGoodWord.textId, kGoodWord.tint, position); }

void PraticlePiaoZiView::addMiss(Vec2 position) { addJudgement(kMissWord.picture, kMissWord.textId, kMissWord.tint, position); }
