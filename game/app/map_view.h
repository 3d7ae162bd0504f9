#pragma once
// The map: six stations along a path, a flag on the one chosen last.

#include "game/views/base_view.h"

class MapView : public BaseView {
public:
    static MapView* create() { return make<MapView>(); }
    void onRun() override;
    void addCurrentMap();
    void onSeleteScene(engine::Node* node);
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    MapView() = default;
    engine::Node* firstChild(std::string_view name, int tag) const;
};
