#pragma once
// The makeup screen: her face close up, a tray of makeup tools that slides up from below, and on
// the right the list of colours of the kind of makeup picked. What she chooses lives in
// DataManager; leaving the screen saves the face as painted for dress-up and the show.

#include "engine/media/sprite.h"
#include "game/steps/outfit/save_face_view.h"

class MakeUpListView;
class MakeUpToolView;

class MakeUpView : public SaveFaceView {
public:
    static MakeUpView* create() { return BaseView::make<MakeUpView>(); }
    // The tray and the list come this long after the screen, once the curtain has gone.
    static constexpr float kToolsDelay = 1.5f;

    void onRun() override;
    // Leaving the screen keeps her face as painted, for dress-up and the show.
    void onLeaveScene() override { onSaveFace(); }

    // None until the tray has come in.
    MakeUpListView* getListView() const;
    MakeUpToolView* getToolView() const;
    // The face layer a kind of makeup is painted on ("meimao", "kouhong", ...); none when the
    // layout lacks it.
    engine::Sprite* getFaceLayer(std::string_view layer) const;

protected:
    friend class BaseView;
    MakeUpView() = default;

private:
    void addTools();

    engine::WeakRef<MakeUpListView> listView_;
    engine::WeakRef<MakeUpToolView> toolView_;
};
