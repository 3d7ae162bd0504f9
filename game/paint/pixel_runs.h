#pragma once
// The innermost work of a brush step: runs of pixels, one per picture row, copied or blended from
// the paint picture into the working picture. A pass first finds every run of its step, then hands
// them over in one call, so that the per-row bookkeeping and the memory work each run in a loop
// of their own, and the memory work can use the widest instructions the processor has.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace paint_runs {

// A run of whole pixels at the same byte offset in both pictures (same size, same stride).
struct Run {
    ptrdiff_t at;
    uint32_t pixels;
};

// work[run] = paint[run] for every run, in order.
void copy(uint8_t* work, const uint8_t* paint, const Run* runs, size_t count);

// A pixel's weights, keep for the working picture's colour and take for the paint's, in one word:
// keep in the low byte.
inline uint16_t weightPair(uint32_t keep, uint32_t take) { return uint16_t(keep | take << 8); }

// A run blended by weights: every channel c becomes (keep * work[c] + take * paint[c]) / d,
// truncated, with d = keep + take the same for every pixel of a pass. The weights are the run's
// own pair, or one pair per pixel from pairs when that is not null. Then pixels [from, to) of
// each of the first `agains` stretches are blended once more by that stretch's own pair, as a
// run of their own right after would (each pixel in at most one stretch): a band crossing the
// disc's row is worked while the row is in registers. Only the 512-bit form takes stretches.
struct BlendAgain {
    uint16_t from, to, pair;
};
struct BlendRun {
    ptrdiff_t at;
    uint32_t pixels;
    uint16_t pair;
    const uint16_t* pairs;
    uint32_t agains = 0;
    BlendAgain again[2] = {};
};

// Adds a run field by field, in place: a run put together elsewhere and copied in whole is read
// back wider than it was written, which stalls the processor on every run.
inline BlendRun& addRun(std::vector<BlendRun>& runs, ptrdiff_t at, uint32_t pixels, uint16_t pair,
                        const uint16_t* pairs) {
    BlendRun& run = runs.emplace_back();
    run.at = at, run.pixels = pixels, run.pair = pair, run.pairs = pairs;
    return run;
}

// Division by d as a multiply-high and a shift, in 16-bit lanes: found, and checked against true
// division for every numerator up to 255 d, when a pass's weights are set up. Weights above 127
// do not fit the signed bytes the vector form multiplies by, and d = 1 has no 16-bit multiplier:
// those have no vector form (vectorised false).
struct Divisor {
    uint32_t d = 1;
    uint32_t magic = 0;
    uint32_t shift = 0;
    bool vectorised = false;
};
Divisor divisorFor(uint32_t d);

// Whether the runs' stretches (BlendRun::again) are taken.
bool blendsAgain();

// Blends every run, in order: a pixel in several runs is blended once for each, in their order.
// Needs a vectorised divisor; returns false, touching nothing, when the processor (or setWide)
// leaves no vector form to run, and the caller blends in its plain way.
bool blend(uint8_t* work, const uint8_t* paint, const BlendRun* runs, size_t count, const Divisor& divisor);

// The widest vector registers the runs are worked in, in bits: 512 or 256 where the processor has
// them, 0 for the plain forms. The widest the processor has by default; the tests narrow it to
// hold every form to the same pictures.
int vectorBits();
void setVectorBits(int bits);  // capped at what the processor has

}  // namespace paint_runs
