/*
 * Lets the player carry a tool from the panel to the face and applies its effect where its tip is.
 * A drag start finds the touched node in kTools, remembers the tool in dragging_ and the finger in
 * dragFinger_, and starts the tool's sound, particles, guide or paint stroke. Each move turns the
 * finger into a working point and passes it to that tool's method, which changes parts of the
 * parent MaskView. Progress is kept mostly in the opacity of those parts. The end of the drag, or
 * leaving the screen, has to stop what the start began.
 */
#include "game/steps/face_care/mask_tool_view.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/action.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "game/app/reader_manager.h"
#include "game/paint/draw_manager.h"
#include "game/state/sound_manager.h"
#include "game/steps/face_care/mask_view.h"
#include "game/steps/face_care/mask_ya_chi_view.h"
#include "game/views/effect_manager.h"
#include "game/views/head_manager.h"

using namespace engine;

namespace {

using K = MaskToolKind;
// A tip is an offset from the finger, in widths and heights of the carried picture. Each one
// equals the tip's place in the picture minus (0.8, 0.2): the middle at 0.5, 0.5 gives -0.3, 0.3,
// and the dryer's nozzle at 0.15, 0.41 gives -0.65, 0.21.
constexpr Vec2 kMiddle{-0.3f, 0.3f};
constexpr Vec2 kTopLeft{-0.8f, 0.8f};
constexpr Vec2 kShowerRose{-0.51f, 0.54f};
constexpr char kFoamBrush[] = "1/shiyong/ximiannaishua.png";
constexpr char kShower[] = "1/shiyong/huasa1.png";

// clang-format off
constexpr MaskTool kTools[] = {
    // names                              flag kind             drag node              carried picture                      tip
    {{"xifashui", ""},                     0, K::kShampoo,     "",                    kFoamBrush,                          true,  kMiddle},
    {{"pentou1", ""},                      1, K::kHairShower,  "",                    kShower,                             true,  kShowerRose},
    {{"chuifengji", ""},                   2, K::kDryer,       "",                    "1/shiyong/chuifengji.png",          true,  {-0.65f, 0.21f}},
    {{"fadai", ""},                        3, K::kHairBand,    "",                    "",                                  true,  kMiddle},
    {{"ximiannaiping", "ximiannai"},       4, K::kCleanser,    "tool/tool3/ximiannai", kFoamBrush,                         true,  kMiddle},
    {{"pentou2", ""},                      5, K::kFaceShower,  "",                    kShower,                             true,  kShowerRose},
    {{"fencizhen", ""},                    6, K::kNeedle,      "",                    "1/shiyong/fencizhen.png",           true,  kTopLeft},
    {{"mianbang", ""},                     7, K::kSwab,        "",                    "1/shiyong/mianbang.png",            true,  kTopLeft},
    {{"fangdajing", ""},                   8, K::kMagnifier,   "",                    "",                                  true,  kMiddle},
    {{"yinxingyanjing", ""},               9, K::kLenses,      "",                    "1/shiyong/yinxingyanjing.png",      true,  kMiddle},
    {{"mianmoping", "mianmo"},            10, K::kMask,        "tool/tool6/mianmo",   "1/shiyong/mianmoshua.png",          true,  {-0.62f, 0.66f}},
    {{"shuiguopian1", ""},                11, K::kFruitSlice,  "",                    "1/shiyong/shuiguo3.png",            true,  kMiddle},
    {{"shuiguopian2", ""},                11, K::kFruitSlice,  "",                    "1/shiyong/shuiguo1.png",            true,  kMiddle},
    {{"mianqiu", ""},                     12, K::kCottonBall,  "",                    "1/shiyong/mianqiu.png",             false, {}},
};
// clang-format on

constexpr char kShowerSound[] = "pentou.mp3";
constexpr char kDryerSound[] = "chuifengji.mp3";
constexpr char kSparkleSound[] = "lizilingling.mp3";
constexpr char kFoamSound[] = "doudou.mp3";
constexpr char kBrushSound[] = "shua.mp3";
constexpr char kNeedleSound[] = "fencizhen.mp3";

constexpr int kBrushRadius = 50;
constexpr int kWetStep = 5;           // opacity per move that a shower adds or a dryer takes
constexpr int kDirtStep = 5;
constexpr float kDropReach = 100;     // the side of the square a shower or dryer reaches drops in
constexpr float kSpotReach = 50;
constexpr float kMouthReach = 100;
constexpr float kRinseFall = 100;
constexpr float kRinseSeconds = 0.5f;
constexpr float kFoamSeconds = 0.5f;
constexpr float kDripFall = 100;
constexpr float kDripSeconds = 1;
constexpr float kBlownAway = 100;
constexpr float kBlownSeconds = 1;
constexpr float kSpotSeconds = 0.5f;
constexpr float kDryerTurn = -136;

// These opacities serve as states. A part at kEmpty can be filled, one at kPresent can be taken
// off, and kLeaving marks one already on its way out. For that, kLeaving has to lie above kEmpty
// and differ from kPresent, or a part could be filled or removed again in the middle of its
// animation.
constexpr uint8_t kGone = MaskView::kGone;
constexpr uint8_t kEmpty = MaskView::kEmptySlot;
constexpr uint8_t kLeaving = MaskView::kLeaving;
constexpr uint8_t kPresent = MaskView::kPresent;

constexpr const char* kMessyHair[] = {"toufahou", "toufaqian", "luanfa", "shifa"};

Vec2 centreOf(const Node* node) { return {node->contentSize().width / 2, node->contentSize().height / 2}; }

// The neat hair and the band change by opacity, the messy parts and the wet hair by visibility.
// The wet hair therefore keeps its opacity while hidden, and whoever wants it dry has to set that
// apart.
void setHairNeat(MaskView* face, bool neat) {
    for (const char* name : {"toufa", "fadai"})
        if (Node* n = face->part(name)) n->setOpacity(neat ? kPresent : kEmpty);
    for (const char* name : kMessyHair)
        if (Node* n = face->part(name)) n->setVisible(!neat);
}

}  // namespace

std::span<const MaskTool> MaskToolView::tools() { return kTools; }

// A tool with two nodes on the panel is found by either: mianmoping and its brush mianmo give the
// same row. The second name counts only where a row has one. Null means the node is no tool.
const MaskTool* MaskToolView::toolNamed(std::string_view name) {
    for (const MaskTool& tool : kTools)
        if (tool.names[0] == name || (!tool.names[1].empty() && tool.names[1] == name)) return &tool;
    return nullptr;
}

MaskToolView::~MaskToolView() = default;

void MaskToolView::onRun() {
    Node* ui = ReaderManager::getNodeFromStudio("1_ui.csb", ALIGN_BOTTOM_MIDDLE, SCALE_FULL_WIDTH, 680, 1024);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    // Scale 0 stands for a tick not yet given; initTools relies on it to tell the two cases apart.
    if (Node* check = ui->findDescendant("duigou")) check->setScale(0);
    setMaxPage(kPageCount);
    onInitPage(false);
    // The flags go by the flag column of kTools and not by row: both fruit slices share 11, so
    // carrying either one sets it. kToolCount has to stay above the highest flag in the table.
    toolUsed_.assign(kToolCount, false);
}

// The face is the view this panel was added to. The result is null while there is no parent or it
// is of another type, so callers check it.
MaskView* MaskToolView::face() const { return dynamic_cast<MaskView*>(parent()); }

Node* MaskToolView::facePart(std::string_view name) const {
    MaskView* f = face();
    return f ? f->part(name) : nullptr;
}

// With the finger at (500, 300), a picture of 100 by 100 at scale 1 and the tip kMiddle, the point
// is (470, 330). Without a drag, a tip or a carried copy it is the finger itself.
Vec2 MaskToolView::workingPoint(Vec2 location) const {
    Sprite* copy = getDropingView();
    if (!dragging_ || !dragging_->hasTip || !copy) return location;
    Size size = copy->contentSize();
    return location + Vec2{dragging_->tip.x * size.width * copy->scaleX(), dragging_->tip.y * size.height * copy->scaleY()};
}

bool MaskToolView::onTouchBegan(const Touch& touch) {
    // One tool in hand at a time: a second finger ends the drag as a release would, and is kept
    // from the face and the panel until it lifts.
    if (dragging_) {
        if (touch.id != dragFinger_) finishDrag(touch);
        return true;
    }
    return MoveToolView::onTouchBegan(touch);
}

Node* MaskToolView::dragNodeOf(const MaskTool& tool, Node* touched) const {
    if (tool.dragNode.empty()) return touched;
    Node* node = getUINode();
    std::string_view path = tool.dragNode;
    // Goes down one name at a time: tool/tool3/ximiannai passes tool, then tool3, and ends at
    // ximiannai. A missing child ends the walk with null, and the drag is then refused.
    while (node && !path.empty()) {
        size_t slash = path.find('/');
        node = node->childByName(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

bool MaskToolView::canStart(const MaskTool& tool) const {
    if (tool.kind != K::kMagnifier) return true;
    // Once her teeth are clean the brace is gone, and so is the magnifier's use.
    Node* brace = facePart("yatao");
    return brace && brace->visible();
}

bool MaskToolView::onToolDropBegan(const Touch& touch) {
    Node* touched = getClickNode();
    if (!touched || dragging_) return false;
    const MaskTool* tool = toolNamed(touched->name());
    if (!tool || !canStart(*tool)) return false;
    Node* carried = dragNodeOf(*tool, touched);
    if (!carried) return false;
    initTools();
    setDropNode(carried);
    onDropBegin(touch, std::string(tool->picture), tool->kind == K::kLenses, 0, false);
    if (!getDropingView()) return false;
    // Set only once there is a copy to carry, and before the two calls below: workingPoint reads
    // the tip through dragging_ and would otherwise return the bare finger.
    dragging_ = tool;
    dragFinger_ = touch.id;
    startExtras(*tool, touch);
    markWorkingPoint(workingPoint(touch.location));
    // Picking a tool up is enough to count it as used, whether or not it then does anything to her
    // face.
    toolUsed_[tool->flag] = true;
    return true;
}

// The fraction is measured from the picture's bottom-left corner. As a child of the copy the
// particles travel with it and go out of sight with it, so endExtras has nothing to do for them.
void MaskToolView::addBehindCopy(const char* particle, Vec2 fraction, float rotation) {
    Sprite* copy = getDropingView();
    if (!copy) return;
    ParticleSystem* p = ParticleSystem::create(particle);
    if (!p) return;
    p->setPosition(fraction.x * copy->contentSize().width, fraction.y * copy->contentSize().height);
    p->setRotation(rotation);
    copy->addChild(p, -1);
}

// What is started here for a kind has to be ended in endExtras for the same kind. The loops are
// the strictest case: each start adds an entry in SoundManager and each stop takes one away, so a
// missed stop leaves a sound running.
void MaskToolView::startExtras(const MaskTool& tool, const Touch& touch) {
    HeadManager* hands = HeadManager::getInstance();
    switch (tool.kind) {
    case K::kHairShower:
    case K::kFaceShower:
        addBehindCopy("pentou.plist", {0.29f, 0.74f}, 0);
        SoundManager::getInstance()->onPlayLoopEffect(kShowerSound);
        break;
    case K::kDryer:
        addBehindCopy("chuifengji.plist", {0.15f, 0.41f}, kDryerTurn);
        SoundManager::getInstance()->onPlayLoopEffect(kDryerSound);
        break;
    case K::kHairBand: hands->addGuideHead(facePart("fadai"), HEAD_CENTER); break;
    case K::kMagnifier: hands->addGuideHead(facePart("zui"), HEAD_CENTER); break;
    case K::kCottonBall:
        addBehindCopy("ccshuang.plist", {0.5f, 0.5f}, 0);
        SoundManager::getInstance()->onPlayLoopEffect(kSparkleSound);
        break;
    default: break;
    }
    // The stroke starts where the tool paints, or its first step would paint a band from the
    // finger to the tip.
    if (tool.kind == K::kCleanser || tool.kind == K::kFaceShower || tool.kind == K::kMask)
        DrawManager::getInstance()->onDrawBegan(workingPoint(touch.location));
}

void MaskToolView::onToolDropMoved(const Touch& touch) {
    if (!dragging_ || touch.id != dragFinger_) return;
    Sprite* copy = getDropingView();
    // A tool that has done its job is put out of sight and stops following the finger.
    if (!getDropNode() || !copy || !copy->visible()) return;
    Vec2 point = workingPoint(touch.location);
    switch (dragging_->kind) {
    case K::kShampoo: onShampoo(point); break;
    case K::kHairShower: onHairShower(point); break;
    case K::kDryer: onDryer(point); break;
    case K::kHairBand: onHairBand(point); break;
    case K::kCleanser:
    case K::kMask: onPaint(point, kCreamLayer); break;
    case K::kFaceShower: onFaceShower(point); break;
    case K::kNeedle: onNeedle(point); break;
    case K::kSwab: onSwab(point); break;
    case K::kMagnifier: onMagnifier(point); break;
    case K::kLenses: onLenses(point); break;
    case K::kFruitSlice: onFruitSlice(point, touch.location); break;
    // The cotton ball changes nothing on her face here; carrying it with its sparkles is all it
    // does.
    case K::kCottonBall: break;
    }
    // If the tool's work led to the end of the drag, there is no longer a copy to move or a point
    // to mark.
    if (!dragging_) return;
    onDropMove(touch);
    markWorkingPoint(point);
}

void MaskToolView::onToolDropEnded(const Touch& touch) {
    // Another finger lifting must not drop the tool.
    if (!dragging_ || touch.id != dragFinger_) return;
    finishDrag(touch);
}

void MaskToolView::finishDrag(const Touch& touch) {
    const MaskTool* tool = dragging_;
    // Cleared before anything else is called, so that code reached from here already sees no drag.
    // The saved pointer stays good because it points into the constant table.
    dragging_ = nullptr;
    dragFinger_ = -1;
    if (!tool) return;
    onDecodeEnd();
    endExtras(*tool);
    onDropEnd(touch);
}

void MaskToolView::endExtras(const MaskTool& tool) {
    switch (tool.kind) {
    case K::kCleanser:
    case K::kMask: DrawManager::getInstance()->onDrawEnd(); break;
    case K::kFaceShower:
        DrawManager::getInstance()->onDrawEnd();
        SoundManager::getInstance()->onStopLoopEffect(kShowerSound);
        break;
    case K::kHairShower: SoundManager::getInstance()->onStopLoopEffect(kShowerSound); break;
    case K::kDryer: SoundManager::getInstance()->onStopLoopEffect(kDryerSound); break;
    case K::kCottonBall: SoundManager::getInstance()->onStopLoopEffect(kSparkleSound); break;
    // When the band or the magnifier reached its place, its own method has already removed the
    // guide; this call is for a drag let go before that.
    case K::kHairBand:
    case K::kMagnifier: HeadManager::getInstance()->removeGuideHead(); break;
    default: break;
    }
}

void MaskToolView::onToolClick(const Touch&) {
    initTools();
    onToolClickJump();
}

void MaskToolView::initTools() {
    onInitTool();
    // Putting the tools back stops every action on the panel, the tick's pop among them: a tick
    // once given stays whole.
    Node* ui = getUINode();
    if (Node* tick = ui ? ui->findDescendant("duigou") : nullptr; tick && tick->scaleX() > 0) tick->setScale(1);
}

void MaskToolView::onDecodeEnd() {
    // One flag still false is enough to stop here. The check runs at the end of each drag, so once
    // the flags are all set, every later drag reports to the face again.
    if (std::find(toolUsed_.begin(), toolUsed_.end(), false) != toolUsed_.end()) return;
    if (MaskView* f = face()) f->onToolsDone();
}

// Puts her face into the state the open page expects, whatever was done before. Opening page 3
// gives her neat hair and the band even if page 2 was skipped over, and going back to page 2 makes
// her hair messy again. The cream and the foam go on each call.
void MaskToolView::onDecodePage() {
    MaskView* f = face();
    if (!f) return;
    if (auto* mask = dynamic_cast<Sprite*>(f->part("mianmo"))) mask->setPicture(kBareLayer);
    DrawManager::getInstance()->onClearDrawImage(kBareLayer);
    // The hair tools live on the first two pages: there her hair is still to be done.
    bool hairPages = getCurrentPage() < 3;
    setHairNeat(f, !hairPages);
    if (!hairPages) {
        // setHairNeat has only hidden the wet hair. Without this it would still be wet when a hair
        // page shows it again.
        if (Node* wet = f->part("shifa")) wet->setOpacity(kEmpty);
        onClearTouFaShi();
    }
    onClearPaoPao();
}

void MaskToolView::onClearTouFaShi() {
    Node* drops = facePart("shui");
    if (!drops) return;
    for (Node* drop : drops->children()) {
        drop->setOpacity(kEmpty);
        // The drops named shui got a dripping copy from onHairShower. If it stayed, the next
        // wetting would add a second one beside it.
        if (drop->name() == "shui") drop->removeAllChildren();
    }
}

void MaskToolView::onClearPaoPao() {
    Node* foam = facePart("paopao");
    if (!foam) return;
    for (Node* bubble : foam->children()) {
        bubble->setOpacity(kEmpty);
        // The bubbles named paopao hold the particles onShampoo gave them, which have to go with
        // the foam or the next shampoo would double them.
        if (bubble->name() == "paopao") bubble->removeAllChildren();
    }
}

void MaskToolView::onExit() {
    // Leaving in the middle of a drag skips finishDrag, so the loop sound, the paint stroke and
    // the guide are ended here. The check for finished tools is left out on purpose of this path:
    // the face gets no onToolsDone while the panel goes away.
    if (const MaskTool* tool = dragging_) {
        dragging_ = nullptr;
        dragFinger_ = -1;
        endExtras(*tool);
    }
    DrawManager::getInstance()->onClearDrawImage(kBareLayer);
    MoveToolView::onExit();
}

// A hidden copy marks a tool that has done its job: onToolDropMoved and laySlice both stop on it.
// The drag itself lasts until finishDrag or onExit, so its extras still get ended.
void MaskToolView::hideCopy() {
    if (Sprite* copy = getDropingView()) copy->setVisible(false);
}

// ---- what each tool does where it works ---------------------------------------------------------

void MaskToolView::onShampoo(Vec2 point) {
    Node* foam = facePart("paopao");
    if (!foam) return;
    for (Node* bubble : foam->children()) {
        // A bubble already grown, or still being rinsed off, is skipped; otherwise each move over
        // it would start its growth again.
        if (bubble->opacity() > kEmpty || !getIsClickNode(bubble, point)) continue;
        bubble->setOpacity(kPresent);
        bubble->setScale(0);
        // rand() % 5 + 1 gives 1 to 5, so the bubbles grow to between 0.7 and 1.1; a 3 gives 0.9.
        bubble->run(act::scaleTo(kFoamSeconds, 0.6f + float(std::rand() % 5 + 1) / 10));
        SoundManager::getInstance()->onPlayEffect(kFoamSound);
        if (bubble->name() != "paopao") continue;
        if (ParticleSystem* p = ParticleSystem::create("paopao.plist")) {
            p->setPosition(centreOf(bubble));
            bubble->addChild(p);
        }
    }
}

void MaskToolView::onHairShower(Vec2 point) {
    Node* wet = facePart("shifa");
    // The sum is taken as int and capped at kPresent before it goes back to uint8_t, so the last
    // step cannot wrap round to a low opacity.
    if (getIsClickNode(wet, point) && wet->opacity() < kPresent)
        wet->setOpacity(uint8_t(std::min(int(kPresent), wet->opacity() + kWetStep)));
    if (Node* foam = facePart("paopao"))
        for (Node* bubble : foam->children()) {
            if (bubble->opacity() != kPresent || !getIsClickNode(bubble, point)) continue;
            // Takes the bubble out of the test above at once. A second pass during the fall would
            // add another move and take a home that is already too low.
            bubble->setOpacity(kLeaving);
            if (bubble->name() == "paopao") bubble->removeAllChildren();
            Vec2 home = bubble->position();
            bubble->run(act::sequence({act::moveBy(kRinseSeconds, {0, -kRinseFall}), act::call([bubble, home] {
                                           bubble->setOpacity(kEmpty);
                                           // The fall moved the bubble itself, so it goes back to
                                           // where it hung, empty and ready for the shampoo to
                                           // fill again.
                                           bubble->setPosition(home);
                                       })}));
        }
    if (Node* drops = facePart("shui"))
        for (Node* drop : drops->children()) {
            if (drop->opacity() > kEmpty || !getIsClickNodeRect(drop, point, kDropReach)) continue;
            // rand() % 3 + 5 gives 5 to 7, so a drop shows at 0.5 to 0.7 of its size.
            drop->setScale(float(std::rand() % 3 + 5) / 10);
            drop->setOpacity(kPresent);
            auto* picture = dynamic_cast<Sprite*>(drop);
            if (drop->name() != "shui" || !picture) continue;
            Sprite* drip = Sprite::create(picture->texture());
            if (!drip) continue;
            Vec2 from = centreOf(drop);
            drip->setPosition(from);
            drop->addChild(drip);
            // The copy falls from the middle of its drop, jumps back and falls again, while the
            // drop itself stays in place for the hit tests. It runs until the drop's children are
            // removed.
            drip->run(act::forever(
                act::sequence({act::moveBy(kDripSeconds, {0, -kDripFall}), act::call([drip, from] { drip->setPosition(from); })})));
        }
}

void MaskToolView::onDryer(Vec2 point) {
    Node* wet = facePart("shifa");
    // Takes 5 a move and ends at kEmpty once 6 or less is left: 12 goes to 7, then 2, then kEmpty.
    // Subtracting from 2 would wrap round in uint8_t and make her hair wet again.
    if (getIsClickNode(wet, point) && wet->opacity() >= 2)
        wet->setOpacity(wet->opacity() <= kWetStep + 1 ? kEmpty : uint8_t(wet->opacity() - kWetStep));
    Node* drops = facePart("shui");
    MaskView* f = face();
    Node* ui = f ? f->getUINode() : nullptr;
    if (!drops || !ui) return;
    for (Node* drop : drops->children()) {
        if (drop->opacity() != kPresent || !getIsClickNodeRect(drop, point, kDropReach)) continue;
        drop->setOpacity(kEmpty);
        if (drop->name() == "shui") drop->removeAllChildren();
        auto* picture = dynamic_cast<Sprite*>(drop);
        Sprite* blown = picture ? Sprite::create(picture->texture()) : nullptr;
        if (!blown) continue;
        // The copy belongs to the face's layout and not to the drops, so its position is carried
        // over through world coordinates. This also keeps the list of drops unchanged while the
        // loop goes through it, and leaves the emptied drop where the shower can fill it again.
        blown->setPosition(ui->toLocal(drops->toWorld(drop->position())));
        blown->setScale(drop->scaleX(), drop->scaleY());
        blown->setRotation(45);
        ui->addChild(blown);
        blown->run(act::sequence({act::together({act::moveBy(kBlownSeconds, {-kBlownAway, -kBlownAway}),
                                                 act::fadeTo(kBlownSeconds, kGone)}),
                                  act::removeSelf()}));
    }
}

void MaskToolView::onHairBand(Vec2 point) {
    MaskView* f = face();
    Node* band = facePart("fadai");
    if (!f || !getIsClickNode(band, point)) return;
    HeadManager::getInstance()->removeGuideHead();
    hideCopy();
    // One touch of the slot is enough, washed and dried or not: this shows the neat hair and the
    // band together and hides the wet hair. The drops are a separate group, so they are cleared
    // below.
    setHairNeat(f, true);
    EffectManager::getInstance()->addDressUpPar(band);
    onClearTouFaShi();
}

// The paint picture decides the effect: kCreamLayer puts cream on, kBareLayer takes it off again.
// Painting is asked for at every point, but the brush is heard only over the layer. The stroke has
// to be opened in startExtras and closed in endExtras.
void MaskToolView::onPaint(Vec2 point, const char* paint) {
    auto* mask = dynamic_cast<Sprite*>(facePart("mianmo"));
    if (!mask) return;
    DrawManager::getInstance()->onDrawImage(mask, point, kBareLayer, paint, DRAW_COPY, kBrushRadius, true);
    if (getIsClickNode(mask, point)) onPlayEffect(kBrushSound);
}

void MaskToolView::onFaceShower(Vec2 point) {
    onPaint(point, kBareLayer);
    Node* dirt = facePart("zangwu");
    if (!getIsClickNode(dirt, point) || dirt->opacity() == kGone) return;
    // The last 5 or less go straight to kGone, since subtracting from them would wrap round and
    // bring the dirt back.
    dirt->setOpacity(dirt->opacity() <= kDirtStep ? kGone : uint8_t(dirt->opacity() - kDirtStep));
}

void MaskToolView::onNeedle(Vec2 point) {
    Node* spots = facePart("doudou");
    if (!spots) return;
    for (Node* spot : spots->children()) {
        if (spot->name() != "doudou" || !getIsClickNodeRect(spot, point, kSpotReach)) continue;
        SoundManager::getInstance()->onPlayEffect(kNeedleSound);
        spot->setVisible(false);
        for (Node* opened : spots->children()) {
            // A spot and its opened form are paired by tag: piercing the doudou with tag 3 shows
            // the liunong with tag 3, growing from nothing.
            if (opened->name() != "liunong" || opened->tag() != spot->tag()) continue;
            opened->setVisible(true);
            opened->setScale(0);
            opened->run(act::scaleTo(kSpotSeconds, 1));
        }
    }
}

void MaskToolView::onSwab(Vec2 point) {
    Node* spots = facePart("doudou");
    if (!spots) return;
    for (Node* opened : spots->children()) {
        // One that is already fading is left to finish.
        if (opened->name() != "liunong" || opened->opacity() != kPresent) continue;
        if (!getIsClickNodeRect(opened, point, kSpotReach)) continue;
        onPlayEffect(kBrushSound);
        // Set before the fade is started, so that the next move of the swab finds the spot already
        // leaving and starts no second fade.
        opened->setOpacity(kLeaving);
        opened->run(act::sequence({act::fadeTo(kSpotSeconds, kGone), act::hide()}));
    }
}

void MaskToolView::onMagnifier(Vec2 point) {
    MaskView* f = face();
    if (!f || !getIsClickNodeRect(f->part("zui"), point, kMouthReach)) return;
    HeadManager::getInstance()->removeGuideHead();
    // Hidden before the close-up opens; with the copy still in sight, the next move over her mouth
    // would open another one.
    hideCopy();
    if (MaskYaChiView* teeth = MaskYaChiView::create()) f->addSUINode(teeth, ADD_UI_SCALE);
}

void MaskToolView::onLenses(Vec2 point) {
    Node* slot = facePart("yinxingyanjing");
    if (!getIsClickNode(slot, point)) return;
    // The copy gives way to the slot, and with it hidden the following moves do not play the
    // effect again.
    hideCopy();
    slot->setOpacity(kPresent);
    EffectManager::getInstance()->addDressUpPar(slot);
}

bool MaskToolView::laySlice(Node* slot, Vec2 point) {
    Sprite* copy = getDropingView();
    auto* picture = dynamic_cast<Sprite*>(slot);
    if (!picture || !copy || !copy->visible()) return false;
    // A slot that already holds a slice refuses another, so the one in hand stays there and may go
    // to the other eye.
    if (slot->opacity() > kEmpty || !getIsClickNode(slot, point)) return false;
    hideCopy();
    if (MaskView* f = face()) f->onCloseEye(true);
    slot->setOpacity(kPresent);
    // An empty slot is at rest, so its scale now is its own: the squash comes back to it.
    EffectManager::getInstance()->playToFlatToInit(slot, slot->scaleX(), slot->scaleY());
    // The slot takes the picture that was carried, so either fruit can lie on either eye. The copy
    // is only hidden by now, and its texture can still be read.
    if (copy->texture()) picture->setTexture(copy->texture());
    return true;
}

void MaskToolView::onFruitSlice(Vec2 point, Vec2 finger) {
    MaskView* f = face();
    if (!f) return;
    Node* left = f->part("shuiguopian1");
    Node* right = f->part("shuiguopian2");
    // One slice fills one slot: the second is tried only while the slice is still in the hand.
    if (left) laySlice(left, point);
    // This slot is tested against the finger itself, the left one against the middle of the slice.
    // With a picture of 100 by 100 at scale 1 the two points lie 30 apart both across and up.
    if (right) laySlice(right, finger);
    // Looks at the slots and not at what this move laid, so carrying another slice while both are
    // full gets here again.
    if (left && right && left->opacity() == kPresent && right->opacity() == kPresent) f->addBiao();
}
