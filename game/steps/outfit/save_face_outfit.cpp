// The pieces of the full-body girl of the dress-up and show screens: one holder of the "girl" node
// a piece, rebuilt from the number DataManager holds for its kind, and the rules that keep a dress
// and a top-and-bottom from being worn together.

#include <algorithm>
#include <array>

#include "game/app/reader_manager.h"
#include "game/state/data_manager.h"
#include "game/steps/outfit/save_face_view.h"
#include "game/views/effect_manager.h"

using namespace engine;

namespace {

constexpr char kFrontHair[] = "toufa";
constexpr char kBackHair[] = "toufa_hou";
constexpr char kFrontHairPicture[] = "5/zhuangban/toufaqian";
constexpr char kBackHairPicture[] = "5/zhuangban/toufahou";
// Only the long styles have hair behind her.
constexpr std::array<int32_t, 5> kHairWithBack = {1, 4, 6, 7, 10};

constexpr char kDress[] = "lianyiqun";
constexpr char kTop[] = "shangyi";
constexpr char kBottom[] = "xiayi";
constexpr char kShowMicKey[] = "show_shouchi";

// The dress drawn for the second pose of her arms.
constexpr int32_t kSecondPoseDress = 10;
constexpr char kFirstPose[] = "shou1";
constexpr char kSecondPose[] = "shou2";
// Choosing a top or a bottom alone brings this item of the other half.
constexpr int32_t kCompletingItem = 1;

DataManager* data() { return DataManager::getInstance(); }

}  // namespace

bool SaveFaceView::addPiece(std::string_view key, bool effect, ListIconView* icon) {
    for (const Piece& piece : pieces())
        if (piece.key == key) {
            (this->*piece.add)(effect, icon);
            return true;
        }
    return false;
}

Node* SaveFaceView::rebuildHolder(std::string_view holder, std::string_view key, ListIconView* icon) {
    Node* found = girlHolder(holder);
    if (found && icon) {
        addListIcon(key);
        return nullptr;
    }
    return found;
}

void SaveFaceView::addSimplePiece(std::string_view key, std::string_view prefix, int32_t n, bool effect,
                                  ListIconView* icon) {
    Node* holder = rebuildHolder(key, key, icon);
    if (!holder) return;
    addPiecePicture(holder, prefix, n, effect);
}

void SaveFaceView::addTouShi(bool effect, ListIconView* icon) {
    addSimplePiece("toushi", "5/zhuangban/toushi", data()->getDressTouShi(), effect, icon);
}

void SaveFaceView::addErHuan(bool effect, ListIconView* icon) {
    addSimplePiece("erhuan", "5/zhuangban/erhuan", data()->getDressErHuan(), effect, icon);
}

void SaveFaceView::addXiangLian(bool effect, ListIconView* icon) {
    addSimplePiece("xianglian", "5/zhuangban/xianglian", data()->getDressXiangLian(), effect, icon);
}

void SaveFaceView::addXieZi(bool effect, ListIconView* icon) {
    addSimplePiece("xiezi", "5/zhuangban/xie", data()->getDressXieZi(), effect, icon);
}

void SaveFaceView::addShouChi(bool effect, ListIconView* icon) {
    addSimplePiece("shouchi", "5/zhuangban/maikefeng", data()->getDressShouChi(), effect, icon);
}

void SaveFaceView::addShowShouChi(bool effect, ListIconView* icon) {
    // The stage microphone goes in the same hand; only its picture and its key differ.
    Node* holder = rebuildHolder("shouchi", kShowMicKey, icon);
    if (!holder) return;
    addPiecePicture(holder, "6/maikefeng", data()->getDressShouChi(), effect);
}

void SaveFaceView::addTouFa(bool effect, ListIconView* icon) {
    Node* front = rebuildHolder(kFrontHair, kFrontHair, icon);
    if (!front) return;
    Node* back = girlHolder(kBackHair);
    const int32_t n = data()->getDressTouFa();
    front->removeAllChildren();
    if (back) back->removeAllChildren();
    if (n < 1) return;
    addPiecePicture(front, kFrontHairPicture, n, false);
    if (back && std::find(kHairWithBack.begin(), kHairWithBack.end(), n) != kHairWithBack.end())
        addPiecePicture(back, kBackHairPicture, n, false);
    // One sparkle for the whole style, on the hair in front.
    if (effect) EffectManager::getInstance()->addDressUpPar(front);
}

void SaveFaceView::setArms(int32_t dress) {
    const bool second = dress == kSecondPoseDress;
    if (Node* first = girlHolder(kFirstPose)) first->setVisible(!second);
    if (Node* pose = girlHolder(kSecondPose)) pose->setVisible(second);
}

void SaveFaceView::addLianYiQun(bool effect, ListIconView* icon) {
    Node* holder = rebuildHolder(kDress, kDress, icon);
    if (!holder) return;
    const int32_t n = data()->getDressLianYiQun();
    addPiecePicture(holder, "5/zhuangban/lianyi", n, effect);
    // Taking the dress off touches nothing else: whatever replaces it sets the arms itself.
    if (n < 1) return;
    setArms(n);
    if (data()->getDressShangYi() >= 1) {
        data()->setDressShangYi(0);
        addShangYi(false, nullptr);
    }
    if (data()->getDressXiaYi() >= 1) {
        data()->setDressXiaYi(0);
        addXiaYi(false, nullptr);
    }
}

void SaveFaceView::addHalf(std::string_view key, std::string_view prefix, int32_t n, bool effect, ListIconView* icon,
                           int32_t (DataManager::*otherGet)() const, void (DataManager::*otherSet)(int32_t),
                           AddPiece addOther) {
    Node* holder = rebuildHolder(key, key, icon);
    if (!holder) return;
    addPiecePicture(holder, prefix, n, effect);
    if (n < 1) return;
    // The arms follow the dress she wore until now; the rebuilds below may set them again.
    setArms(data()->getDressLianYiQun());
    if (data()->getDressLianYiQun() >= 1) {
        data()->setDressLianYiQun(0);
        addLianYiQun(false, nullptr);
    }
    if ((data()->*otherGet)() <= 0) {
        (data()->*otherSet)(kCompletingItem);
        (this->*addOther)(true, nullptr);
    }
}

void SaveFaceView::addShangYi(bool effect, ListIconView* icon) {
    addHalf(kTop, "5/zhuangban/shangyi", data()->getDressShangYi(), effect, icon, &DataManager::getDressXiaYi,
            &DataManager::setDressXiaYi, &SaveFaceView::addXiaYi);
}

void SaveFaceView::addXiaYi(bool effect, ListIconView* icon) {
    addHalf(kBottom, "5/zhuangban/xiayi", data()->getDressXiaYi(), effect, icon, &DataManager::getDressShangYi,
            &DataManager::setDressShangYi, &SaveFaceView::addShangYi);
}

bool SaveFaceView::loadGirlLayouts(const char* background, const char* ui) {
    return loadLayouts({background, ui, ALIGN_CENTER, SCALE_SMALL, StepTimeline::kLoop});
}

void SaveFaceView::addOutfit(AddPiece microphone) {
    addSaveFace();
    addTouShi(false, nullptr);
    addLianYiQun(false, nullptr);
    addTouFa(false, nullptr);
    addXieZi(false, nullptr);
    addErHuan(false, nullptr);
    addXiangLian(false, nullptr);
    (this->*microphone)(false, nullptr);
    addShangYi(false, nullptr);
    addXiaYi(false, nullptr);
}
