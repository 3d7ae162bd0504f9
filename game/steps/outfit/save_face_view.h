#pragma once
// The common base of the views that show the girl with the player's choices: the makeup screen,
// dress-up and the show. It rebuilds the pieces she wears from the numbers in DataManager, one
// holder node of the layout a piece, and it carries the made-up face from the makeup screen to
// the later ones as a picture.
//
// The makeup layout's UI node has "face" (the close-up) with "yanjing" (the lenses) inside; the
// dress-up and show layouts have "girl" with the holders of every piece, "face" among them.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/node.h"
#include "engine/media/render_texture.h"
#include "game/views/step_view.h"

class DataManager;
class ListIconView;

class SaveFaceView : public StepView {
public:
    // Each rebuild empties its holder and puts in the picture of the current number (nothing for
    // a number below 1). effect adds the sparkle; a call with the tapped icon is the same as one
    // with the effect.
    void addMakeUpYanJing(bool effect, ListIconView* icon);
    // Hair fills the front holder and, for the long styles only, the one behind her.
    void addTouFa(bool effect, ListIconView* icon);
    void addTouShi(bool effect, ListIconView* icon);
    void addErHuan(bool effect, ListIconView* icon);
    void addXiangLian(bool effect, ListIconView* icon);
    void addXieZi(bool effect, ListIconView* icon);
    void addShouChi(bool effect, ListIconView* icon);
    // The microphone as it looks on the stage.
    void addShowShouChi(bool effect, ListIconView* icon);
    // She wears a dress or a top with a bottom, never both: a dress takes the top and bottom
    // off, a top or a bottom takes the dress off and brings item 1 of the other half.
    void addLianYiQun(bool effect, ListIconView* icon);
    void addShangYi(bool effect, ListIconView* icon);
    void addXiaYi(bool effect, ListIconView* icon);

    // The rebuild whose key is key, as the piece's own operation would do it; false for a key of
    // no piece.
    bool addPiece(std::string_view key, bool effect, ListIconView* icon);

    // The rebuild whose key is key, with the sparkle; a key of no piece does nothing.
    void addListIcon(std::string_view key);

    // Draws the makeup view's "face" into a new picture as large as the window and hands it to
    // DataManager, which keeps one count on it; the picture it held before is given up.
    void onSaveFace();
    // Puts the saved face into "girl" / "face", scaled to fill it; without one the holder stays
    // as the layout made it.
    void addSaveFace();

    // The saved face, or none before the makeup screen was first left.
    static engine::RenderTexture* getSavedFace();

protected:
    SaveFaceView() = default;

    // One piece: the key a tapped icon asks for and the rebuild that answers it.
    using AddPiece = void (SaveFaceView::*)(bool effect, ListIconView* icon);
    struct Piece {
        std::string_view key;
        AddPiece add;
    };
    static std::span<const Piece> pieces();

    // A holder under the UI node: "face" / name in the makeup layout, "girl" / name in the others.
    engine::Node* faceHolder(std::string_view name) const;
    engine::Node* girlHolder(std::string_view name) const;
    // The rebuild of a piece with one picture: empties holder, puts prefix N ".png" at its centre
    // for N of 1 or more, and sparkles when asked. False when nothing was put in.
    bool addPiecePicture(engine::Node* holder, std::string_view prefix, int32_t n, bool effect);

    // The dress-up and show screens: the background and the layout with the girl, its timeline
    // looping. False without the girl's layout.
    bool loadGirlLayouts(const char* background, const char* ui);
    // Everything she wears, rebuilt without sparkles: the made-up face, then each piece in the
    // order the screens build them; microphone is the hand-held one of the screen.
    void addOutfit(AddPiece microphone);

private:
    // The holder a rebuild fills, or none when there is nothing more to do: no such holder, or a
    // tapped icon, which goes the way of the piece's key with the sparkle.
    engine::Node* rebuildHolder(std::string_view holder, std::string_view key, ListIconView* icon);
    // One rebuild of a simple piece: the icon route, then the picture of the current number.
    void addSimplePiece(std::string_view key, std::string_view prefix, int32_t n, bool effect, ListIconView* icon);
    // Dress 10 is worn with the second pose of her arms; everything else with the first.
    void setArms(int32_t dress);
    // A top or a bottom: the dress comes off and, when the other half is missing, its item 1
    // comes on with a sparkle.
    void addHalf(std::string_view key, std::string_view prefix, int32_t n, bool effect, ListIconView* icon,
                 int32_t (DataManager::*otherGet)() const, void (DataManager::*otherSet)(int32_t), AddPiece addOther);
};
