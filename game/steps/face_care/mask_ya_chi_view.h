#pragma once
// The close-up of her teeth, opened by the magnifier at her mouth: two braces held by stickers.
// Each sticker tapped falls off; a brace whose stickers are all gone drops away; with both gone
// the close-up closes itself, the brace leaves her face and the teeth page gets its tick. The
// layout's opacities are the state, so a close-up opened again starts afresh.

#include "engine/core/node.h"
#include "engine/input/touch.h"
#include "game/views/base_view.h"

class MaskYaChiView : public BaseView {
public:
    static MaskYaChiView* create() { return make<MaskYaChiView>(); }

    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // After each sticker: drops the braces left with no sticker, and ends once both are gone.
    void onDecodeEnd();

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    MaskYaChiView() = default;

    engine::Node* uiPart(const char* name) const;
    void close();

    bool finishing_ = false;
};
