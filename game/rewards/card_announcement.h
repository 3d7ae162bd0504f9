#pragma once
// A card just won: its face grows in the middle of the screen, then flies into the bar's cards
// button with the bells and the card sparkle.

#include <cstdint>

namespace rewards {

constexpr const char* kCardAnnouncementName = "card_won";
constexpr float kCardGrowSeconds = 0.5f, kCardHoldSeconds = 0.8f, kCardFlySeconds = 0.8f;

void announceCard(int32_t cardId);

}  // namespace rewards
