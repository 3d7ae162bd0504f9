#pragma once
// The makeup screen's tray: three pages of makeup tools. A tap on a tool shows the colours of its
// kind; pulling a painting tool up lifts it into the hand with a tip in the chosen colour, and
// wherever the tip passes over her face, that kind's layer takes the colour.

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/media/sprite.h"
#include "game/state/makeup_list.h"
#include "game/views/move_tool_view.h"

class MakeUpView;

// One painting tool: where a drag of it starts, what follows the finger, how it is held and how
// it paints. The working point is the touch plus an offset that puts it on the tip as drawn.
struct PaintTool {
    std::string_view dragStarts[2];  // the tool itself, then its bottle or palette if it has one
    std::string_view page;           // the page the dragged tool lies on
    std::string_view draggedTool;
    MAKEUP_LIST kind;
    float heldAt;    // degrees
    float reach;     // the offset's share of the tool's size
    bool tilted;     // held at an angle: the offset runs along its turned axis
    int32_t radius;  // brush radius in picture pixels
    std::string_view paintPrefix;  // the layer in colour N: prefix, N, ".png"
};

class MakeUpToolView : public MoveToolView {
public:
    static MakeUpToolView* create() { return BaseView::make<MakeUpToolView>(); }
    static constexpr char kLayout[] = "4_ui.csb";
    static constexpr char kBrushSound[] = "shua.mp3";
    static constexpr int32_t kPages = 3;

    void onRun() override;
    void onToolClick(const engine::Touch& touch) override;
    bool onToolDropBegan(const engine::Touch& touch) override;
    void onToolDropMoved(const engine::Touch& touch) override;
    void onToolDropEnded(const engine::Touch& touch) override;
    void onDecodePage() override;

    // The tip of a kind's tool shows the kind's chosen colour.
    void addTip(const MakeUpKind& kind);
    void addMeiBi();
    void addYanXian();
    void addJieMao();
    void addYanYing();
    void addKouHong();
    void addSaiHong();
    std::string getMeiBiTou() const;
    std::string getYanXianTou() const;
    std::string getJieMaoTou() const;
    std::string getYanYingTou() const;
    std::string getKouHongTou() const;
    std::string getSaiHongTou() const;

    // The tool of that name on its page; none when the tray lacks it.
    engine::Node* getTool(std::string_view page, std::string_view name) const;
    // The point the tool in the hand paints at, for a finger at touch.
    engine::Vec2 getWorkingPoint(const PaintTool& tool, engine::Vec2 touch) const;
    static const PaintTool* paintToolDraggedAs(std::string_view name);

protected:
    friend class BaseView;
    MakeUpToolView() = default;
    // The painting of every layer is forgotten with the screen; only the saved face keeps it.
    void onExit() override;

private:
    MakeUpView* makeUpView() const;
    void showList(int kind) const;
    const PaintTool* painting() const;
};
