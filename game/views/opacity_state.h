#pragma once
// The step screens never add or remove their layout children while they play: a child's opacity
// carries its state instead. The hit tests refuse a gone child and take an empty slot, which is
// what lets an unlit dot or an empty holder be found by a finger it cannot be seen under.

#include <cstdint>

inline constexpr uint8_t kOpacityGone = 0;       // not there: hidden and never hit
inline constexpr uint8_t kOpacitySlot = 1;       // an empty slot or an unlit mark: unseen, still hit-testable
inline constexpr uint8_t kOpacityLeaving = 254;  // its exit animation is running: judged no more
inline constexpr uint8_t kOpacityPresent = 255;  // there, seen and in play
