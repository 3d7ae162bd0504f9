#include "game/steps/outfit/save_face_view.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "game/app/screen_manager.h"
#include "game/state/data_manager.h"
#include "game/views/effect_manager.h"

using namespace engine;

namespace {

constexpr char kFace[] = "face";
constexpr char kGirl[] = "girl";
constexpr char kLensHolder[] = "yanjing";
constexpr char kLensPicture[] = "4/st/yanzhu";
constexpr char kLensKey[] = "makeup_yanjing";

// The saved face waits beside the view, out of sight, until the view goes.
Vec2 outOfSight(Size window) { return {-window.width, -window.height}; }

}  // namespace

std::span<const SaveFaceView::Piece> SaveFaceView::pieces() {
    static constexpr Piece kPieces[] = {
        {kLensKey, &SaveFaceView::addMakeUpYanJing},
        {"toufa", &SaveFaceView::addTouFa},
        {"toushi", &SaveFaceView::addTouShi},
        {"erhuan", &SaveFaceView::addErHuan},
        {"xianglian", &SaveFaceView::addXiangLian},
        {"xiezi", &SaveFaceView::addXieZi},
        {"shouchi", &SaveFaceView::addShouChi},
        {"show_shouchi", &SaveFaceView::addShowShouChi},
        {"lianyiqun", &SaveFaceView::addLianYiQun},
        {"shangyi", &SaveFaceView::addShangYi},
        {"xiayi", &SaveFaceView::addXiaYi},
    };
    return kPieces;
}

Node* SaveFaceView::faceHolder(std::string_view name) const {
    Node* ui = getUINode();
    Node* face = ui ? ui->childByName(kFace) : nullptr;
    return face ? face->childByName(name) : nullptr;
}

Node* SaveFaceView::girlHolder(std::string_view name) const {
    Node* ui = getUINode();
    Node* girl = ui ? ui->childByName(kGirl) : nullptr;
    return girl ? girl->childByName(name) : nullptr;
}

bool SaveFaceView::addPiecePicture(Node* holder, std::string_view prefix, int32_t n, bool effect) {
    if (!holder) return false;
    holder->removeAllChildren();
    if (n < 1) return false;
    std::string file = std::string(prefix) + std::to_string(n) + ".png";
    Sprite* piece = Sprite::create(file);
    if (!piece) return false;
    const Size box = holder->contentSize();
    piece->setPosition(box.width * 0.5f, box.height * 0.5f);
    holder->addChild(piece);
    if (effect) EffectManager::getInstance()->addDressUpPar(holder);
    return true;
}

void SaveFaceView::addListIcon(std::string_view key) {
    for (const Piece& piece : pieces())
        if (piece.key == key) {
            (this->*piece.add)(true, nullptr);
            return;
        }
}

void SaveFaceView::addMakeUpYanJing(bool effect, ListIconView* icon) {
    Node* holder = faceHolder(kLensHolder);
    if (!holder) return;
    if (icon) {
        addListIcon(kLensKey);
        return;
    }
    addPiecePicture(holder, kLensPicture, DataManager::getInstance()->getDressYanJing(), effect);
}

RenderTexture* SaveFaceView::getSavedFace() {
    return dynamic_cast<RenderTexture*>(DataManager::getInstance()->getSaveFace());
}

void SaveFaceView::onSaveFace() {
    Node* ui = getUINode();
    Node* face = ui ? ui->childByName(kFace) : nullptr;
    if (!face) return;
    DataManager* data = DataManager::getInstance();
    if (Object* old = data->getSaveFace()) {
        // Replaced, not edited: the earlier face leaves whatever it was put on (a second leave of
        // this screen finds it still beside this view) and DataManager's count goes with it.
        if (auto* node = dynamic_cast<Node*>(old)) node->removeFromParent();
        data->setSaveFace(nullptr);
    }
    const Size window = Director::instance().windowSize();
    RenderTexture* picture = RenderTexture::create(int(window.width), int(window.height));
    if (!picture) return;
    data->setSaveFace(picture);

    picture->begin();
    picture->draw(face);
    picture->end();

    // The picture is the whole window with the face where it stood; its anchor goes on the face's
    // centre, so that wherever the picture is put, the face is centred there.
    Vec2 centre = face->parent()->toWorld(face->position());
    if (window.width > 0 && window.height > 0)
        picture->sprite()->setAnchor({centre.x / window.width, centre.y / window.height});
    // The size the face had on screen, which the holders it is put on scale it from.
    const Size size = face->contentSize();
    picture->setContentSize(
        {size.width * ScreenManager::getScreenNodeScaleX(face), size.height * ScreenManager::getScreenNodeScaleY(face)});
    addChild(picture);
    picture->setPosition(outOfSight(window));
}

void SaveFaceView::addSaveFace() {
    Ref<RenderTexture> picture(getSavedFace());
    if (!picture) return;
    Node* holder = girlHolder(kFace);
    if (!holder) return;
    holder->removeAllChildren();
    // A node has one parent: the face leaves the screen it was on (the makeup view, or the girl
    // of the screen before), whichever of the two screens the switch removes first.
    picture->removeFromParent(false);
    holder->addChild(picture.get());
    const Size box = holder->contentSize();
    picture->setPosition(box.width * 0.5f, box.height * 0.5f);
    const Size size = picture->contentSize();
    if (size.width > 0 && size.height > 0) picture->setScale(box.width / size.width, box.height / size.height);
}
