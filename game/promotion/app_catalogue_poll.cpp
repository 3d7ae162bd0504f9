/*
 * Waits for the catalogues with a repeating action on the panel. Each tick calls getHttpRound,
 * which has AppManager ask for what is missing; when it returns true, the action stops itself by
 * its tag and runs the fill.
 */
#include "game/promotion/app_catalogue_poll.h"

#include "engine/actions/action.h"
#include "game/promotion/app_manager.h"
#include "game/state/data_manager.h"

namespace {
constexpr float kPollSeconds = 0.1f;
}

bool getHttpRound() {
    AppManager* apps = AppManager::getInstance();
    if (apps->getIsAllReceived()) {
        DataManager::getInstance()->setISAPPQUEST(true);
        return true;
    }
    // Asking on every tick is cheap: addAppHttp returns at once while a request is open, the retry
    // time lies ahead or the tries are used up.
    for (int c = 0; c < APP_CATALOGUE_COUNT; ++c)
        if (!apps->getIsReceived(static_cast<APP_CATALOGUE>(c))) apps->addAppHttp(static_cast<APP_CATALOGUE>(c));
    return false;
}

void startAppCataloguePoll(engine::Node* panel, int tag, std::function<void()> fill) {
    using namespace engine::act;
    // The delay comes first, so even when everything has arrived the fill runs at least 0.1 s
    // later, not inside this call.
    engine::Action* poll = forever(sequence({delay(kPollSeconds), call([panel, tag, fill] {
                                                 if (!getHttpRound()) return;
                                                 // Stopping the poll frees this closure: keep
                                                 // what is needed first.
                                                 auto fillNow = fill;
                                                 engine::Node* owner = panel;
                                                 owner->stopActionByTag(tag);
                                                 fillNow();
                                             })}));
    poll->setTag(tag);
    panel->run(poll);
}
