#pragma once
// The strip of tools at the bottom of a step's screen. It reads the tools from its layout
// ("tool" holds groups, the groups hold the tools), remembers where each one sits, tells a tap
// from a pull that starts a drag, and hands both to the step's own panel. Locked tools cannot be
// dragged; a tap on one offers the video that opens it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/touch.h"
#include "game/views/drop_view.h"

// When a drag of a tool may start.
enum TOOL_DROP_TYPE : int {
    TOOL_DROP_TOUCH = 1,  // as soon as the finger is down on it
    TOOL_DROP_PULL = 2,   // only once it is pulled out of the panel
};

// Where the panel slides in from.
enum TOOL_COME_ROTAION : int {
    TOOL_COME_BOTTOM = 4,
};

// A tool as laid out, captured when the panel enters the scene.
struct TOOLPOSITION {
    std::string name;  // group name immediately followed by tool name
    int32_t tag = 0;
    engine::Vec2 position;
    float rotation = 0;
};

class ToolView : public DropView {
public:
    static constexpr char kToolName[] = "tool";
    static constexpr char kShadowName[] = "yingzi";
    static constexpr char kDecorationName[] = "noclick";
    static constexpr char kBackgroundName[] = "bg";
    static constexpr char kClickSound[] = "click_btn.mp3";
    static constexpr float kPullDistance = 60;  // design units, scaled to the screen
    static constexpr int kTapSlop = 50;         // raw screen points, each axis

    // A drag of getClickNode() may start; true if the panel started one.
    virtual bool onToolDropBegan(const engine::Touch& touch) { return false; }
    // The finger moved during a drag (the click node was cleared when it started).
    virtual void onToolDropMoved(const engine::Touch& touch) {}
    virtual void onToolDropEnded(const engine::Touch& touch) {}
    // getClickNode() was tapped.
    virtual void onToolClick(const engine::Touch& touch) {}
    virtual void onCloseHeZi(const std::string& name) {}
    virtual bool getIsVertical() const { return isVertical_; }
    virtual void setIsVertical(bool vertical) { isVertical_ = vertical; }
    virtual TOOL_DROP_TYPE getDropType() const { return dropType_; }
    virtual void setDropType(TOOL_DROP_TYPE type) { dropType_ = type; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // Puts every tool back as laid out: place, angle, colour, fully shown, every box closed.
    void onInitTool();
    // With none, closes every box: the open ("...kai") pictures hide, the closed ("...guan") show.
    void onDecodeHeZiState(engine::Node* box);
    // Tap feedback on getClickNode(); each hides the tool's shadow.
    void onToolClickJump();
    void onToolClickShake();
    void onToolClickMove();
    // Points at a tool by making it jump forever.
    void onForeverJumpTool(const std::string& name, bool reset);
    // Slides the whole panel in.
    void addComeAction(TOOL_COME_ROTAION from);

    engine::Node* getToolNode() const;
    const std::vector<TOOLPOSITION>& getToolPositions() const { return toolPositions_; }
    engine::Vec2 getTouchStart() const { return touchStart_; }

protected:
    ToolView() = default;
    void onEnter() override;

private:
    bool isLocked(const engine::Node* tool) const;
    bool isTool(const engine::Node* node) const;
    void tryDrag(const engine::Touch& touch);

    engine::Vec2 touchStart_;
    std::vector<TOOLPOSITION> toolPositions_;
    bool isVertical_ = false;
    TOOL_DROP_TYPE dropType_ = TOOL_DROP_PULL;
};
