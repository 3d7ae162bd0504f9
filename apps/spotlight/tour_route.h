#pragma once
// The tour's route: one row per screen or panel of the game, each reached from a fresh launch as
// a child would (taps, the back key, waits) or, for panels the game opens on its own, by asking
// the game to open it. A new screen is one more row.

#include <span>
#include <string_view>

namespace automation {
class Harness;
}

struct TourStop {
    // How the run begins: a player who agreed to the terms and took today's daily reward; one
    // who has not agreed yet; or one whose daily reward is waiting on the home screen.
    enum class Start { Agreed, FirstLaunch, DailyDue };

    std::string_view name;   // in the file names: letters, digits and underscores
    std::string_view shows;  // the caption of its row in the index
    Start start;
    // From the launch to the screen, ready to draw; false when the game did not get there.
    bool (*reach)(automation::Harness& game);
};

std::span<const TourStop> tourRoute();
