#pragma once
// The face-care tools: seven pages of them, dragged onto her hair and face. Each tool acts at its
// working point, where its picture does its work (a brush's foam, a needle's tip), and changes the
// parts of her face that point reaches while it is carried. The step is done once every tool has
// been picked up.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/touch.h"
#include "game/views/move_tool_view.h"

class MaskView;

// What a face-care tool does while it is carried.
enum class MaskToolKind {
    kShampoo,
    kHairShower,
    kDryer,
    kHairBand,
    kCleanser,
    kFaceShower,
    kNeedle,
    kSwab,
    kMagnifier,
    kLenses,
    kMask,
    kFruitSlice,
    kCottonBall,
};

// One row per tool, in the order the names are tested.
struct MaskTool {
    std::array<std::string_view, 2> names;  // the panel nodes that start a drag of this tool
    int flag;                               // its place among the tools to be picked up
    MaskToolKind kind;
    std::string_view dragNode;              // the panel node that is carried, under the UI node; "" the tool itself
    std::string_view picture;               // what the finger carries; "" a copy of the node
    bool hasTip;                            // the cotton ball works nowhere in particular
    engine::Vec2 tip;                       // the working point, in picture sizes from the finger
};

class MaskToolView : public MoveToolView {
public:
    static constexpr int kToolCount = 13;
    static constexpr int kPageCount = 7;
    static constexpr char kBareLayer[] = "1/st/mianmo0.png";
    static constexpr char kCreamLayer[] = "1/st/mianmo1.png";

    static MaskToolView* create() { return make<MaskToolView>(); }
    static std::span<const MaskTool> tools();
    static const MaskTool* toolNamed(std::string_view name);

    ~MaskToolView() override;
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    bool onToolDropBegan(const engine::Touch& touch) override;
    void onToolDropMoved(const engine::Touch& touch) override;
    void onToolDropEnded(const engine::Touch& touch) override;
    void onToolClick(const engine::Touch& touch) override;
    void onDecodePage() override;

    void onDecodeEnd();
    void onClearTouFaShi();
    void onClearPaoPao();

    // Where the carried tool works for a finger at location; the finger itself without a tool.
    engine::Vec2 workingPoint(engine::Vec2 location) const;
    const MaskTool* getDragging() const { return dragging_; }
    const std::vector<bool>& getToolUsed() const { return toolUsed_; }

protected:
    void onExit() override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    MaskToolView() = default;

    // Every tool back as laid out.
    void initTools();
    MaskView* face() const;
    engine::Node* facePart(std::string_view name) const;
    engine::Node* dragNodeOf(const MaskTool& tool, engine::Node* touched) const;
    bool canStart(const MaskTool& tool) const;
    void startExtras(const MaskTool& tool, const engine::Touch& touch);
    // Ends the carried tool's sounds, stroke and hand: a release, a cancel, a second finger or a
    // screen left mid-drag all end a drag this way.
    void endExtras(const MaskTool& tool);
    void finishDrag(const engine::Touch& touch);
    void addBehindCopy(const char* particle, engine::Vec2 fraction, float rotation);

    void onShampoo(engine::Vec2 point);
    void onHairShower(engine::Vec2 point);
    void onDryer(engine::Vec2 point);
    void onHairBand(engine::Vec2 point);
    void onPaint(engine::Vec2 point, const char* paint);
    void onFaceShower(engine::Vec2 point);
    void onNeedle(engine::Vec2 point);
    void onSwab(engine::Vec2 point);
    void onMagnifier(engine::Vec2 point);
    void onLenses(engine::Vec2 point);
    void onFruitSlice(engine::Vec2 point, engine::Vec2 finger);
    bool laySlice(engine::Node* slot, engine::Vec2 point);
    void hideCopy();

    std::vector<bool> toolUsed_;
    const MaskTool* dragging_ = nullptr;
    int dragFinger_ = -1;
};
