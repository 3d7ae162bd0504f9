/*
 * Turns drags on the makeup tray into brush strokes on the layers of the face. A press is looked
 * up in a table of painting tools, the tool found there is lifted with a tip in the chosen colour,
 * each move paints at that tip before the copy follows the finger, and the release ends the
 * stroke. The steps share the drop node and its moving copy, which the base class holds; the table
 * row is found again from the node's name on each event. The colour list and the face layers are
 * reached through the parent view.
 */
#include "game/steps/makeup/make_up_tool_view.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/media/texture_cache.h"
#include "game/app/reader_manager.h"
#include "game/paint/draw_manager.h"
#include "game/steps/makeup/make_up_list_view.h"
#include "game/steps/makeup/make_up_view.h"

using namespace engine;

namespace {

// The tip is a child of this name in the layout's tools, and the tip added to a lifted copy gets
// the same name.
constexpr char kTip[] = "tou";
// Turned to the angle it is held at, a tilted tool's axis points this way (the single-precision
// arctangents of pi/6 and pi/3).
constexpr float kTiltX = 0.48234790563583374f;
// The pair is about 0.94 long, not 1, so a tilted tool's offset comes out at about 0.94 of reach
// times height. Changing either number moves the painted point off the drawn tip.
constexpr float kTiltY = 0.8084487915039062f;

// One row for each kind that is painted. The dragged tool's name must stay unique, because a drag
// in progress finds its row by it. A press on "saihongping", for example, picks the blush row,
// lifts "saihong" from page "tool3" and paints with radius 40.
constexpr PaintTool kPaintTools[] = {
    {{"meimao", {}}, "tool1", "meimao", MAKEUP_MEIMAO, 0, 0.8f, false, 25, "4/st/meimao"},
    {{"yanxian", {}}, "tool1", "yanxian", MAKEUP_YANXIAN, 0, 1.34f, false, 25, "4/st/yanxian"},
    {{"jiemao", "jiemaoping"}, "tool2", "jiemao", MAKEUP_JIEMAO, -30, 0.95f, true, 25, "4/st/jiemao"},
    {{"yanying", "yanyingping"}, "tool2", "yanying", MAKEUP_YANYING, 0, 0.94f, false, 25, "4/st/yanying"},
    {{"saihong", "saihongping"}, "tool3", "saihong", MAKEUP_SAIHONG, 0, 0.94f, false, 40, "4/st/saihong"},
    {{"kouhong", {}}, "tool3", "kouhong", MAKEUP_KOUHONG, -30, 1.08f, true, 25, "4/st/kouhong"},
};

// A tap lifts these a little; any other tool hops.
constexpr std::string_view kLiftedOnTap[] = {"meimao", "jiemao", "yanxian", "yanying", "kouhong"};

// The working pictures forgotten when the tray leaves, in this order.
constexpr std::string_view kBarePictures[] = {"4/st/jiemao0.png", "4/st/kouhong1.png", "4/st/meimao1.png",
                                              "4/st/saihong0.png", "4/st/yanxian1.png", "4/st/yanying0.png"};

// An empty second name means the tool has no bottle or palette. It is skipped, or a node without a
// name would match the first such row.
const PaintTool* paintToolStartedBy(std::string_view name) {
    for (const PaintTool& tool : kPaintTools)
        if (tool.dragStarts[0] == name || (!tool.dragStarts[1].empty() && tool.dragStarts[1] == name)) return &tool;
    return nullptr;
}

// A kind without a row gives an empty name.
std::string tipPicture(MAKEUP_LIST kind) {
    const MakeUpKind* row = makeUpKind(kind);
    return row ? makeUpPicture(row->tipPrefix, makeUpChoice(*row)) : std::string();
}

}  // namespace

// Matches what is in the hand, not where the drag started: "jiemao" finds its row, "jiemaoping"
// finds none.
const PaintTool* MakeUpToolView::paintToolDraggedAs(std::string_view name) {
    for (const PaintTool& tool : kPaintTools)
        if (tool.draggedTool == name) return &tool;
    return nullptr;
}

void MakeUpToolView::onRun() {
    if (Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_MIDDLE, SCALE_FULL_WIDTH, 680, 1024)) {
        setUINode(ui);
        addChild(ui);
    }
    setMaxPage(kPages);
    onInitPage(false);
    // The tips come after the layout is attached, since they are looked up in its pages. Kinds
    // without a tip prefix are passed over.
    for (const MakeUpKind& kind : kMakeUpKinds)
        if (!kind.tipPrefix.empty()) addTip(kind);
}

// Null when the parent is some other view, so callers check it.
MakeUpView* MakeUpToolView::makeUpView() const { return dynamic_cast<MakeUpView*>(parent()); }

// Does nothing while the parent has no list, which is so until the tray has been added, as the
// list is created after it.
void MakeUpToolView::showList(int kind) const {
    if (MakeUpView* view = makeUpView())
        if (MakeUpListView* list = view->getListView()) list->onAddList(kind);
}

Node* MakeUpToolView::getTool(std::string_view page, std::string_view name) const {
    Node* container = getToolNode();
    Node* group = container ? container->childByName(page) : nullptr;
    return group ? group->childByName(name) : nullptr;
}

// Goes from the kind to its table row, from there to the tool on its page, and swaps the texture
// of the tip. When the picture can't be had the tip keeps its old one, and a kind without a
// painting tool changes nothing.
void MakeUpToolView::addTip(const MakeUpKind& kind) {
    for (const PaintTool& paint : kPaintTools) {
        if (paint.kind != kind.kind) continue;
        Node* tool = getTool(paint.page, paint.draggedTool);
        auto* tip = tool ? dynamic_cast<Sprite*>(tool->childByName(kTip)) : nullptr;
        if (!tip) return;
        if (Texture* picture = TextureCache::instance().get(tipPicture(kind.kind))) tip->setTexture(picture);
        return;
    }
}

// The row is used without a check here and in the next five, so these six kinds must keep their
// rows in the kind table.
void MakeUpToolView::addMeiBi() { addTip(*makeUpKind(MAKEUP_MEIMAO)); }
void MakeUpToolView::addYanXian() { addTip(*makeUpKind(MAKEUP_YANXIAN)); }
void MakeUpToolView::addJieMao() { addTip(*makeUpKind(MAKEUP_JIEMAO)); }
void MakeUpToolView::addYanYing() { addTip(*makeUpKind(MAKEUP_YANYING)); }
void MakeUpToolView::addKouHong() { addTip(*makeUpKind(MAKEUP_KOUHONG)); }
void MakeUpToolView::addSaiHong() { addTip(*makeUpKind(MAKEUP_SAIHONG)); }
std::string MakeUpToolView::getMeiBiTou() const { return tipPicture(MAKEUP_MEIMAO); }
std::string MakeUpToolView::getYanXianTou() const { return tipPicture(MAKEUP_YANXIAN); }
std::string MakeUpToolView::getJieMaoTou() const { return tipPicture(MAKEUP_JIEMAO); }
std::string MakeUpToolView::getYanYingTou() const { return tipPicture(MAKEUP_YANYING); }
std::string MakeUpToolView::getKouHongTou() const { return tipPicture(MAKEUP_KOUHONG); }
std::string MakeUpToolView::getSaiHongTou() const { return tipPicture(MAKEUP_SAIHONG); }

void MakeUpToolView::onToolClick(const Touch&) {
    Node* tool = getClickNode();
    if (!tool) return;
    onInitTool();
    const std::string& name = tool->name();
    bool lifted = false;
    for (std::string_view n : kLiftedOnTap) lifted = lifted || n == name;
    if (lifted)
        onToolClickMove();
    else
        onToolClickJump();
    // The kind comes from the tapped name and not from the painting tools, so something that can't
    // be dragged may open a list too.
    if (const MakeUpKind* kind = makeUpKindOfTool(name)) showList(kind->kind);
}

// For a copy of 100 by 200 at scale 0.5, an upright tool with reach 0.8 is offset by (-40, 80). A
// tilted one with reach 0.95 has 0.95 * 200 * 0.5 = 95 along its axis, which gives about (-45.8,
// 76.8). With no copy in the hand the touch itself is the point.
Vec2 MakeUpToolView::getWorkingPoint(const PaintTool& tool, Vec2 touch) const {
    Sprite* copy = getDropingView();
    if (!copy) return touch;
    const Size size = copy->contentSize();
    const float sx = copy->scaleX(), sy = copy->scaleY();
    if (tool.tilted) {
        const float along = tool.reach * size.height * sy;
        return touch + Vec2{-along * kTiltX, along * kTiltY};
    }
    return touch + Vec2{-tool.reach * size.width * sx, tool.reach * size.height * sy};
}

bool MakeUpToolView::onToolDropBegan(const Touch& touch) {
    Node* started = getClickNode();
    const PaintTool* tool = started ? paintToolStartedBy(started->name()) : nullptr;
    if (!tool) return false;
    Node* dragged = getTool(tool->page, tool->draggedTool);
    if (!dragged) {
        logf("%s: no tool \"%.*s\" on \"%.*s\" to lift", kLayout, int(tool->draggedTool.size()),
             tool->draggedTool.data(), int(tool->page.size()), tool->page.data());
        return false;
    }
    showList(tool->kind);
    onInitTool();
    // The tool becomes the drop node even when its bottle or palette was pressed, because later
    // moves find the table row by this node's name.
    setDropNode(dragged);
    onDropBegin(touch, "", false, tool->heldAt, false);
    // The copy is fetched before the working point is computed, as its size and scale set the
    // offset.
    Sprite* copy = getDropingView();
    if (!copy) return false;
    // The copy carries the tip in the colour it will paint.
    if (Node* ownTip = dragged->childByName(kTip))
        if (Sprite* tip = Sprite::create(tipPicture(tool->kind))) {
            // Taking the place of the tool's own tip puts the coloured one at the same spot within
            // the copy.
            tip->setPosition(ownTip->position());
            copy->addChild(tip, 0, kTip);
        }
    // The stroke starts where the tip is, not at the finger: a first step from the finger would
    // paint a band from there to the tip.
    const Vec2 at = getWorkingPoint(*tool, touch.location);
    DrawManager::getInstance()->onDrawBegan(at);
    markWorkingPoint(at);
    return true;
}

// Asks for the copy as well as the node, since without it the working point would fall back to the
// finger.
const PaintTool* MakeUpToolView::painting() const {
    Node* dragged = getDropNode();
    return dragged && getDropingView() ? paintToolDraggedAs(dragged->name()) : nullptr;
}

void MakeUpToolView::onToolDropMoved(const Touch& touch) {
    if (!getDropNode()) return;
    if (const PaintTool* tool = painting()) {
        // Used unchecked, so a kind in the painting table needs a row in the kind table.
        const MakeUpKind* kind = makeUpKind(tool->kind);
        MakeUpView* view = makeUpView();
        Sprite* layer = view ? view->getFaceLayer(kind->layer) : nullptr;
        // Depends on the copy's size and scale but not on its place, so it can be taken before the
        // copy moves.
        const Vec2 at = getWorkingPoint(*tool, touch.location);
        DrawManager::getInstance()->onDrawImage(layer, at, std::string(kind->barePicture),
                                                makeUpPicture(tool->paintPrefix, makeUpChoice(*kind)), DRAW_COPY,
                                                tool->radius, true);
        // Tested at the tip and not at the finger, which may be off the layer while the tip is on
        // it.
        if (getIsClickNode(layer, at)) onPlayEffect(kBrushSound);
        onDropMove(touch);
        markWorkingPoint(at);
        return;
    }
    onDropMove(touch);
}

void MakeUpToolView::onToolDropEnded(const Touch& touch) {
    if (!getDropNode()) return;
    // Comes before the drop ends, because the test reads the node and the copy that belong to the
    // drag.
    if (painting()) DrawManager::getInstance()->onDrawEnd();
    onDropEnd(touch);
}

void MakeUpToolView::onDecodePage() {
    onInitTool();
    showList(MAKEUP_NONE);
    onDecodeHeZiState(nullptr);
}

void MakeUpToolView::onExit() {
    // The draw manager is a shared instance and not part of this view, so its working pictures
    // have to be dropped by name.
    for (std::string_view bare : kBarePictures) DrawManager::getInstance()->onClearDrawImage(std::string(bare));
    MoveToolView::onExit();
}
