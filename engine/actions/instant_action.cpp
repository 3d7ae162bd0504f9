/*
 * Does its one deed on the first advance after start and hands all of the time back, so a sequence
 * can go on within the same frame.
 */
#include "engine/actions/instant_action.h"

#include "engine/core/node.h"

namespace engine {

void InstantAction::start(Node* target) {
    Action::start(target);
    fired_ = false;
}

double InstantAction::advance(double dt) {
    if (fired_ || !target_) return dt;
    // Set before the deed, so a call-back that steps this action again cannot fire it twice.
    fired_ = true;
    switch (kind_) {
    case Kind::Call:
        if (fn_) fn_();
        break;
    case Kind::Show:
        target_->setVisible(true);
        break;
    case Kind::Hide:
        target_->setVisible(false);
        break;
    case Kind::RemoveSelf:
        target_->removeFromParent(true);
        break;
    }
    return dt;
}

}  // namespace engine
