#pragma once
// The card collection: collected cards face up (two of them sparkling), the others face down; a
// tap on a collected card shows it large over a dimmed panel, another tap sends it back.

#include "engine/core/node.h"
#include "game/views/ui_view.h"

class CollectionView : public UIView {
public:
    static constexpr float kOpenSeconds = 0.3f, kEnlargeSeconds = 0.5f;
    static CollectionView* create() { return BaseView::make<CollectionView>(); }
    void onRun() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    friend class BaseView;
    CollectionView() = default;

private:
    void addSparkles();
    void enlarge(engine::Node* card);
    void sendBack(engine::Node* card);
    void close();
    engine::Node* cardAt(engine::Vec2 point) const;

    float restScale_ = 1;
    engine::WeakRef<engine::Node> enlarged_;  // the card whose copy is shown large
};
