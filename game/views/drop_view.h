#pragma once
// A view that can lift one of its nodes: a copy of it hangs under the finger on the effect layer,
// above every screen and panel, and flies back to the node when the drag ends. What a drop does
// to the game is the subclass's business, between following the finger and flying back.
//
// Calling order: setDropNode(source) -> onDropBegin on the touch that starts the drag ->
// onDropMove on every move -> the subclass's own drop test -> onDropEnd on release.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/touch.h"
#include "engine/media/motion_streak.h"
#include "engine/media/sprite.h"
#include "game/views/base_view.h"

// What becomes of the source node once its copy is back; other values leave it as it is (the
// fixed underlying type makes them valid values).
enum DROP_NODE_VISIBLE : int {
    DROP_NODE_SHOW = 0,  // the node and its shadow show again
    DROP_NODE_HIDE = 1,  // the node stays hidden (the item was used up)
};

class DropView : public BaseView {
public:
    // The effect layer's drag guard looks for a child of this name.
    static constexpr char kDropViewName[] = "drop_view";
    static constexpr int kDropViewZ = 100;
    static constexpr float kPopSeconds = 0.5f;     // the copy pops into the hand
    static constexpr float kReturnSeconds = 0.3f;  // the copy flies home
    static constexpr float kPopScale = 0.8f;
    static constexpr float kPopTurn = 30.0f;       // degrees past the held angle
    static constexpr float kHeldAnchorX = 0.8f;    // the copy hangs above and left of the finger
    static constexpr float kHeldAnchorY = 0.2f;
    // An empty node on the held copy where the tool works (a brush's foam, a needle's tip, off
    // the finger): what a script or a guide aims at her face.
    static constexpr char kWorkingPointName[] = "paint_point";

    // The drag has ended: what happens to the copy. The base flies it home and shows the source.
    virtual void onDropEndCallBack(const engine::Touch& touch);
    virtual engine::Node* getDropNode() const { return dropNode_.get(); }
    virtual void setDropNode(engine::Node* node);
    virtual engine::Sprite* getDropingView() const { return dropingView_.get(); }
    virtual void setDropingView(engine::Sprite* sprite);

    // Starts a drag of getDropNode() at the touch. image: empty to copy the source node, or a
    // picture to show instead. keepVisible: the source stays visible while dragged. rotation:
    // the angle (degrees) the copy is held at. trail: a fading streak follows the copy.
    void onDropBegin(const engine::Touch& touch, const std::string& image, bool keepVisible, float rotation,
                     bool trail);
    void onDropMove(const engine::Touch& touch);
    void onDropEnd(const engine::Touch& touch);
    // Puts the held copy's working-point node at a window location, making it the first time.
    void markWorkingPoint(engine::Vec2 at);
    // Flies the copy home, removes it, then shows or hides the source node.
    void onRemoveDropView(DROP_NODE_VISIBLE visible);
    // The copy of one child of the source node (sprites and painted render textures keep their
    // picture; other nodes become empty placeholders of the same size).
    engine::Node* addReaderDropView(engine::Node* node);

    engine::MotionStreak* getTrail() const { return trail_.get(); }

protected:
    DropView() = default;
    // A view that goes while a copy is up takes its copies with it: a copy left on the effect
    // layer would keep the drag guard claiming every touch.
    void onExit() override;

private:
    engine::Sprite* buildCopy(engine::Node* source, const std::string& image);
    void removeTrail();
    void land(engine::Sprite* copy, engine::Node* source, DROP_NODE_VISIBLE visible, uint64_t dropNodeStamp,
              uint64_t dragStamp);

    engine::WeakRef<engine::MotionStreak> trail_;
    engine::WeakRef<engine::Node> dropNode_;
    engine::WeakRef<engine::Sprite> dropingView_;
    // Every copy of this view still on the effect layer, dragged or flying home.
    std::vector<engine::WeakRef<engine::Sprite>> copies_;
    // Bumped by each setDropNode and each drag start, so that a landing can tell whether a newer
    // drag has taken over the fields it would clear.
    uint64_t dropNodeStamp_ = 0;
    uint64_t dragStamp_ = 0;
};
