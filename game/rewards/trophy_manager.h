#pragma once
// The five trophies. A trophy won during a screen is announced at the next screen switch by the
// trophy pop-up, which then leads into the trophy room.

#include <array>
#include <cstdint>

#include "game/rewards/trophy_type.h"

class TrophyManager {
public:
    static constexpr int32_t kTrophyCount = 5;

    static TrophyManager* getInstance();
    virtual ~TrophyManager() = default;

    virtual int32_t getNewOpenTrophy() const { return newOpenTrophy_; }
    virtual void setNewOpenTrophy(int32_t id) { newOpenTrophy_ = id; }

    void onOpenTrophy(int32_t id);
    TROPHY_TYPE getTrophy(int32_t id) const;  // a record with id 0 for an unknown id
    void changeTrophyPosition(int32_t id, int32_t x, int32_t y);
    // True, with the pop-up on the UI layer, when a trophy was won and not yet announced.
    bool getIsNewOpenTrophy();

    // The trophy the room should celebrate: the pop-up hands it over as it clears the new one.
    int32_t getCelebratedTrophy() const { return celebratedTrophy_; }
    void setCelebratedTrophy(int32_t id) { celebratedTrophy_ = id; }

    // The saved state, for the store's reader and writer.
    const std::array<TROPHY_TYPE, kTrophyCount>& getTrophies() const { return trophies_; }
    void setSavedTrophy(int32_t id, int32_t x, int32_t y, bool opened);

    void reset();

private:
    TrophyManager() { reset(); }
    TROPHY_TYPE* find(int32_t id);

    std::array<TROPHY_TYPE, kTrophyCount> trophies_{};
    int32_t newOpenTrophy_ = 0;
    int32_t celebratedTrophy_ = 0;
};
