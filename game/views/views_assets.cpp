// What the view framework looks up: the guide hands, the sparkle of a newly applied item and the
// hearts that end a step. The screenshot's flash is listed with the screenshot panel, which
// draws the same flash.

#include "game/app/asset_contract.h"

namespace {

constexpr ContractRow kViews[] = {
    // Guide hands
    picture("head_click1.png", "the tap hand hovering; its fingertip is a quarter in and 0.7 up"),
    picture("head_click2.png", "the tap hand touching, the same size as the first frame"),
    picture("head_guide.png", "the hand that hops over a spot, pointing down at its bottom centre"),
    picture("head_move.png", "the hand that slides a tool along, its fingertip at the top-left corner"),

    // Drag and drop
    picture("streak.png", "the ribbon of the fading trail that can follow a dragged item; white, tinted by the trail"),
    sound("drop_music.mp3", "the pick-up of a dragged item"),

    // Tool panels
    picture("common/page_c.png", "the dot of the page on display under a paged tool panel"),
    picture("common/page_n.png", "the dots of the other pages under a paged tool panel"),
    sound("click_btn.mp3", "the tap on a tool"),

    // Effects
    particle("sanhua{}.plist", "the sparkle that greets a newly applied item, one picked at random")
        .numbered(1, 3),
    sound("dress.mp3", "the glitter of a newly applied item"),
    particle("stepend/particle_maoaixin.plist", "the hearts that rise from the bottom when a step is done"),
    sound("stepend/aixinfeichu.mp3", "the hearts flying out at the end of a step"),
};

}  // namespace

std::span<const ContractRow> viewsAssets() { return kViews; }
