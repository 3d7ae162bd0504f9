#include "game/promotion/app_slot_label.h"

// The layouts' text widgets have no engine class to write to yet; the slot keeps the name its
// layout shows until they do.
void setNodeText(engine::Node* label, const std::string& text) {}
