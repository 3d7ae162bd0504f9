/*
 * Builds the map from a background and an animated layout, then turns a tap on an open station
 * into a switch to its screen. A touch first picks a station and remembers it; lifting the finger
 * over the same station confirms the choice. The choice is stored in MapManager, from which the
 * flag takes its place, and the switch follows after a short delay.
 */
#include "game/app/map_view.h"

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "game/app/map_manager.h"
#include "game/app/reader_manager.h"
#include "game/app/screen_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/effect_manager.h"

using namespace engine;

namespace {
// Stations and their labels both answer to a tap.
bool isStation(const Node* n) { return n->name() == "step" || n->name() == "level"; }
}  // namespace

void MapView::onRun() {
    // SCALE_BIG lets the background cover the window, while SCALE_SMALL below keeps the whole path
    // inside it.
    if (Node* bg = ReaderManager::getNodeFromStudio("ditu_bj.csb", ALIGN_CENTER, SCALE_BIG, 680, 1024)) {
        setUIBgNode(bg);
        addChild(bg);
    }
    if (Node* ui = ReaderManager::getActionNodeFromStudio("ditu.csb", ALIGN_CENTER, SCALE_SMALL, true)) {
        setUINode(ui);
        addChild(ui);
        if (!ui->childByName("flag")) logLine("ditu.csb: no child \"flag\"");
    }
    // Must follow setUINode, because the level and the flag are looked up through getUINode.
    addCurrentMap();
}

// Name and tag must both match, since a level and its step carry the same tag. Only direct
// children are searched.
Node* MapView::firstChild(std::string_view name, int tag) const {
    Node* ui = getUINode();
    if (!ui) return nullptr;
    for (Node* child : ui->children())
        if (child->name() == name && child->tag() == tag) return child;
    return nullptr;
}

void MapView::addCurrentMap() {
    Node* level = firstChild("level", MapManager::getInstance()->getCurrentMap());
    Node* flag = getUINode() ? getUINode()->childByName("flag") : nullptr;
    if (!level || !flag) return;
    flag->setPosition(level->position());
    EffectManager::getInstance()->playToFlatToInit(flag, 1, 1);
}

bool MapView::onTouchBegan(const Touch& touch) {
    Node* ui = getUINode();
    if (!ui) return false;
    const auto& children = ui->children();
    // Runs from the last child to the first, so where two stations overlap the later one in the
    // list wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Node* child = *it;
        if (!isStation(child) || !getIsClickNode(child, touch.location)) continue;
        // A closed station is passed over rather than ending the search, so an open one beneath it
        // can still take the touch.
        if (!MapManager::getInstance()->getMap(child->tag()).open) continue;
        setClickNode(child);
        return true;
    }
    return false;
}

void MapView::onTouchEnded(const Touch& touch) {
    Node* click = getClickNode();
    // A finger that slides off the station before lifting chooses nothing.
    if (!click || !getIsClickNode(click, touch.location)) return;
    setIsClose(true);
    onSeleteScene(click);
}

void MapView::onSeleteScene(Node* node) {
    if (!node) return;
    int tag = node->tag();
    // Stored before addCurrentMap, which reads it to find where the flag goes.
    MapManager::getInstance()->setCurrentMap(tag);
    addCurrentMap();
    SoundManager::getInstance()->onPlayEffect("click_btn.mp3");
    EffectManager::getInstance()->playToFlatToInit(node, 1, 1);
    // Tapping a level also animates the step with the same tag; tapping a step animates only the
    // step.
    if (node->name() == "level")
        if (Node* step = firstChild("step", tag)) EffectManager::getInstance()->playToFlatToInit(step, 1, 1);
    // Name and tag are read now and copied into the delayed call, which then needs nothing from
    // the node. Tag 1 leads to scene 5 and tag 6 to scene 10; other tags switch nothing.
    bool station = isStation(node);
    node->run(act::sequence({act::delay(0.3f), act::call([station, tag] {
                                 if (station && tag >= 1 && tag <= 6)
                                     ScreenManager::getInstance()->changeScene(4 + tag, true);
                             })}));
}
