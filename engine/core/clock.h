#pragma once
// Shared rule for comparing times on the frame clock.

namespace engine {

// Frame times arrive as floats (1/60 s is not exact), so a duration counts as reached when the
// accumulated time is within this margin of it: 18 frames of 1/60 s are 0.3 s, not 0.2999999.
// It is far below a frame, so it never moves anything by a frame.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace engine
