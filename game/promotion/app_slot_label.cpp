#include "game/promotion/app_slot_label.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/media/text.h"

namespace {

engine::Text* nameOf(engine::Node* slot) { return dynamic_cast<engine::Text*>(slot->childByName("name")); }

}  // namespace

void setNodeText(engine::Node* label, const std::string& text) {
    auto* widget = dynamic_cast<engine::Text*>(label);
    if (!widget) return;
    widget->setText(text);
    // A name with a box of its own shrinks into it; one without shrinks to its slot's width
    // instead of spilling over the neighbouring icons. Publishers' names run long.
    if (widget->hasBox()) return;
    const engine::Node* slot = label->parent();
    const float width = widget->contentSize().width;
    if (!slot || width <= 0 || slot->contentSize().width <= 0) return;
    const float fit = slot->contentSize().width / width;
    widget->setScale(std::min(1.0f, fit));
}

void evenRowLabels(engine::Node* slots) {
    if (!slots) return;
    std::map<long, std::vector<engine::Text*>> rows;  // by the slots' height, in whole units
    for (engine::Node* slot : slots->children())
        if (engine::Text* name = slot->visible() ? nameOf(slot) : nullptr) rows[std::lround(slot->position().y)].push_back(name);
    for (auto& [y, names] : rows) {
        float smallest = names.front()->shownFontSize();
        for (const engine::Text* name : names) smallest = std::min(smallest, name->shownFontSize());
        for (engine::Text* name : names)
            if (name->shownFontSize() != smallest) name->setFontSize(smallest);
    }
}
